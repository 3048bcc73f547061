#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

#include <QDate>

// Fees and investments are written from the Accounting window, an
// administrator's alone, as journal entries are.
bool qevClsVoreClient::addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove)
{
    const bool stored = write(
        user, {}, errmsgs, Change::JournalEntry, [&] { return fee.addToDB(errmsgs, remove); },
        [&] { return qint64(fee.journalEntry()->id); });
    if (!stored)
        return false;
    refill(errmsgs, [&] {
        for (const auto& line : fee.journalEntry()->list()->NewEnum())
            line->account()->fromID(line->account()->id);
    });
    return true;
}

bool qevClsVoreClient::addInvestment(qevClsBuisnessInvestment& investment, bool remove, qint32 user,
                                     qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {}, errmsgs, Change::Account, [&] { return investment.addToDB(errmsgs, remove); },
        [&] { return qint64(investment.toAccount()->id); });
}

bool qevClsVoreClient::loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                                      qevClsErrorMsgs& errmsgs) const
{
    // The answer says whether an id was asked for: an id without a stored
    // row is taken and leaves the rest of the investment as it was.
    investment.id = investmentId;
    if (investmentId == -1)
        return false;
    try {
        investment.fromID();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

std::unique_ptr<qevClsFeeList> qevClsVoreClient::getFeeList(qevClsErrorMsgs& errmsgs,
                                                            const QString& description,
                                                            qint32 accountId, double minAmount,
                                                            double maxAmount, const QDate& minDate,
                                                            const QDate& maxDate) const
{
    auto list = std::make_unique<qevClsFeeList>();
    list->description = description;
    list->acctid = accountId;
    list->minAmount = minAmount;
    list->maxAmount = maxAmount;
    list->minDate = minDate;
    list->maxDate = maxDate;
    refill(errmsgs, [&] { list->fillList(); });
    return list;
}

std::unique_ptr<qevClsBuisnessInvestmentList>
qevClsVoreClient::getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId,
                                    qint32 accountId, double minAmount, double maxAmount,
                                    const QDate& minDate, const QDate& maxDate) const
{
    auto list = std::make_unique<qevClsBuisnessInvestmentList>();
    list->custInvestor = personId;
    list->compInvestor = companyId;
    list->accountID = accountId;
    list->minAmount = minAmount;
    list->maxAmount = maxAmount;
    list->minDate = minDate;
    list->maxDate = maxDate;
    refill(errmsgs, [&] { list->fillList(); });
    return list;
}

bool qevClsVoreClient::getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                                   qevClsTransactionList& outstanding1,
                                   qevClsTransactionList& outstanding2, double& today1,
                                   double& yesterday1, double& today2, double& yesterday2,
                                   qevClsErrorMsgs& errmsgs) const
{
    try {
        auto balancesOn = [&](const QDate& day, double& first, double& second) {
            qevClsAccountList accounts;
            accounts.fillList(nullptr, false, false, false, false, true, day);
            if (account1 != -1)
                if (const auto found = accounts.findItem(account1, QString()))
                    first = found->ballance();
            if (account2 != -1)
                if (const auto found = accounts.findItem(account2, QString()))
                    second = found->ballance();
        };
        const QDate today = QDate::currentDate();
        balancesOn(today, today1, today2);
        balancesOn(today.addDays(-1), yesterday1, yesterday2);
        if (listOutstanding) {
            auto outstanding = [](qevClsTransactionList& list, qint32 accountId) {
                list.Clear();
                list.accountID = accountId;
                list.notClearedOnly = true;
                list.fillList();
            };
            if (account1 != -1)
                outstanding(outstanding1, account1);
            if (account2 != -1)
                outstanding(outstanding2, account2);
        }
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
