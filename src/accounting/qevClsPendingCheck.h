#pragma once

#include "accounting/qevClsTransaction.h"

class qevClsErrorMsgs;

// A check another part of the program wants written: the whole register
// transaction waits as its text in tblPendingchecks until a user picks it
// in the check writer, completes it and saves it.
class qevClsPendingCheck {
public:
    qevClsTransaction check;

    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }

    // Stores the check as a new row under a new id (the highest plus one)
    // on the connection of the operation in progress; false with the
    // database's message when it fails.
    bool addToDB(qevClsErrorMsgs& errmsgs);

private:
    qint32 m_id = -1;
};
