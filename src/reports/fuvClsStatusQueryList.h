#pragma once

#include "reports/QueryRowList.h"
#include "reports/fuvClsStatusQueryItem.h"

// The status query's rows as a table source.
class fuvClsStatusQueryList final : public QueryRowList<fuvClsStatusQueryItem> {
public:
    QList<fuvClsColumn> Columns() const override;
};
