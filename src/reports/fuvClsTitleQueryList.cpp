#include "reports/fuvClsTitleQueryList.h"

#include "reports/fuvModTitleQueryList.h"

QList<fuvClsColumn> fuvClsTitleQueryList::Columns() const
{
    return fuvModTitleQueryList::getColumnHeadings();
}
