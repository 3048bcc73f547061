#pragma once

#include <QtGlobal>

class qevClsErrorMsgs;
class qevClsJournalEntry;

// The checks a hand-written journal entry passes before it is stored: it has
// lines, its debits and credits are no more than a cent apart, every line names an account, receivable
// lines a customer and payable lines a vendor. Each message is added once,
// in the order the lines break the rules.
class qevClsJournalEntryCheck {
public:
    static constexpr qint32 accountsPayableType = 0;
    static constexpr qint32 accountsReceivableType = 1;

    static bool verify(const qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs);
    // Debits and credits differ by no more than 0.01.
    static bool balances(const qevClsJournalEntry& entry);
    // A copy of the entry without its lines of amount 0; the entry itself
    // keeps them, so a window's rows and lines stay in step.
    static void copyWithoutZeroLines(const qevClsJournalEntry& entry, qevClsJournalEntry& target);
};
