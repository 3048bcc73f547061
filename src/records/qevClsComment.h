#pragma once

#include <QDateTime>
#include <QString>

class qevClsErrorMsgs;

// A dated comment on the account of a stock number.
class qevClsComment {
public:
    qevClsComment();

    // The date and time of the comment; 1/1/1900 (no date) until set.
    const QDateTime& commentDate() const { return m_date; }
    void setcommentDate(const QDateTime& value) { m_date = value; }
    qint32 commentID() const { return m_id; }
    void setcommentID(qint32 value) { m_id = value; }
    const QString& comment() const { return m_text; }
    void setcomment(const QString& value) { m_text = value; }

    // Stores a new comment (id -1) on the stock number with its date and
    // takes the new row's id; an empty text is refused. A stored comment is
    // rewritten, or removed when its text is empty.
    bool addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs);
    // True when the note may be stored: a text of at most 200 characters
    // and a date other than 1/1/1900 at midnight; one message per problem.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The text form (see NoteText); every text comes back as it was.
    QString ToString() const;
    void FromString(const QString& text);

private:
    QDateTime m_date;
    qint32 m_id = -1;
    QString m_text;
};
