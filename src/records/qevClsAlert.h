#pragma once

#include <QDateTime>
#include <QString>

class qevClsErrorMsgs;

// A dated alert on a stock number, shown with the warnings of its account.
class qevClsAlert {
public:
    static constexpr int maximumLength = 200;

    qevClsAlert();

    qint32 AlertID() const { return m_id; }
    void setAlertID(qint32 value) { m_id = value; }
    // The date and time of the alert; 1/1/1900 (no date) until set.
    const QDateTime& AlertDate() const { return m_date; }
    void setAlertDate(const QDateTime& value) { m_date = value; }
    const QString& Alert() const { return m_text; }
    void setAlert(const QString& value) { m_text = value; }

    // Stores the alert on the stock number, dated today, and takes the new
    // row's id; an empty text is refused, and one longer than
    // maximumLength is cut to it. A stored alert is rewritten (dated today), or
    // removed when its text is empty.
    bool addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs);
    // True when the note may be stored: a text of at most 200 characters
    // and a date other than 1/1/1900 at midnight; one message per problem.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The text form (see NoteText); every text comes back as it was.
    QString ToString() const;
    void FromString(const QString& text);

private:
    qint32 m_id = -1;
    QDateTime m_date;
    QString m_text;
};
