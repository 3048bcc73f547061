#include "service/qevClsServerDispatch.h"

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
#include "service/qevClsVoreClient.h"

#include <functional>
#include <map>
#include <memory>

namespace qevClsServerDispatchParts {

using Msg = qevClsInternetMsg;
// Fills the reply from the request; the facade's errors go into errors.
using Answer = std::function<bool(const Msg& request, Msg& reply, qevClsErrorMsgs& errors)>;

QString arg(const Msg& request, qint32 position)
{
    if (position > request.args.Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The request lacks its argument %1.").arg(position));
    return request.args.item(position).arg();
}

qint32 longArg(const Msg& request, qint32 position)
{
    return ValueText::toLong(arg(request, position));
}

double amountArg(const Msg& request, qint32 position)
{
    return ValueText::toDouble(arg(request, position));
}

QDate dateArg(const Msg& request, qint32 position)
{
    return ValueText::toDate(arg(request, position));
}

bool flagArg(const Msg& request, qint32 position)
{
    return ValueText::toBool(arg(request, position));
}

QString money(double value)
{
    return ValueText::fromDouble(value);
}

// The record goes back only when the facade did the work.
template <typename Record>
bool givenIfDone(bool done, const Record& record, Msg& reply)
{
    if (done)
        reply.args.Add(record.ToString());
    return done;
}

// The record goes back whatever the facade did: the list as it stands
// after a save, refused or not.
template <typename Record>
bool givenAnyway(bool done, const Record& record, Msg& reply)
{
    reply.args.Add(record.ToString());
    return done;
}

// A list goes back as its text whatever it holds; the facade's reasons go
// with it and make the answer a refusal.
template <typename List>
bool givenWithReasons(const List& list, Msg& reply, const qevClsErrorMsgs& errors)
{
    reply.args.Add(list->ToString());
    return errors.Count() == 0;
}

class Answers {
public:
    Answers(qevClsMainServer& server, qevClsVoreClient& facade) : m_server(server), m_facade(facade)
    {}

    std::map<QString, Answer> all()
    {
        std::map<QString, Answer> answers;
        answers[QStringLiteral("getLateInfo")] = [this](auto& q, auto& r, auto& e) {
            return lateInfo(q, r, e);
        };
        answers[QStringLiteral("getOwedForDeal")] = [this](auto& q, auto& r, auto& e) {
            return owedForDeal(q, r, e);
        };
        answers[QStringLiteral("makePayment")] = [this](auto& q, auto& r, auto& e) {
            return payment(q, r, e);
        };
        answers[QStringLiteral("unlockBuyerTable")] = [this](auto& q, auto&, auto& e) {
            const bool unlocked = unlockBuyerRows(longArg(q, 1), e);
            m_server.releaseSession(q, longArg(q, 2));
            return unlocked;
        };
        answers[QStringLiteral("addDocument")] = [this](auto& q, auto&, auto& e) {
            qevClsDoc document;
            document.FromString(arg(q, 1));
            return m_facade.storeDocument(document, q.EmployeeID(), e);
        };
        answers[QStringLiteral("getDoc")] = [this](auto& q, auto& r, auto& e) {
            qevClsDoc document;
            document.stocknum = longArg(q, 1);
            document.docType = longArg(q, 2);
            if (!m_facade.getDoc(document, e))
                return false;
            r.args.Clear();
            r.args.Add(document.ToString());
            return true;
        };
        addFees(answers);
        addStockAndReference(answers);
        addRecords(answers);
        addPaymentRemoval(answers);
        addReports(answers);
        addReferenceRecords(answers);
        addNotes(answers);
        addLoads(answers);
        addLists(answers);
        addMiscCharges(answers);
        addChecks(answers);
        addDeposits(answers);
        addSettings(answers);
        addQuickBooks(answers);
        addSearches(answers);
        return answers;
    }

private:
    // A record read from argument 1 and handed to the facade operation for
    // the acting employee (stored, or removed).
    template <typename Record>
    void addStore(std::map<QString, Answer>& answers, const char* name,
                  bool (qevClsVoreClient::*store)(qint32, Record&, qevClsErrorMsgs&))
    {
        answers[QString::fromLatin1(name)] = [this, store](auto& q, auto&, auto& e) {
            Record record;
            record.FromString(arg(q, 1));
            return (m_facade.*store)(q.EmployeeID(), record, e);
        };
    }

    void addReferenceRecords(std::map<QString, Answer>& answers)
    {
        using F = qevClsVoreClient;
        addStore(answers, "addcolor", &F::addcolor);
        addStore(answers, "addFeature", &F::addFeature);
        addStore(answers, "addCounty", &F::addCounty);
        addStore(answers, "addTaxJurisdiction", &F::addTaxJurisdiction);
        addStore(answers, "addaccount", &F::addaccount);
        addStore(answers, "addPendingCheck", &F::addPendingCheck);
        // An employee's text carries no password but a salted hash; the
        // reply gives none back.
        addStore(answers, "addEmployee", &F::addEmployee);
        answers[QStringLiteral("addcompany")] = [this](auto& q, auto& r, auto& e) {
            qevClsCompany company;
            company.FromString(arg(q, 1));
            if (!m_facade.addcompany(q.EmployeeID(), company, e))
                return false;
            r.args.Add(ValueText::fromLong(company.companyid));
            return true;
        };
        answers[QStringLiteral("addOtherNAme")] = [this](auto& q, auto& r, auto& e) {
            qevClsOtherName otherName;
            otherName.FromString(arg(q, 1));
            if (!m_facade.addOtherNAme(q.EmployeeID(), otherName, e))
                return false;
            r.args.Add(ValueText::fromLong(otherName.id()));
            return true;
        };
        answers[QStringLiteral("addJournalEntry")] = [this](auto& q, auto& r, auto& e) {
            qevClsJournalEntry entry;
            entry.FromString(arg(q, 1));
            if (!m_facade.addJournalEntry(q.EmployeeID(), entry, e))
                return false;
            r.args.Add(ValueText::fromLong(entry.id));
            return true;
        };
        answers[QStringLiteral("associateAccountAndBucket")] = [this](auto& q, auto& r, auto& e) {
            qevClsBucket role;
            role.FromString(arg(q, 1));
            qevClsBucketList roles;
            return givenIfDone(m_facade.associateAccountAndBucket(q.EmployeeID(), role, roles, e),
                               roles, r);
        };
        answers[QStringLiteral("associateItem")] = [this](auto& q, auto& r, auto& e) {
            qevClsQBItem item;
            item.FromString(arg(q, 1));
            qevClsQBItemList items;
            return givenAnyway(m_facade.associateItem(q.EmployeeID(), item, items, e), items, r);
        };
        // The holidays come back whatever the save did.
        answers[QStringLiteral("addHoliday")] = [this](auto& q, auto& r, auto& e) {
            qevClsHoliday holiday;
            holiday.FromString(arg(q, 1));
            qevClsholidays holidays;
            return givenAnyway(m_facade.addHoliday(q.EmployeeID(), holiday, holidays, e), holidays,
                               r);
        };
        answers[QStringLiteral("addFees")] = [this](auto& q, auto&, auto& e) {
            qevClsTax inventoryTax, salesTax, carSalesTax;
            inventoryTax.FromString(arg(q, 1));
            salesTax.FromString(arg(q, 2));
            carSalesTax.FromString(arg(q, 3));
            return m_facade.addFees(q.EmployeeID(), inventoryTax, salesTax, carSalesTax,
                                    amountArg(q, 4), e);
        };
        answers[QStringLiteral("addCar")] = [this](auto& q, auto&, auto& e) {
            qevClsCar car;
            car.FromString(arg(q, 1));
            return m_facade.addCar(car, q.EmployeeID(), e);
        };
    }

    // A load answers "True" with the record, or the facade's reasons.
    void addLoads(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("loadJE")] = [this](auto& q, auto& r, auto& e) {
            qevClsJournalEntry entry;
            return givenIfDone(m_facade.loadJE(longArg(q, 1), entry, e), entry, r);
        };
        answers[QStringLiteral("loadInvestment")] = [this](auto& q, auto& r, auto& e) {
            qevClsBuisnessInvestment investment;
            return givenIfDone(m_facade.loadInvestment(longArg(q, 1), investment, e), investment,
                               r);
        };
        answers[QStringLiteral("loadBankDeposit")] = [this](auto& q, auto& r, auto& e) {
            qevClsBankDeposit deposit;
            return givenIfDone(m_facade.loadBankDeposit(longArg(q, 1), deposit, e, nullptr),
                               deposit, r);
        };
        answers[QStringLiteral("loadCheck")] = [this](auto& q, auto& r, auto& e) {
            return transaction(m_facade.loadCheck(longArg(q, 1), e), r, e);
        };
        answers[QStringLiteral("LoadNextCheck")] = [this](auto& q, auto& r, auto& e) {
            return transaction(m_facade.LoadNextCheck(arg(q, 1), longArg(q, 2), e, longArg(q, 3)),
                               r, e);
        };
        answers[QStringLiteral("loadPrevCheck")] = [this](auto& q, auto& r, auto& e) {
            return transaction(m_facade.loadPrevCheck(arg(q, 1), longArg(q, 2), e, longArg(q, 3)),
                               r, e);
        };
    }

    static bool transaction(const std::unique_ptr<qevClsTransaction>& loaded, Msg& r,
                            const qevClsErrorMsgs& e)
    {
        if (!loaded || e.Count() > 0)
            return false;
        r.args.Add(loaded->ToString());
        return true;
    }

    // A list is its text, whatever it holds; the facade's reasons go with it.
    void addLists(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("getDepositList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getDepositList(longArg(q, 1), e, nullptr), r, e);
        };
        answers[QStringLiteral("getRefundList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getRefundList(amountArg(q, 1), amountArg(q, 2),
                                                           dateArg(q, 3), dateArg(q, 4), e),
                                    r, e);
        };
        answers[QStringLiteral("getRepairList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getRepairList(longArg(q, 1), e), r, e);
        };
        answers[QStringLiteral("getPendingChecks")] = [this](auto&, auto& r, auto& e) {
            return givenWithReasons(m_facade.getPendingChecks(e), r, e);
        };
        addStore(answers, "deleteRefund", &qevClsVoreClient::deleteRefund);
        answers[QStringLiteral("transferDeposit")] = [this](auto& q, auto&, auto& e) {
            qevClsPaymentGroup deposit;
            deposit.FromString(arg(q, 2));
            return m_facade.transferDeposit(q.EmployeeID(), longArg(q, 1), deposit.id, e);
        };
    }

    // The ledger changes come under the session that asked what is owed;
    // the ledger rows come back with the outcome.
    void addMiscCharges(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("getMiscAccount")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(m_facade.getMiscAccount(longArg(q, 1), e).ToString());
            // Loaded for change: the ledger's changes come under this session.
            if (e.Count() == 0 && !flagArg(q, 2))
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
            dates.FromString(arg(q, 4));
            amounts.FromString(arg(q, 5));
            qevClsMiscRecords misc;
            return givenIfDone(m_facade.scheduleMiscCharge(q.EmployeeID(), longArg(q, 1),
                                                           longArg(q, 2), longArg(q, 3), dates,
                                                           amounts, misc, e),
                               misc, r);
        };
        answers[QStringLiteral("addMiscCharge")] = [this](auto& q, auto& r, auto& e) {
            qevClsInvoice invoice;
            invoice.FromString(arg(q, 2));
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
                m_facade.removeMiscCharge(q.EmployeeID(), longArg(q, 1), longArg(q, 2), misc, e),
                misc, r);
        };
        answers[QStringLiteral("removeRepair")] = [this](auto& q, auto&, auto& e) {
            qevClsRepair repair;
            repair.FromString(arg(q, 1));
            return m_facade.removeRepair(q.EmployeeID(), longArg(q, 2), repair, e);
        };
    }

    // The register's changes give back the account's unprinted checks (and
    // its next number) whatever the save did.
    void addChecks(std::map<QString, Answer>& answers)
    {
        using Change = bool (qevClsVoreClient::*)(
            qint32, qevClsTransaction&, qevClsTransactionList&, QString&, qevClsErrorMsgs&);
        const std::pair<const char*, Change> numbered[] = {
            {"addTransaction", &qevClsVoreClient::addTransaction},
            {"voidTransaction", &qevClsVoreClient::voidTransaction},
        };
        for (const auto& [name, change] : numbered) {
            answers[QString::fromLatin1(name)] = [this, change = change](auto& q, auto& r,
                                                                         auto& e) {
                qevClsTransaction transaction;
                transaction.FromString(arg(q, 1));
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
            transaction.FromString(arg(q, 1));
            qevClsTransactionList unprinted;
            return givenAnyway(
                m_facade.deleteTransaction(q.EmployeeID(), transaction, unprinted, e), unprinted,
                r);
        };
        answers[QStringLiteral("updateChecks")] = [this](auto& q, auto& r, auto& e) {
            qevClsTransactionList checks;
            checks.FromString(arg(q, 1));
            return givenAnyway(m_facade.updateChecks(q.EmployeeID(), checks, e), checks, r);
        };
        answers[QStringLiteral("getCheckInfo")] = [this](auto& q, auto& r, auto& e) {
            qevClsTransactionList unprinted;
            qint32 pending = 0;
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

    void addDeposits(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("getUndepositedPayments")] = [this](auto& q, auto& r, auto& e) {
            qevClsAccountDeposit deposit;
            if (!m_facade.getUndepositedPayments(arg(q, 1), deposit, flagArg(q, 2), flagArg(q, 3),
                                                 e, nullptr))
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
            deposit.FromString(arg(q, 1));
            if (!m_facade.addaccountDeposit(deposit, q.EmployeeID(), e, nullptr))
                return false;
            r.args.Add(ValueText::fromLong(deposit.DepositNumber));
            return true;
        };
        answers[QStringLiteral("removeAccountDeposit")] = [this](auto& q, auto&, auto& e) {
            qevClsAccountDeposit deposit;
            deposit.FromString(arg(q, 1));
            return m_facade.removeAccountDeposit(deposit, q.EmployeeID(), e, nullptr);
        };
        answers[QStringLiteral("removeLastaccountDeposit")] = [this](auto& q, auto&, auto& e) {
            return m_facade.removeLastaccountDeposit(q.EmployeeID(), arg(q, 1), flagArg(q, 2),
                                                     flagArg(q, 3), e, nullptr);
        };
        answers[QStringLiteral("getaccountDepositList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.getaccountDepositList(e, flagArg(q, 1), flagArg(q, 2), arg(q, 3), nullptr),
                r, e);
        };
        answers[QStringLiteral("addCashedCheck")] = [this](auto& q, auto&, auto& e) {
            qevClsCashedCheck check;
            check.FromString(arg(q, 1));
            return m_facade.addCashedCheck(q.EmployeeID(), check, flagArg(q, 2), e, nullptr);
        };
        answers[QStringLiteral("getCashedCheckList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.getCashedCheckList(longArg(q, 1), longArg(q, 2), dateArg(q, 3),
                                            dateArg(q, 4), amountArg(q, 5), amountArg(q, 6),
                                            arg(q, 7), q.EmployeeID(), e, nullptr),
                r, e);
        };
        answers[QStringLiteral("addBankDeposit")] = [this](auto& q, auto&, auto& e) {
            qevClsBankDeposit deposit;
            deposit.FromString(arg(q, 1));
            return m_facade.addBankDeposit(deposit, q.EmployeeID(), e, nullptr);
        };
        answers[QStringLiteral("removeBankDeposit")] = [this](auto& q, auto&, auto& e) {
            return m_facade.removeBankDeposit(longArg(q, 1), q.EmployeeID(), e, nullptr);
        };
        answers[QStringLiteral("addFee")] = [this](auto& q, auto&, auto& e) {
            qevClsFee fee;
            fee.FromString(arg(q, 1));
            return m_facade.addFee(q.EmployeeID(), fee, e, flagArg(q, 2));
        };
        // A removal by id is the stored record loaded, then stored as removed.
        answers[QStringLiteral("removeInvestment")] = [this](auto& q, auto&, auto& e) {
            qevClsBuisnessInvestment investment;
            return m_facade.loadInvestment(longArg(q, 1), investment, e) &&
                   m_facade.addInvestment(investment, true, q.EmployeeID(), e);
        };
        answers[QStringLiteral("removeFee")] = [this](auto& q, auto&, auto& e) {
            qevClsFee fee;
            fee.id = longArg(q, 1);
            return m_facade.addFee(q.EmployeeID(), fee, e, true);
        };
        answers[QStringLiteral("addInvestment")] = [this](auto& q, auto&, auto& e) {
            qevClsBuisnessInvestment investment;
            investment.FromString(arg(q, 1));
            return m_facade.addInvestment(investment, flagArg(q, 2), q.EmployeeID(), e);
        };
    }

    void addSettings(std::map<QString, Answer>& answers)
    {
        addStore(answers, "editLateInfo", &qevClsVoreClient::editLateInfo);
        answers[QStringLiteral("updateReportDefaults")] = [this](auto& q, auto&, auto& e) {
            qevClsReportDefaults thresholds;
            thresholds.FromString(arg(q, 1));
            return m_facade.updateReportDefaults(q.EmployeeID(), thresholds, e);
        };
        answers[QStringLiteral("updateErrorPrintingInfo")] = [this](auto& q, auto&, auto& e) {
            qevClsPrintDays schedule;
            schedule.FromString(arg(q, 1));
            return m_facade.updateErrorPrintingInfo(q.EmployeeID(), schedule, flagArg(q, 2),
                                                    flagArg(q, 3), e);
        };
        answers[QStringLiteral("getEditPreferenceInfo")] = [this](auto& q, auto& r, auto& e) {
            qevClsLateHandler late;
            qevClsLocationList locations;
            qevClsholidays holidays;
            qevClsPrintDays schedule;
            bool overrides = false;
            if (!m_facade.getEditPreferenceInfo(late, locations, holidays, schedule, overrides,
                                                q.EmployeeID(), e))
                return false;
            // A location's password stays on the server.
            for (qint32 i = 1; i <= locations.Count(); ++i)
                locations.item(i)->setPassword({});
            for (const QString& text : {late.ToString(), locations.ToString(), holidays.ToString(),
                                        schedule.ToString(), ValueText::fromBool(overrides)})
                r.args.Add(text);
            return true;
        };
        answers[QStringLiteral("editDeal")] = [this](auto& q, auto&, auto& e) {
            qevClsDeal deal;
            deal.FromString(arg(q, 1));
            return m_facade.editDeal(deal, arg(q, 2), longArg(q, 3), q.EmployeeID(), e);
        };
        answers[QStringLiteral("getDetailedDeal")] = [this](auto& q, auto& r, auto& e) {
            qevClsDeal deal;
            deal.setStocknum(longArg(q, 1));
            return givenIfDone(m_facade.getDetailedDeal(deal, e, nullptr), deal, r);
        };
    }

    // The stand-alone program keeps no QuickBooks link: each answer is the
    // facade's own.
    void addQuickBooks(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("updatePersonList")] = [this](auto& q, auto&, auto& e) {
            qevClsPersonList list;
            list.FromString(arg(q, 1));
            return m_facade.updatePersonList(list, q.EmployeeID(), e);
        };
        answers[QStringLiteral("updateothernameList")] = [this](auto& q, auto&, auto& e) {
            qevClsOtherNameList list;
            list.FromString(arg(q, 1));
            return m_facade.updateothernameList(list, q.EmployeeID(), e);
        };
        answers[QStringLiteral("updateCompanyList")] = [this](auto& q, auto&, auto& e) {
            qevClsCompanyList list;
            list.FromString(arg(q, 1));
            return m_facade.updateCompanyList(list, q.EmployeeID(), e);
        };
        answers[QStringLiteral("synchronizeAccounts")] = [this](auto& q, auto&, auto& e) {
            qevClsAccountList accounts;
            accounts.FromString(arg(q, 1));
            return m_facade.synchronizeAccounts(accounts, e);
        };
        answers[QStringLiteral("getUnsynchronizedCustomers")] = [this](auto& q, auto& r, auto& e) {
            return compared(
                m_facade.getUnsynchronizedCustomers(arg(q, 1), arg(q, 2), longArg(q, 3), e), r);
        };
        answers[QStringLiteral("getUnsynchronizedothername")] = [this](auto& q, auto& r, auto& e) {
            return compared(
                m_facade.getUnsynchronizedothername(arg(q, 1), arg(q, 2), longArg(q, 3), e), r);
        };
        answers[QStringLiteral("getUnsynchronizedCompanies")] = [this](auto& q, auto& r, auto& e) {
            return compared(
                m_facade.getUnsynchronizedCompanies(arg(q, 1), arg(q, 2), longArg(q, 3), e), r);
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

    template <typename List>
    static bool compared(const std::shared_ptr<List>& list, Msg& r)
    {
        if (!list)
            return false;
        r.args.Add(list->ToString());
        return true;
    }

    // The searches take their filters in the order the client sends them;
    // the list goes back with the facade's reasons.
    void addSearches(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("getCarList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getCarList(arg(q, 1), arg(q, 2), arg(q, 3), arg(q, 4),
                                                        ValueText::toInteger(arg(q, 5)), arg(q, 6),
                                                        flagArg(q, 7), arg(q, 8), e),
                                    r, e);
        };
        answers[QStringLiteral("getJEList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getJEList(e, longArg(q, 1), amountArg(q, 2),
                                                       amountArg(q, 3), dateArg(q, 4),
                                                       dateArg(q, 5), longArg(q, 6), longArg(q, 7),
                                                       longArg(q, 8)),
                                    r, e);
        };
        answers[QStringLiteral("getLaborList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getLaborList(e, arg(q, 1), dateArg(q, 2),
                                                          dateArg(q, 3), amountArg(q, 4),
                                                          amountArg(q, 5), longArg(q, 6)),
                                    r, e);
        };
        answers[QStringLiteral("getRecieptList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.getRecieptList(e, amountArg(q, 1), amountArg(q, 2), dateArg(q, 3),
                                        dateArg(q, 4), longArg(q, 5), longArg(q, 6), arg(q, 7),
                                        longArg(q, 8), arg(q, 9), arg(q, 10), flagArg(q, 11)),
                r, e);
        };
        answers[QStringLiteral("getBankDepositList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.getBankDepositList(e, longArg(q, 7), longArg(q, 8), longArg(q, 9),
                                            amountArg(q, 3), amountArg(q, 4), dateArg(q, 5),
                                            dateArg(q, 6), longArg(q, 1), longArg(q, 2), nullptr),
                r, e);
        };
        answers[QStringLiteral("getFeeList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getFeeList(e, arg(q, 2), longArg(q, 1),
                                                        amountArg(q, 5), amountArg(q, 3),
                                                        dateArg(q, 6), dateArg(q, 4)),
                                    r, e);
        };
        answers[QStringLiteral("getInvestmentList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getInvestmentList(e, longArg(q, 3), longArg(q, 2),
                                                               longArg(q, 1), amountArg(q, 6),
                                                               amountArg(q, 4), dateArg(q, 7),
                                                               dateArg(q, 5)),
                                    r, e);
        };
        answers[QStringLiteral("getAccountDetails")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(m_facade.getAccountDetails(
                                        e, longArg(q, 1), dateArg(q, 8), dateArg(q, 6),
                                        longArg(q, 3), longArg(q, 9), longArg(q, 4), flagArg(q, 2),
                                        amountArg(q, 7), amountArg(q, 5), arg(q, 10), arg(q, 11),
                                        longArg(q, 12), longArg(q, 13), nullptr),
                                    r, e);
        };
        // Argument 11, a further id, filters nothing.
        answers[QStringLiteral("gettransactionList")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.gettransactionList(e, longArg(q, 1), amountArg(q, 2), amountArg(q, 3),
                                            arg(q, 4), arg(q, 5), dateArg(q, 6), dateArg(q, 7),
                                            longArg(q, 8), longArg(q, 9), longArg(q, 10),
                                            longArg(q, 12), flagArg(q, 13)),
                r, e);
        };
        answers[QStringLiteral("getDealList")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(
                m_facade
                    .getDealList(e, arg(q, 1), arg(q, 2), arg(q, 3), arg(q, 4),
                                 ValueText::toInteger(arg(q, 5)), arg(q, 6), arg(q, 7), arg(q, 8),
                                 dateArg(q, 9), dateArg(q, 10), dateArg(q, 11), dateArg(q, 12),
                                 arg(q, 13), arg(q, 14), arg(q, 15), flagArg(q, 16), flagArg(q, 17),
                                 arg(q, 18), flagArg(q, 19), arg(q, 20), arg(q, 21), flagArg(q, 22),
                                 flagArg(q, 23), flagArg(q, 24), flagArg(q, 25), flagArg(q, 26),
                                 flagArg(q, 27), flagArg(q, 28), flagArg(q, 29), flagArg(q, 30),
                                 flagArg(q, 31), arg(q, 32), arg(q, 33), flagArg(q, 34), arg(q, 35),
                                 flagArg(q, 36), flagArg(q, 37), nullptr)
                    ->ToString(false, flagArg(q, 36)));
            return e.Count() == 0;
        };
    }

    void addNotes(std::map<QString, Answer>& answers)
    {
        // The comments and alerts of the stock number come back with a save.
        answers[QStringLiteral("addComment")] = [this](auto& q, auto& r, auto& e) {
            qevClsComment comment;
            comment.FromString(arg(q, 2));
            qevClsCommentList comments;
            return givenIfDone(
                m_facade.addComment(comment, longArg(q, 1), comments, q.EmployeeID(), e), comments,
                r);
        };
        answers[QStringLiteral("addAlert")] = [this](auto& q, auto& r, auto& e) {
            qevClsAlert alert;
            alert.FromString(arg(q, 2));
            qevClsAlertList alerts;
            return givenIfDone(m_facade.addAlert(alert, longArg(q, 1), alerts, q.EmployeeID(), e),
                               alerts, r);
        };
        answers[QStringLiteral("getComments")] = [this](auto& q, auto& r, auto& e) {
            qevClsCommentList comments;
            return givenIfDone(m_facade.getComments(comments, longArg(q, 1), q.EmployeeID(), e),
                               comments, r);
        };
        answers[QStringLiteral("getAlerts")] = [this](auto& q, auto& r, auto& e) {
            qevClsAlertList alerts;
            return givenIfDone(m_facade.getAlerts(alerts, longArg(q, 1), q.EmployeeID(), e), alerts,
                               r);
        };
        answers[QStringLiteral("addComments")] = [this](auto& q, auto&, auto& e) {
            qevClsDealList deals;
            deals.FromString(arg(q, 1));
            qevClsComment comment;
            comment.FromString(arg(q, 2));
            return m_facade.addComments(deals, comment, q.EmployeeID(), e);
        };
        answers[QStringLiteral("addLabor")] = [this](auto& q, auto&, auto& e) {
            qevClsLaborTrackingEntry entry;
            entry.FromString(arg(q, 1));
            qevClsLaborTrackingList entries;
            return m_facade.addLabor(entry, entries, q.EmployeeID(), e);
        };
    }

    // A report travels as its text: the settings the caller filled in go
    // out, the computed report comes back in the same form.
    template <typename Report>
    void addReport(std::map<QString, Answer>& answers, const char* name,
                   bool (qevClsVoreClient::*compute)(qint32, Report&, qevClsErrorMsgs&) const)
    {
        answers[QString::fromLatin1(name)] = [this, compute](auto& q, auto& r, auto& e) {
            Report report;
            report.FromString(arg(q, 1));
            return givenIfDone((m_facade.*compute)(q.EmployeeID(), report, e), report, r);
        };
    }

    void addReports(std::map<QString, Answer>& answers)
    {
        using F = qevClsVoreClient;
        addReport(answers, "viewAccountSheet", &F::viewAccountSheet);
        addReport(answers, "getbadCreditREport", &F::getbadCreditREport);
        addReport(answers, "getGoodCreditREport", &F::getGoodCreditREport);
        addReport(answers, "getLateREport", &F::getLateREport);
        addReport(answers, "getVehicleSoldReport", &F::getVehicleSoldReport);
        addReport(answers, "getSalesCommisionReport", &F::getSalesCommisionReport);
        addReport(answers, "getSellerFinancedTaxReport", &F::getSellerFinancedTaxReport);
        addReport(answers, "getMonthlyReceiptSummaryByLocationType",
                  &F::getMonthlyReceiptSummaryByLocationType);
        addReport(answers, "getInsuranceSummary", &F::getInsuranceSummary);
        addReport(answers, "getNotePrincipalBallanceReport", &F::getNotePrincipalBallanceReport);
        addReport(answers, "getInventoryTaxReport", &F::getInventoryTaxReport);
        addReport(answers, "getCashSalesReport", &F::getCashSalesReport);
        addReport(answers, "getStatusQueryResults", &F::getStatusQueryResults);
        addReport(answers, "getTitleQueryResults", &F::getTitleQueryResults);
        addReport(answers, "getGeneralQueryResults", &F::getGeneralQueryResults);
        answers[QStringLiteral("getLocReport")] = [this](auto& q, auto& r, auto& e) {
            QXVclsLocReportList list;
            list.setRDate(dateArg(q, 1));
            return givenIfDone(m_facade.getLocReport(q.EmployeeID(), list, e), list, r);
        };
        answers[QStringLiteral("getDetailedSummaryReport")] = [this](auto& q, auto& r, auto& e) {
            QXVclsSNReportList list;
            list.setRDate(dateArg(q, 1));
            return givenIfDone(m_facade.getDetailedSummaryReport(q.EmployeeID(), list, e), list, r);
        };
        answers[QStringLiteral("getRepairSummaryReport")] = [this](auto& q, auto& r, auto& e) {
            QXVclsRepairSummary report;
            report.FromString(arg(q, 1));
            return givenIfDone(m_facade.getRepairSummaryReport(report, e), report, r);
        };
        answers[QStringLiteral("getAccountReport")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.getAccountReport(dateArg(q, 1), dateArg(q, 2), longArg(q, 3), e), r, e);
        };
        answers[QStringLiteral("getvehicleValueReport")] = [this](auto& q, auto& r, auto& e) {
            return givenWithReasons(
                m_facade.getvehicleValueReport(arg(q, 1), flagArg(q, 2), flagArg(q, 3), e), r, e);
        };
    }

    void addPaymentRemoval(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("removepayment")] = [this](auto& q, auto& r, auto& e) {
            return paymentRemoval(q, r, e);
        };
        // The new administrator password comes as the wire carries it and
        // is stored only as the facade's salted hash; the current one is
        // checked as the facade checks it and kept nowhere.
        answers[QStringLiteral("updateAdminPwd")] = [this](auto& q, auto&, auto& e) {
            return m_facade.updateAdminPwd(q.EmployeeID(), arg(q, 2), arg(q, 1), e);
        };
    }

    void addFees(std::map<QString, Answer>& answers)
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

    void addStockAndReference(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("transferCar")] = [this](auto& q, auto&, auto& e) {
            return m_facade.transferCar(q.EmployeeID(), longArg(q, 1), arg(q, 2), e);
        };
        answers[QStringLiteral("removeDeal")] = [this](auto& q, auto&, auto& e) {
            return m_facade.removeDeal(longArg(q, 1), q.EmployeeID(), e);
        };
        answers[QStringLiteral("deleteJE")] = [this](auto& q, auto&, auto& e) {
            return m_facade.deleteJE(q.EmployeeID(), longArg(q, 1), e);
        };
        answers[QStringLiteral("deletePendingCheck")] = [this](auto& q, auto&, auto& e) {
            return m_facade.deletePendingCheck(q.EmployeeID(), longArg(q, 1), e);
        };
        using AddName =
            bool (qevClsVoreClient::*)(qint32, const QString&, qint64&, qevClsErrorMsgs&);
        const std::pair<const char*, AddName> names[] = {
            {"addMake", &qevClsVoreClient::addMake},
            {"addModel", &qevClsVoreClient::addModel},
            {"addbody", &qevClsVoreClient::addbody},
        };
        for (const auto& [name, add] : names) {
            answers[QString::fromLatin1(name)] = [this, add = add](auto& q, auto& r, auto& e) {
                qint64 id = longArg(q, 2);
                if (!(m_facade.*add)(q.EmployeeID(), arg(q, 1), id, e))
                    return false;
                r.args.Add(ValueText::fromLong(id));
                return true;
            };
        }
        answers[QStringLiteral("addMakeModelCombo")] = [this](auto& q, auto&, auto& e) {
            qint64 combo = longArg(q, 3);
            return m_facade.addMakeModelCombo(q.EmployeeID(), longArg(q, 1), longArg(q, 2), combo,
                                              e);
        };
        answers[QStringLiteral("getTradePayoff")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(money(m_facade.getTradePayoff(arg(q, 1), dateArg(q, 2), q.EmployeeID(), e)));
            return e.Count() == 0;
        };
        answers[QStringLiteral("loadNextCheckNum")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(m_facade.loadNextCheckNum(longArg(q, 1), e));
            return e.Count() == 0;
        };
        answers[QStringLiteral("getCurrentCheckNumber")] = [this](auto& q, auto& r, auto& e) {
            r.args.Add(m_facade.loadNextCheckNum(longArg(q, 1), e));
            return e.Count() == 0;
        };
    }

    void addRecords(std::map<QString, Answer>& answers)
    {
        answers[QStringLiteral("loadLastPayment")] = [this](auto& q, auto& r, auto& e) {
            qevClsPaymentGroup group;
            if (!m_facade.loadLastPayment(longArg(q, 1), group, e))
                return false;
            // Its removal comes under this session.
            m_server.holdSession(q);
            r.args.Add(group.ToString());
            return true;
        };
        answers[QStringLiteral("getDealWarnings")] = [this](auto& q, auto& r, auto& e) {
            qevClsStringList warnings;
            return givenAnyway(m_facade.getDealWarnings(warnings, longArg(q, 1), q.EmployeeID(), e),
                               warnings, r);
        };
        answers[QStringLiteral("addPerson")] = [this](auto& q, auto& r, auto& e) {
            qevClsPerson person;
            person.FromString(arg(q, 1));
            if (!m_facade.addPerson(q.EmployeeID(), person, e))
                return false;
            r.args.Add(ValueText::fromLong(person.id()));
            return true;
        };
    }

    // Only the desk holding the buyer rows frees them, or an
    // administrator's desk, which frees them for their holder.
    bool unlockBuyerRows(qint32 stockNumber, qevClsErrorMsgs& e)
    {
        const qevClsMainServer::Desk* desk = m_server.currentDesk();
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        const qint32 own = locker.id();
        if (desk && desk->administrator) {
            bool held = false;
            const qint32 holder =
                Module1::getDatabase()
                    ->scalar(QStringLiteral(
                                 "SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                             {stockNumber})
                    .toString()
                    .trimmed()
                    .toInt(&held);
            if (held)
                locker.setId(holder);
        }
        const bool unlocked = m_facade.unlockBuyerTable(stockNumber, e);
        locker.setId(own);
        return unlocked;
    }

    bool lateInfo(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        double behind = 0, nextAmount = 0;
        QDate lastDue, nextDue;
        if (!m_facade.getLateInfo(longArg(q, 1), dateArg(q, 2), behind, lastDue, nextDue,
                                  nextAmount, e, flagArg(q, 3)))
            return false;
        r.args.Add(money(behind));
        r.args.Add(ValueText::fromDate(lastDue));
        r.args.Add(money(nextAmount));
        r.args.Add(ValueText::fromDate(nextDue));
        return true;
    }

    bool owedForDeal(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
               payoffWsc = 0;
        qevClsMiscRecords misc;
        QDate futureDate;
        qevClsArray warnings;
        QDateTime serverTime;
        qint16 perYear = 0;
        if (!m_facade.getOwedForDeal(longArg(q, 1), dateArg(q, 2), payoff, installment, dueNow,
                                     misc, futureDate, futureDue, q.EmployeeID(), warnings, behind,
                                     balance, flagArg(q, 3), serverTime, perYear, payoffWsc, e))
            return false;
        // The payment that follows comes under this session.
        m_server.holdSession(q);
        for (const QString& text :
             {money(payoff), money(installment), money(dueNow), misc.ToString(),
              warnings.ToString(), money(futureDue), ValueText::fromDate(futureDate), money(behind),
              money(balance), ValueText::fromDateTime(serverTime), ValueText::fromLong(perYear),
              QString(), money(payoffWsc)})
            r.args.Add(text);
        return true;
    }

    // A payment or removal comes again when its answer was lost on the way
    // or the desk could not tell it arrived: it carries the permanent id it
    // was first sent with, and the server stores each id once. The id is
    // kept in the same unit of work as what the request stores, so a
    // request that fails leaves no id behind.
    static bool storedOnce(const Msg& q, qevClsErrorMsgs& e, const std::function<bool()>& store)
    {
        if (q.permLocID().isEmpty())
            return store();
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const QVariant seen = db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM tblServerRequests WHERE Location = ? AND "
                           "PermID = ?"),
            {q.location(), q.permLocID()});
        if (seen.toInt() > 0) {
            e.Add(qevClsCommandRequest::kAlreadyStored);
            return false;
        }
        db.execute(QStringLiteral("INSERT INTO tblServerRequests (Location, PermID, Command) "
                                  "VALUES (?, ?, ?)"),
                   {q.location(), q.permLocID(), q.Command()});
        if (!store())
            return false;
        tx.commit();
        return true;
    }

    bool payment(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        qevClsPaymentGroup group;
        group.FromString(arg(q, 1));
        qevClsVoreClient::DeskPosition position;
        qevClsMiscRecords after;
        if (!storedOnce(q, e, [&] {
                return m_facade.makePayment(q.EmployeeID(), group, position, after,
                                            qevClsMiscRecords(), 0, e);
            }))
            return false;
        for (const QString& text :
             {group.ToString(), money(position.balance), money(position.nextPayment),
              after.ToString(), ValueText::fromDate(position.nextDueDate),
              ValueText::fromDate(group.paymentDate), ValueText::fromBool(position.paidOff),
              money(position.behindAhead), money(0), money(group.posted().lateFee),
              ValueText::fromDate(group.posted().latedate), QString()})
            r.args.Add(text);
        return true;
    }

    bool paymentRemoval(const Msg& q, Msg& r, qevClsErrorMsgs& e)
    {
        qevClsVoreClient::DeskPosition position;
        qevClsMiscRecords misc;
        // Until the removal is made the account's rows stay as they were.
        bool locked = true;
        if (!storedOnce(q, e, [&] {
                return m_facade.removepayment(q.EmployeeID(), longArg(q, 2), longArg(q, 1),
                                              position, misc, locked, flagArg(q, 4), flagArg(q, 5),
                                              e);
            })) {
            r.args.Add(ValueText::fromBool(locked));
            return false;
        }
        // The lock taken when the payment was loaded went with the removal.
        m_server.releaseSession(q, q.id());
        for (const QString& text :
             {QString(), QString(), money(position.balance), money(position.contractPayment),
              money(position.nextPayment), misc.ToString(),
              ValueText::fromDate(position.nextDueDate), ValueText::fromDate(ValueText::zeroDate()),
              ValueText::fromBool(position.paidOff), money(position.behindAhead),
              ValueText::fromBool(locked)})
            r.args.Add(text);
        return true;
    }

    qevClsMainServer& m_server;
    qevClsVoreClient& m_facade;
};

void answerWith(const Answer& answer, qevClsRequestTable::Reading reading, const Msg& request,
                Msg& reply)
{
    qevClsErrorMsgs errors;
    const bool done = answer(request, reply, errors);
    // A verdict goes first, the data after it; a reply judged by its errors
    // or read as data has its data first.
    if (reading == qevClsRequestTable::Reading::True ||
        reading == qevClsRequestTable::Reading::NotFalse)
        reply.args.Add(done ? QStringLiteral("True") : QStringLiteral("False"), true);
    else if (!done && errors.Count() == 0)
        errors.Add(QStringLiteral("The server could not answer this request."));
    for (qint32 i = 1; i <= errors.Count(); ++i)
        reply.errmsgs.Add(errors.item(i)->ErrorMsg());
}

} // namespace qevClsServerDispatchParts

void qevClsServerDispatch::install(qevClsMainServer& server, qevClsVoreClient& facade)
{
    // Every handler shares the answers its function calls on.
    const auto answers = std::make_shared<qevClsServerDispatchParts::Answers>(server, facade);
    const std::map<QString, qevClsServerDispatchParts::Answer> built = answers->all();
    for (const auto& row : qevClsRequestTable::rows()) {
        if (row.command < 0)
            continue;
        const auto kind =
            row.writes() ? qevClsMainServer::Kind::Write : qevClsMainServer::Kind::Read;
        const auto found = built.find(row.operation);
        if (found == built.end()) {
            server.setHandler(
                row.command, kind,
                [operation = row.operation](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                    reply.args.Add(QStringLiteral("False"));
                    reply.errmsgs.Add(qevClsVoreClient::notAvailableMessage(operation));
                });
            continue;
        }
        server.setHandler(row.command, kind,
                          [answers, answer = found->second, reading = row.reading](
                              const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                              Q_UNUSED(answers); // kept alive with the handler
                              qevClsServerDispatchParts::answerWith(answer, reading, request,
                                                                    reply);
                          });
    }
}
