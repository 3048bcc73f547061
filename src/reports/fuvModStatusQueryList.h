#pragma once

#include "common/fuvClsColumn.h"

#include <QList>

// The columns of the status table.
namespace fuvModStatusQueryList {

// Eight columns, English in either language, built once and the same list
// on every call.
const QList<fuvClsColumn>& getColumnHeadings();

} // namespace fuvModStatusQueryList
