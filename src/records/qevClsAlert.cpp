#include "records/qevClsAlert.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"

namespace {

// An alert is dated the day it is written, without a time of day.
QDateTime alertToday()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

} // namespace

qevClsAlert::qevClsAlert() : m_date(EmptyDates::noDate(), QTime(0, 0)) {}

bool qevClsAlert::addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    // A stored alert is rewritten, dated the day of the edit; saved with an
    // empty text it is removed.
    if (m_id != -1)
        return StockRemarkStore(StockRemarkStore::Kind::Alert)
            .update(m_id, stockNumber, alertToday(), m_text.left(maximumLength), errmsgs);
    if (m_text.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comments cannot be zero length."));
        return false;
    }
    // The alert column holds 200 characters: a longer text keeps its start.
    const qint32 stored = StockRemarkStore(StockRemarkStore::Kind::Alert)
                              .add(stockNumber, alertToday(), m_text.left(maximumLength), errmsgs);
    if (stored == -1)
        return false;
    m_id = stored;
    return true;
}

bool qevClsAlert::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    if (m_text.size() > 200) {
        errmsgs.Add(qevModMessages::tooLongMessage(QStringLiteral("Alert"), QStringLiteral("200")));
        valid = false;
    }
    // 1/1/1900 with a time of day is a date like any other.
    if (!m_date.isValid() || m_date == QDateTime(EmptyDates::noDate(), QTime(0, 0))) {
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Alert Date"), QString()));
        valid = false;
    }
    return valid;
}

QString qevClsAlert::ToString() const
{
    return NoteText::noteForm(m_text, m_id, m_date);
}

void qevClsAlert::FromString(const QString& text)
{
    NoteText::readNote(text, m_text, m_id, m_date);
}
