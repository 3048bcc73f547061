#pragma once

#include "platform/OperationReads.h"

// The reads of one operation kept for the rest of it (see OperationReads),
// knowing which tables each of the program's views reads.
class SchemaOperationReads : public OperationReads {
public:
    SchemaOperationReads();

    // The tables of every view of the schema, views within views expanded.
    static std::shared_ptr<const ViewTables> viewTables();
};
