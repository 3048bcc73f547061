#include "records/qevClsAlert.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"

bool qevClsAlert::addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    // A stored alert is rewritten, dated the day of the edit; saved with an
    // empty text it is removed.
    if (id != -1)
        return StockRemarkStore(StockRemarkStore::Kind::Alert)
            .update(id, stockNumber, QDate::currentDate(), Alert.left(maximumLength), errmsgs);
    if (Alert.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comments cannot be zero length."));
        return false;
    }
    // The alert column holds 200 characters; a longer text would be cut
    // on one engine and refused on the other.
    if (Alert.size() > maximumLength) {
        errmsgs.Add(
            QStringLiteral("An alert cannot be longer than %1 characters.").arg(maximumLength));
        return false;
    }
    // An alert is dated the day it is written.
    const qint32 stored = StockRemarkStore(StockRemarkStore::Kind::Alert)
                              .add(stockNumber, QDate::currentDate(), Alert, errmsgs);
    if (stored == -1)
        return false;
    id = stored;
    return true;
}

bool qevClsAlert::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    if (Alert.size() > 200) {
        errmsgs.Add(qevModMessages::tooLongMessage(QStringLiteral("Alert"), QStringLiteral("200")));
        valid = false;
    }
    if (!tDate.isValid() || tDate == EmptyDates::noDate()) {
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Alert Date"), QString()));
        valid = false;
    }
    return valid;
}

QString qevClsAlert::ToString() const
{
    return NoteText::noteForm(Alert, id, tDate);
}

void qevClsAlert::FromString(const QString& text)
{
    NoteText::readNote(text, Alert, id, tDate);
}
