#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsTax.h"
#include "deal/qevClsVehicleValueReport.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsCarList.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundList.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "records/qevClsDoc.h"
#include "repairs/QXVclsRepairSummary.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/QXVclsGeneralQuery.h"
#include "reports/QXVclsGoodCreditReport.h"
#include "reports/QXVclsInsuranceSummary.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/QXVclsLateReport.h"
#include "reports/QXVclsLocReportList.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "reports/QXVclsSFTRSingleCounty.h"
#include "reports/QXVclsSNReportList.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "reports/QXVclsStatusQuery.h"
#include "reports/QXVclsTitleQuery.h"
#include "reports/qevClsReportDefaults.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsRequestTable.h"
#include "service/qevClsServerDispatchAnswers.h"
#include "service/qevClsVoreClient.h"

#include <functional>
#include <map>
#include <memory>

namespace qevClsServerDispatchParts {

// A load answers "True" with the record, or the facade's reasons.
void Answers::addLoads(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("loadJE")] = [this](auto& q, auto& r, auto& e) {
        qevClsJournalEntry entry;
        return givenIfDone(m_facade.loadJE(longArg(q, 1), entry, e), entry, r);
    };
    answers[QStringLiteral("loadInvestment")] = [this](auto& q, auto& r, auto& e) {
        qevClsBuisnessInvestment investment;
        return givenIfDone(m_facade.loadInvestment(longArg(q, 1), investment, e), investment, r);
    };
    answers[QStringLiteral("loadBankDeposit")] = [this](auto& q, auto& r, auto& e) {
        qevClsBankDeposit deposit;
        return givenIfDone(m_facade.loadBankDeposit(longArg(q, 1), deposit, e, nullptr), deposit,
                           r);
    };
    answers[QStringLiteral("loadCheck")] = [this](auto& q, auto& r, auto& e) {
        return transaction(m_facade.loadCheck(longArg(q, 1), e), r, e);
    };
    answers[QStringLiteral("LoadNextCheck")] = [this](auto& q, auto& r, auto& e) {
        return transaction(m_facade.LoadNextCheck(arg(q, 1), longArg(q, 2), e, longArg(q, 3)), r,
                           e);
    };
    answers[QStringLiteral("loadPrevCheck")] = [this](auto& q, auto& r, auto& e) {
        return transaction(m_facade.loadPrevCheck(arg(q, 1), longArg(q, 2), e, longArg(q, 3)), r,
                           e);
    };
}

bool Answers::transaction(const std::unique_ptr<qevClsTransaction>& loaded, Msg& r,
                          const qevClsErrorMsgs& e)
{
    if (!loaded || e.Count() > 0)
        return false;
    r.args.Add(loaded->ToString());
    return true;
}

// The ledger changes come under the session that asked what is owed;
// the ledger rows come back with the outcome.
void Answers::addMiscCharges(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("getMiscAccount")] = [this](auto& q, auto& r, auto& e) {
        const qint32 stockNumber = longArg(q, 1);
        const bool readOnly = flagArg(q, 2);
        r.args.Add(m_facade.getMiscAccount(stockNumber, e).ToString());
        // Loaded for change: the ledger's changes come under this session.
        if (e.Count() == 0 && !readOnly)
            m_server.holdSession(q);
        return e.Count() == 0;
    };
    answers[QStringLiteral("editMiscCharge")] = [this](auto& q, auto& r, auto& e) {
        qevClsMiscRecords misc;
        return givenIfDone(m_facade.editMiscCharge(q.EmployeeID(), longArg(q, 1), longArg(q, 2),
                                                   longArg(q, 3), longArg(q, 4), longArg(q, 5),
                                                   amountArg(q, 6), dateArg(q, 7), misc, e),
                           misc, r);
    };
    answers[QStringLiteral("scheduleMiscCharge")] = [this](auto& q, auto& r, auto& e) {
        qevClsArray dates, amounts;
        recordArg(q, 4, dates);
        recordArg(q, 5, amounts);
        qevClsMiscRecords misc;
        return givenIfDone(m_facade.scheduleMiscCharge(q.EmployeeID(), longArg(q, 1), longArg(q, 2),
                                                       longArg(q, 3), dates, amounts, misc, e),
                           misc, r);
    };
    answers[QStringLiteral("addMiscCharge")] = [this](auto& q, auto& r, auto& e) {
        qevClsInvoice invoice;
        recordArg(q, 2, invoice);
        const auto lines = invoice.invoiceLineList();
        const QString description =
            lines && lines->Count() > 0 ? lines->item(1)->description : QString();
        qevClsMiscRecords misc;
        return givenIfDone(m_facade.addMiscCharge(q.EmployeeID(), longArg(q, 1), description,
                                                  invoice.total(), invoice.dueDate, misc, e),
                           misc, r);
    };
    answers[QStringLiteral("removeMiscCharge")] = [this](auto& q, auto& r, auto& e) {
        qevClsMiscRecords misc;
        return givenIfDone(
            m_facade.removeMiscCharge(q.EmployeeID(), longArg(q, 1), longArg(q, 2), misc, e), misc,
            r);
    };
    answers[QStringLiteral("removeRepair")] = [this](auto& q, auto&, auto& e) {
        qevClsRepair repair;
        recordArg(q, 1, repair);
        return m_facade.removeRepair(q.EmployeeID(), longArg(q, 2), repair, e);
    };
}

// The register's changes give back the account's unprinted checks (and
// its next number) whatever the save did.
void Answers::addChecks(std::map<QString, Answer>& answers)
{
    using Change = bool (qevClsVoreClient::*)(qint32, qevClsTransaction&, qevClsTransactionList&,
                                              QString&, qevClsErrorMsgs&);
    const std::pair<const char*, Change> numbered[] = {
        {"addTransaction", &qevClsVoreClient::addTransaction},
        {"voidTransaction", &qevClsVoreClient::voidTransaction},
    };
    for (const auto& [name, change] : numbered) {
        answers[QString::fromLatin1(name)] = [this, change = change](auto& q, auto& r, auto& e) {
            qevClsTransaction transaction;
            // A new check is held to the register window's checks; a void
            // is the stored check as it stands.
            if (change == &qevClsVoreClient::addTransaction)
                storedArg(q, 1, transaction);
            else
                recordArg(q, 1, transaction);
            qevClsTransactionList unprinted;
            QString nextNumber;
            const bool done =
                (m_facade.*change)(q.EmployeeID(), transaction, unprinted, nextNumber, e);
            r.args.Add(unprinted.ToString());
            r.args.Add(nextNumber);
            return done;
        };
    }
    answers[QStringLiteral("deleteTransaction")] = [this](auto& q, auto& r, auto& e) {
        qevClsTransaction transaction;
        recordArg(q, 1, transaction);
        qevClsTransactionList unprinted;
        return givenAnyway(m_facade.deleteTransaction(q.EmployeeID(), transaction, unprinted, e),
                           unprinted, r);
    };
    answers[QStringLiteral("updateChecks")] = [this](auto& q, auto& r, auto& e) {
        qevClsTransactionList checks;
        recordArg(q, 1, checks);
        return givenAnyway(m_facade.updateChecks(q.EmployeeID(), checks, e), checks, r);
    };
    answers[QStringLiteral("getCheckInfo")] = [this](auto& q, auto& r, auto& e) {
        qevClsTransactionList unprinted;
        qint16 pending = 0;
        if (!m_facade.getCheckInfo(unprinted, pending, e, longArg(q, 1)))
            return false;
        r.args.Add(unprinted.ToString());
        r.args.Add(ValueText::fromLong(pending));
        return true;
    };
    answers[QStringLiteral("getBallance")] = [this](auto& q, auto& r, auto& e) {
        qevClsTransactionList first, second;
        double today1 = 0, yesterday1 = 0, today2 = 0, yesterday2 = 0;
        if (!m_facade.getBallance(flagArg(q, 1), longArg(q, 2), longArg(q, 3), first, second,
                                  today1, yesterday1, today2, yesterday2, e))
            return false;
        for (const QString& text : {money(today1), money(yesterday1), money(today2),
                                    money(yesterday2), first.ToString(), second.ToString()})
            r.args.Add(text);
        return true;
    };
}

void Answers::addDeposits(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("getUndepositedPayments")] = [this](auto& q, auto& r, auto& e) {
        qevClsAccountDeposit deposit;
        if (!m_facade.getUndepositedPayments(arg(q, 1), deposit, flagArg(q, 2), flagArg(q, 3), e,
                                             nullptr))
            return false;
        r.args.Add(deposit.ToString());
        return e.Count() == 0;
    };
    answers[QStringLiteral("loadExistingDeposit")] = [this](auto& q, auto& r, auto& e) {
        qevClsAccountDeposit deposit;
        return givenIfDone(m_facade.loadExistingDeposit(longArg(q, 1), deposit, e, nullptr),
                           deposit, r);
    };
    answers[QStringLiteral("addaccountDeposit")] = [this](auto& q, auto& r, auto& e) {
        qevClsAccountDeposit deposit;
        recordArg(q, 1, deposit);
        if (!m_facade.addaccountDeposit(deposit, q.EmployeeID(), e, nullptr))
            return false;
        r.args.Add(ValueText::fromLong(deposit.DepositNumber));
        return true;
    };
    answers[QStringLiteral("removeAccountDeposit")] = [this](auto& q, auto&, auto& e) {
        qevClsAccountDeposit deposit;
        recordArg(q, 1, deposit);
        return m_facade.removeAccountDeposit(deposit, q.EmployeeID(), e, nullptr);
    };
    answers[QStringLiteral("removeLastaccountDeposit")] = [this](auto& q, auto&, auto& e) {
        return m_facade.removeLastaccountDeposit(q.EmployeeID(), arg(q, 1), flagArg(q, 2),
                                                 flagArg(q, 3), e, nullptr);
    };
    answers[QStringLiteral("getaccountDepositList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(
            m_facade.getaccountDepositList(e, flagArg(q, 1), flagArg(q, 2), arg(q, 3), nullptr), r,
            e);
    };
    answers[QStringLiteral("addCashedCheck")] = [this](auto& q, auto&, auto& e) {
        qevClsCashedCheck check;
        recordArg(q, 1, check);
        return m_facade.addCashedCheck(q.EmployeeID(), check, flagArg(q, 2), e, nullptr);
    };
    answers[QStringLiteral("getCashedCheckList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getCashedCheckList(longArg(q, 1), longArg(q, 2),
                                                            dateArg(q, 3), dateArg(q, 4),
                                                            amountArg(q, 5), amountArg(q, 6),
                                                            arg(q, 7), q.EmployeeID(), e, nullptr),
                                r, e);
    };
    answers[QStringLiteral("addBankDeposit")] = [this](auto& q, auto&, auto& e) {
        qevClsBankDeposit deposit;
        storedArg(q, 1, deposit);
        return m_facade.addBankDeposit(deposit, q.EmployeeID(), e, nullptr);
    };
    answers[QStringLiteral("removeBankDeposit")] = [this](auto& q, auto&, auto& e) {
        return m_facade.removeBankDeposit(longArg(q, 1), q.EmployeeID(), e, nullptr);
    };
    answers[QStringLiteral("addFee")] = [this](auto& q, auto&, auto& e) {
        const bool remove = flagArg(q, 2);
        qevClsFee fee;
        if (remove)
            recordArg(q, 1, fee);
        else
            storedArg(q, 1, fee);
        return m_facade.addFee(q.EmployeeID(), fee, e, remove);
    };
    // A removal by id is the stored record loaded, then stored as removed.
    // An id with no stored investment is refused: a load takes any id, but
    // only a stored investment has the account it was deposited to.
    answers[QStringLiteral("removeInvestment")] = [this](auto& q, auto&, auto& e) {
        qevClsBuisnessInvestment investment;
        return m_facade.loadInvestment(longArg(q, 1), investment, e) &&
               investment.toAccount()->id != -1 &&
               m_facade.addInvestment(investment, true, q.EmployeeID(), e);
    };
    answers[QStringLiteral("removeFee")] = [this](auto& q, auto&, auto& e) {
        qevClsFee fee;
        fee.id = longArg(q, 1);
        return m_facade.addFee(q.EmployeeID(), fee, e, true);
    };
    answers[QStringLiteral("addInvestment")] = [this](auto& q, auto&, auto& e) {
        qevClsBuisnessInvestment investment;
        recordArg(q, 1, investment);
        return m_facade.addInvestment(investment, flagArg(q, 2), q.EmployeeID(), e);
    };
}

void Answers::addFees(std::map<QString, Answer>& answers)
{
    using Edit = bool (qevClsVoreClient::*)(double, qint32, qevClsErrorMsgs&);
    const std::pair<const char*, Edit> fees[] = {
        {"editTitleFee", &qevClsVoreClient::editTitleFee},
        {"editdocFee", &qevClsVoreClient::editdocFee},
        {"editlicenseFee", &qevClsVoreClient::editlicenseFee},
    };
    for (const auto& [name, edit] : fees) {
        answers[QString::fromLatin1(name)] = [this, edit = edit](auto& q, auto&, auto& e) {
            return (m_facade.*edit)(amountArg(q, 1), q.EmployeeID(), e);
        };
    }
    answers[QStringLiteral("updateACV")] = [this](auto& q, auto&, auto& e) {
        return m_facade.updateACV(q.EmployeeID(), flagArg(q, 1), flagArg(q, 2), e);
    };
}

// The stand-alone program keeps no QuickBooks link: each answer is the
// facade's own.
void Answers::addQuickBooks(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("updatePersonList")] = [this](auto& q, auto&, auto& e) {
        qevClsPersonList list;
        recordArg(q, 1, list);
        return m_facade.updatePersonList(list, q.EmployeeID(), e);
    };
    answers[QStringLiteral("updateothernameList")] = [this](auto& q, auto&, auto& e) {
        qevClsOtherNameList list;
        recordArg(q, 1, list);
        return m_facade.updateothernameList(list, q.EmployeeID(), e);
    };
    answers[QStringLiteral("updateCompanyList")] = [this](auto& q, auto&, auto& e) {
        qevClsCompanyList list;
        recordArg(q, 1, list);
        return m_facade.updateCompanyList(list, q.EmployeeID(), e);
    };
    answers[QStringLiteral("synchronizeAccounts")] = [this](auto& q, auto&, auto& e) {
        qevClsAccountList accounts;
        recordArg(q, 1, accounts);
        return m_facade.synchronizeAccounts(accounts, e);
    };
    answers[QStringLiteral("getUnsynchronizedCustomers")] = [this](auto& q, auto& r, auto& e) {
        return compared(m_facade.getUnsynchronizedCustomers(arg(q, 1), arg(q, 2), longArg(q, 3), e),
                        r);
    };
    answers[QStringLiteral("getUnsynchronizedothername")] = [this](auto& q, auto& r, auto& e) {
        return compared(m_facade.getUnsynchronizedothername(arg(q, 1), arg(q, 2), longArg(q, 3), e),
                        r);
    };
    answers[QStringLiteral("getUnsynchronizedCompanies")] = [this](auto& q, auto& r, auto& e) {
        return compared(m_facade.getUnsynchronizedCompanies(arg(q, 1), arg(q, 2), longArg(q, 3), e),
                        r);
    };
    answers[QStringLiteral("getUnsynchronizedAccounts")] = [this](auto&, auto& r, auto& e) {
        qevClsAccountList qbAccounts, accounts;
        qevClsAccountCompareList pairs, forced;
        if (!m_facade.getUnsynchronizedAccounts(qbAccounts, accounts, pairs, forced, e))
            return false;
        for (const QString& text :
             {qbAccounts.ToString(), accounts.ToString(), pairs.ToString(), forced.ToString()})
            r.args.Add(text);
        return true;
    };
}

} // namespace qevClsServerDispatchParts
