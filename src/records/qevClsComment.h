#pragma once

#include <QDate>
#include <QString>

class qevClsErrorMsgs;

// A dated comment on the account of a stock number.
class qevClsComment {
public:
    qint32 id = -1;
    QString Comment;
    QDate tDate = QDate::currentDate();

    // Stores a new comment (id -1) on the stock number with its date and
    // takes the new row's id; an empty text is refused. A stored comment is
    // rewritten, or removed when its text is empty.
    bool addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs);
    // True when the note may be stored: a text of at most 200 characters
    // and a date; one message per problem.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The text form (see NoteText); every text comes back as it was.
    QString ToString() const;
    void FromString(const QString& text);
};
