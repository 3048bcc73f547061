#pragma once

#include "reports/QueryRowList.h"
#include "reports/fuvClsTitleQueryItem.h"

// The title query's rows as a table source.
class fuvClsTitleQueryList final : public QueryRowList<fuvClsTitleQueryItem> {
public:
    QList<fuvClsColumn> Columns() const override;
};
