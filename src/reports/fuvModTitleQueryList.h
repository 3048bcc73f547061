#pragma once

#include "common/fuvClsColumn.h"

#include <QList>

// The columns of the title table.
namespace fuvModTitleQueryList {

// Nine columns in the language in use at the first call, built once and the
// same list on every later call.
const QList<fuvClsColumn>& getColumnHeadings();
// The nine columns in the given language.
QList<fuvClsColumn> headingsIn(bool spanish);

} // namespace fuvModTitleQueryList
