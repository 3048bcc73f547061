#include "accounting/qevClsJournalEntryCheck.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <gtest/gtest.h>

// The checks a hand-written entry passes before it is stored.

namespace {

std::shared_ptr<qevClsAccount> accountOf(qint32 id, qint32 type)
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = id;
    account->accountType()->accountType = type;
    return account;
}

void addLine(qevClsJournalEntry& entry, qint32 accountId, qint32 type, double amount, bool credit,
             qint32 customer = -1, qint32 vendor = -1)
{
    auto person = std::make_shared<qevClsPerson>();
    person->setId(customer);
    auto company = std::make_shared<qevClsCompany>();
    company->companyid = vendor;
    entry.list()->Add(-1, amount, credit, accountOf(accountId, type), person, company, {});
}

QStringList messagesOf(const qevClsErrorMsgs& errmsgs)
{
    QStringList texts;
    for (const auto& message : errmsgs.NewEnum())
        texts.append(message->ErrorMsg());
    return texts;
}

const QString unbalanced = QStringLiteral(
    "The transaction is not in balance. Please make sure the total amount in the debit column "
    "equals the total amount in the credit column.");

} // namespace

// Totals more than 0.01 apart, as the subtraction of the two totals gives
// it, are out of balance: 10.01 against 10.00 passes, 100.00 against 99.99
// does not.
TEST(JournalEntryCheck, DebitsAndCreditsMayDifferByNoMoreThanACent)
{
    const struct {
        QList<double> debits;
        QList<double> credits;
        bool balanced;
    } cases[] = {
        {{100.00}, {99.98}, false}, {{10.01}, {10.00}, true},          {{100.00}, {99.99}, false},
        {{10.00}, {10.01}, true},   {{0.1, 0.2}, {0.3}, true},         {{150.00}, {100.00, 50.00}, true},
        {{5.00}, {}, false},
    };
    for (const auto& c : cases) {
        qevClsJournalEntry entry;
        for (const double debit : c.debits)
            addLine(entry, 1, 2, debit, false);
        for (const double credit : c.credits)
            addLine(entry, 2, 5, credit, true);
        qevClsErrorMsgs errmsgs;
        EXPECT_EQ(qevClsJournalEntryCheck::verify(entry, errmsgs), c.balanced) << c.debits.first();
        EXPECT_EQ(messagesOf(errmsgs).contains(unbalanced), !c.balanced);
    }
}

TEST(JournalEntryCheck, EachLineFaultIsToldOnceInLineOrder)
{
    qevClsJournalEntry entry;
    addLine(entry, 7, qevClsJournalEntryCheck::accountsReceivableType, 10, false);
    addLine(entry, -1, -1, 10, true);
    addLine(entry, 8, qevClsJournalEntryCheck::accountsReceivableType, 5, false);
    addLine(entry, 9, qevClsJournalEntryCheck::accountsPayableType, 5, true);
    addLine(entry, -1, -1, 0.5, true);
    addLine(entry, -1, -1, 0.5, false);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(qevClsJournalEntryCheck::verify(entry, errmsgs));
    EXPECT_EQ(messagesOf(errmsgs),
              (QStringList{QStringLiteral("Transactions to accounts recievable must include a "
                                          "customer"),
                           QStringLiteral("Journal Transactions require an account on each line "
                                          "with an amount"),
                           QStringLiteral("Transactions to accounts payable must include a "
                                          "vendor")}));

    qevClsJournalEntry complete;
    addLine(complete, 7, qevClsJournalEntryCheck::accountsReceivableType, 10, false, 4);
    addLine(complete, 9, qevClsJournalEntryCheck::accountsPayableType, 10, true, -1, 3);
    qevClsErrorMsgs none;
    EXPECT_TRUE(qevClsJournalEntryCheck::verify(complete, none));
}

TEST(JournalEntryCheck, AnEntryWithoutLinesHasNoFault)
{
    qevClsJournalEntry entry;
    qevClsErrorMsgs errmsgs;
    EXPECT_TRUE(qevClsJournalEntryCheck::verify(entry, errmsgs));
    EXPECT_EQ(errmsgs.Count(), 0);
}

TEST(JournalEntryCheck, ZeroLinesLeaveOnlyTheStoredCopy)
{
    qevClsJournalEntry entry;
    addLine(entry, 1, 2, 25, false);
    addLine(entry, 3, 2, 0, false);
    addLine(entry, 2, 5, 25, true);
    qevClsJournalEntry stored;
    qevClsJournalEntryCheck::copyWithoutZeroLines(entry, stored);
    EXPECT_EQ(entry.list()->Count(), 3);
    ASSERT_EQ(stored.list()->Count(), 2);
    EXPECT_EQ(stored.list()->item(2)->account()->id, 2);
}
