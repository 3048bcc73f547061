#include "records/qevClsComment.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"

bool qevClsComment::addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    // A stored comment is rewritten; saved with an empty text it is removed.
    if (id != -1)
        return StockRemarkStore(StockRemarkStore::Kind::Comment)
            .update(id, stockNumber, tDate, Comment.left(200), errmsgs);
    if (Comment.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comment cannot be zero length"));
        return false;
    }
    const qint32 stored = StockRemarkStore(StockRemarkStore::Kind::Comment)
                              .add(stockNumber, tDate, Comment.left(200), errmsgs);
    if (stored == -1)
        return false;
    id = stored;
    return true;
}

bool qevClsComment::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    if (Comment.size() > 200) {
        errmsgs.Add(
            qevModMessages::tooLongMessage(QStringLiteral("Comment"), QStringLiteral("200")));
        valid = false;
    }
    if (!tDate.isValid() || tDate == EmptyDates::noDate()) {
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Comment date"), QString()));
        valid = false;
    }
    return valid;
}

QString qevClsComment::ToString() const
{
    return NoteText::noteForm(Comment, id, tDate);
}

void qevClsComment::FromString(const QString& text)
{
    NoteText::readNote(text, Comment, id, tDate);
}
