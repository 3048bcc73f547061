#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsTransaction.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::getUndepositedPayments(const QString& location,
                                              qevClsAccountDeposit& deposit, bool creditCardsOnly,
                                              bool checkCashMoneyOrderOnly,
                                              qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    deposit.location = location;
    deposit.creditCardsOnly = creditCardsOnly;
    deposit.checkCashMoneyOrderOnly = checkCashMoneyOrderOnly;
    deposit.notDeposited = true;
    const qint32 before = errmsgs.Count();
    refill(errmsgs, [&] { deposit.fillDeposit(); });
    return errmsgs.Count() == before;
}

bool qevClsVoreClient::loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                           qevClsErrorMsgs& errmsgs,
                                           ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    deposit.DepositNumber = depositNumber;
    return deposit.loadExistingDeposit(errmsgs);
}

// Deposits, cashed checks and bank deposits are written from the windows of
// the Accounting button: its privilege lets an employee do so.
bool qevClsVoreClient::addaccountDeposit(qevClsAccountDeposit& deposit, qint32 user,
                                         qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    Q_UNUSED(prgProgress)
    if (!write(
            user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
            [&] { return deposit.addToDB(errmsgs); }, [&] { return deposit.DepositNumber; }))
        return false;
    refill(errmsgs, [&] {
        deposit.depositTo().fromID(deposit.depositTo().id);
        deposit.depositFrom().fromID(deposit.depositFrom().id);
    });
    return true;
}

bool qevClsVoreClient::removeAccountDeposit(qevClsAccountDeposit& deposit, qint32 user,
                                            qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    Q_UNUSED(prgProgress)
    if (!write(
            user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
            [&] { return deposit.removeDeposit(errmsgs, deposit.DepositNumber, true); },
            [&] { return deposit.DepositNumber; }))
        return false;
    refill(errmsgs, [&] {
        deposit.depositTo().fromID(deposit.depositTo().id);
        deposit.depositFrom().fromID(deposit.depositFrom().id);
    });
    return true;
}

bool qevClsVoreClient::removeLastaccountDeposit(qint32 user, const QString& location,
                                                bool creditCard, bool cash,
                                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    Q_UNUSED(prgProgress)
    qevClsAccountDeposit deposit;
    return write(user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
                 [&] { return deposit.removeLastDeposit(location, creditCard, cash, errmsgs); });
}

std::unique_ptr<qevClsAccountDeposits>
qevClsVoreClient::getaccountDepositList(qevClsErrorMsgs& errmsgs, bool creditCardOnly,
                                        bool cashOnly, const QString& location,
                                        ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    auto list = std::make_unique<qevClsAccountDeposits>();
    list->creditCardOnly = creditCardOnly;
    list->cashOnly = cashOnly;
    list->location = location;
    refill(errmsgs, [&] { list->fillaccountDeposits(false); });
    return list;
}

std::unique_ptr<qevClsCashedChecks>
qevClsVoreClient::getCashedCheckList(qint32 accountId, qint32 customerId, const QDate& minDate,
                                     const QDate& maxDate, double minAmt, double maxAmt,
                                     const QString& location, qint32 user, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* prgProgress) const
{
    Q_UNUSED(user)
    Q_UNUSED(prgProgress)
    auto list = std::make_unique<qevClsCashedChecks>();
    list->acctid = accountId;
    list->custID = customerId;
    list->minDate = minDate;
    list->maxDate = maxDate;
    list->minAmt = minAmt;
    list->maxAmt = maxAmt;
    list->locationID = location;
    refill(errmsgs, [&] { list->fillList(); });
    return list;
}

bool qevClsVoreClient::addCashedCheck(qint32 user, qevClsCashedCheck& check, bool remove,
                                      qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    Q_UNUSED(prgProgress)
    return write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] {
            auto& paying = check.Transaction().account();
            paying.fromID(paying.id);
            if (remove)
                return check.removeFromDB(errmsgs);
            // Whoever is logged in cashed it, whatever the window sent.
            check.cashedBy().setId(user);
            return check.addToDB(errmsgs);
        },
        [&] { return check.id; });
}

bool qevClsVoreClient::addBankDeposit(qevClsBankDeposit& deposit, qint32 user,
                                      qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    Q_UNUSED(prgProgress)
    return write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] { return deposit.addToDB(errmsgs); }, [&] { return deposit.id; });
}

bool qevClsVoreClient::removeBankDeposit(qint32 depositId, qint32 user, qevClsErrorMsgs& errmsgs,
                                         ProgressSink* prgProgress)
{
    Q_UNUSED(prgProgress)
    return write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] {
            qevClsBankDeposit deposit;
            deposit.fromID(depositId);
            return deposit.removeFromDB(errmsgs);
        },
        [&] { return depositId; });
}

bool qevClsVoreClient::loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    deposit.id = depositId;
    refill(errmsgs, [&] { deposit.fromID(-1); });
    return deposit.id != -1;
}

std::unique_ptr<qevClsBankDepositList>
qevClsVoreClient::getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 acctId, qint32 intoId,
                                     double minAmt, double maxAmt, const QDate& minDate,
                                     const QDate& maxDate, qint32 custId, qint32 vendId,
                                     qint32 otherId, ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    auto list = std::make_unique<qevClsBankDepositList>();
    list->custID = custId;
    list->vendID = vendId;
    list->OtherId = otherId;
    list->minAmt = minAmt;
    list->maxAmt = maxAmt;
    list->minDate = minDate;
    list->maxDate = maxDate;
    list->acctid = acctId;
    list->intoID = intoId;
    refill(errmsgs, [&] { list->fillList(); });
    return list;
}
