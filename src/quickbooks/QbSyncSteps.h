#pragma once

#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRecord.h"
#include "quickbooks/QbText.h"

#include <QString>

// Small steps the passes of every kind of name share.
namespace QbSyncSteps {

// The record's edit sequence; text that is no number is an unexpected
// error of the operation.
inline qint32 editSequenceOf(const QbRecord& record)
{
    bool ok = false;
    const qint32 value = QbText::editSequence(record.value(QbField::editSequence), &ok);
    if (!ok)
        throw RaisedError(RaisedError::TypeMismatch,
                          QStringLiteral("QuickBooks returned the edit sequence \"%1\", which is "
                                         "not a number.")
                              .arg(record.value(QbField::editSequence)));
    return value;
}

// The package's record of that name in a fetched list; a name the package
// does not hold (or no list) is an unexpected error of the operation.
template <typename List>
auto byKey(const List* list, const QString& name)
{
    if (list) {
        try {
            return list->item(name);
        } catch (const RaisedError&) {
            // Reported below with the name that was looked for.
        }
    }
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("\"%1\" was not found in QuickBooks.").arg(name));
}

// The two messages of an operation stopped by an unexpected error.
inline void reportUnexpected(qevClsErrorMsgs& errmsgs, const QString& description)
{
    errmsgs.Add(QStringLiteral("Unexpected error, please contact Trevalin:"));
    errmsgs.Add(description);
}

} // namespace QbSyncSteps
