#pragma once

#include <QDate>
#include <QString>

class qevClsErrorMsgs;

// A dated alert on a stock number, shown with the warnings of its account.
class qevClsAlert {
public:
    static constexpr int maximumLength = 200;

    qint32 id = -1;
    QString Alert;
    QDate tDate = QDate::currentDate();

    // Stores the alert on the stock number, dated today, and takes the new
    // row's id; an empty text is refused, and so is one longer
    // than maximumLength. A stored alert is rewritten (dated today), or
    // removed when its text is empty.
    bool addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs);
    // True when the note may be stored: a text of at most 200 characters
    // and a date; one message per problem.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The text form (see NoteText); every text comes back as it was.
    QString ToString() const;
    void FromString(const QString& text);
};
