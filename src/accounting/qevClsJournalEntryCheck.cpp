#include "accounting/qevClsJournalEntryCheck.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

bool qevClsJournalEntryCheck::balances(const qevClsJournalEntry& entry)
{
    // The totals as they are, subtracted: a cent apart passes or fails as the
    // subtraction rounds (10.01 against 10.00 passes, 100.00 against 99.99
    // does not).
    return std::abs(entry.amtAdded() - entry.amtSubtracted()) <= 0.01;
}

bool qevClsJournalEntryCheck::verify(const qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs)
{
    const qint32 before = errmsgs.Count();
    if (!balances(entry))
        errmsgs.Add(u"The transaction is not in balance. Please make sure the total amount in the "
                    u"debit column equals the total amount in the credit column."_s);
    bool noAccount = false;
    bool noCustomer = false;
    bool noVendor = false;
    for (const auto& line : entry.list()->NewEnum()) {
        const qevClsAccount& account = *line->account();
        const qint32 type = account.accountType()->accountType;
        if (account.id == -1 && !noAccount) {
            noAccount = true;
            errmsgs.Add(u"Journal Transactions require an account on each line with an amount"_s);
        }
        if (account.id != -1 && type == accountsReceivableType && line->cust()->id() == -1 &&
            !noCustomer) {
            noCustomer = true;
            errmsgs.Add(u"Transactions to accounts recievable must include a customer"_s);
        }
        if (account.id != -1 && type == accountsPayableType && line->vend()->companyid == -1 &&
            !noVendor) {
            noVendor = true;
            errmsgs.Add(u"Transactions to accounts payable must include a vendor"_s);
        }
    }
    return errmsgs.Count() == before;
}

void qevClsJournalEntryCheck::copyWithoutZeroLines(const qevClsJournalEntry& entry,
                                                   qevClsJournalEntry& target)
{
    target.copy(entry);
    auto lines = target.list();
    for (qint32 position = lines->Count(); position >= 1; --position)
        if (lines->item(position)->amount == 0)
            lines->Remove(position);
}
