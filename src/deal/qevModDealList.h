#pragma once

#include "common/fuvClsColumn.h"

#include <QList>

// The fourteen column definitions of the deal list, made on the first
// request in the language of that moment and kept for the rest of the run.
namespace qevModDealList {

const QList<fuvClsColumn>& getColumnHeadings();

} // namespace qevModDealList
