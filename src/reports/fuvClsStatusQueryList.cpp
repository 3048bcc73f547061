#include "reports/fuvClsStatusQueryList.h"

#include "reports/fuvModStatusQueryList.h"

QList<fuvClsColumn> fuvClsStatusQueryList::Columns() const
{
    return fuvModStatusQueryList::getColumnHeadings();
}
