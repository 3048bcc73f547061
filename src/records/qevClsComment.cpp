#include "records/qevClsComment.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"

qevClsComment::qevClsComment() : m_date(EmptyDates::noDate(), QTime(0, 0)) {}

bool qevClsComment::addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    // A stored comment is rewritten; saved with an empty text it is removed.
    if (m_id != -1)
        return StockRemarkStore(StockRemarkStore::Kind::Comment)
            .update(m_id, stockNumber, m_date, m_text.left(200), errmsgs);
    if (m_text.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comment cannot be zero length"));
        return false;
    }
    const qint32 stored = StockRemarkStore(StockRemarkStore::Kind::Comment)
                              .add(stockNumber, m_date, m_text.left(200), errmsgs);
    if (stored == -1)
        return false;
    m_id = stored;
    return true;
}

bool qevClsComment::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    if (m_text.size() > 200) {
        errmsgs.Add(
            qevModMessages::tooLongMessage(QStringLiteral("Comment"), QStringLiteral("200")));
        valid = false;
    }
    // 1/1/1900 with a time of day is a date like any other.
    if (!m_date.isValid() || m_date == QDateTime(EmptyDates::noDate(), QTime(0, 0))) {
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Comment date"), QString()));
        valid = false;
    }
    return valid;
}

QString qevClsComment::ToString() const
{
    return NoteText::noteForm(m_text, m_id, m_date);
}

void qevClsComment::FromString(const QString& text)
{
    NoteText::readNote(text, m_text, m_id, m_date);
}
