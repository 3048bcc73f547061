#pragma once

#include "platform/DbException.h"
#include "platform/TransactionScope.h"

// A row id claimed by another workstation's save between reading the
// highest id and inserting: the unique key refuses the insert. Inside a
// larger save the failure is passed up, so that the whole operation (which
// is rolled back) can be tried again with fresh ids.
namespace SaveRace {

// Whether the step runs inside an operation that started its own transaction.
inline bool nested()
{
    return TransactionScope::ambientConnection() != nullptr;
}

inline void passUp(const DbException& e, bool nestedStep)
{
    if (nestedStep && e.number() == DbException::DuplicateKey)
        throw e;
}

} // namespace SaveRace
