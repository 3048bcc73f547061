#pragma once

#include "accounting/qevClsTransaction.h"

#include <QString>
#include <memory>

class QDomElement;
class qevClsErrorMsgs;

// A check another part of the program wants written: the whole register
// transaction waits as its text in tblPendingchecks until a user picks it
// in the check writer, completes it and saves it.
class qevClsPendingCheck {
public:
    qevClsPendingCheck();

    // The queued transaction; shared with the lists that hold this check.
    std::shared_ptr<qevClsTransaction> checkPtr;
    qevClsTransaction& check() const { return *checkPtr; }

    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }

    // Stores the check as a new row under a new id (the highest plus one)
    // on the connection of the operation in progress; false with the
    // database's message when it fails.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes the row of tid (or of this id for -1); true also without a row.
    bool removeFromDB(qevClsErrorMsgs& errmsgs, qint32 tid);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    qint32 m_id = -1;
};
