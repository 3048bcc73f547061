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
#include "admin/VehicleNameLimits.h"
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
#include "common/qevModMessages.h"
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

namespace {

// Refuses an id other than -1 (a new row) that names no stored row of the
// table.
void requireStored(const Msg& q, qint32 position, qint64 id, const QString& table,
                   const QString& idColumn)
{
    if (id != -1 &&
        Module1::getDatabase()
                ->scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, idColumn),
                    {id})
                .toLongLong() == 0)
        throw ServerArgumentReader::refusal(q, position, QStringLiteral("it names no stored row"));
}

// The argument's id of a stored row of the table, or -1 for a new one.
qint32 storedKey(const Msg& q, qint32 position, const QString& table, const QString& idColumn)
{
    const qint32 id = ServerArgumentReader::key(q, position);
    requireStored(q, position, id, table, idColumn);
    return id;
}

} // namespace

void Answers::addReferenceRecords(std::map<QString, Answer>& answers)
{
    using F = qevClsVoreClient;
    // A colour or feature goes in under the id of its stored row, or -1 for
    // a new one, as makes, models and bodies do.
    answers[QStringLiteral("addcolor")] = [this](auto& q, auto&, auto& e) {
        qevClsColor colour;
        storedArg(q, 1, colour);
        requireStored(q, 1, colour.id(), QStringLiteral("tblCarColors"), QStringLiteral("ID"));
        return m_facade.addcolor(q.EmployeeID(), colour, e);
    };
    answers[QStringLiteral("addFeature")] = [this](auto& q, auto&, auto& e) {
        qevClsVehicleFeature feature;
        storedArg(q, 1, feature);
        requireStored(q, 1, feature.id(), QStringLiteral("tblCarFeatures"), QStringLiteral("ID"));
        return m_facade.addFeature(q.EmployeeID(), feature, e);
    };
    addStore(answers, "addCounty", &F::addCounty, Checks::Stored);
    addStore(answers, "addTaxJurisdiction", &F::addTaxJurisdiction, Checks::Stored);
    addStore(answers, "addaccount", &F::addaccount, Checks::Stored);
    addStore(answers, "addPendingCheck", &F::addPendingCheck, Checks::Stored);
    // A location's form carries the hash of a password typed at the desk,
    // or none: a saved location then keeps the hash it has, and only a new
    // one, which has none yet, is refused.
    answers[QStringLiteral("addLocation")] = [this](auto& q, auto&, auto& e) {
        qevClsDealer location;
        recordArg(q, 1, location);
        if (location.Password().isEmpty()) {
            qevClsDealer stored;
            stored.fromID(location.id());
            if (stored.id() != location.id()) {
                e.Add(qevModMessages::missingMessage(QStringLiteral("Location password"), {}));
                return false;
            }
        }
        return m_facade.addLocation(q.EmployeeID(), location, e);
    };
    // An employee's text carries no password but a salted hash; the
    // reply gives none back.
    addStore(answers, "addEmployee", &F::addEmployee);
    answers[QStringLiteral("addcompany")] = [this](auto& q, auto& r, auto& e) {
        qevClsCompany company;
        recordArg(q, 1, company);
        if (!m_facade.addcompany(q.EmployeeID(), company, e))
            return false;
        r.args.Add(ValueText::fromLong(company.companyid));
        return true;
    };
    answers[QStringLiteral("addOtherNAme")] = [this](auto& q, auto& r, auto& e) {
        qevClsOtherName otherName;
        storedArg(q, 1, otherName);
        if (!m_facade.addOtherNAme(q.EmployeeID(), otherName, e))
            return false;
        r.args.Add(ValueText::fromLong(otherName.id()));
        return true;
    };
    answers[QStringLiteral("addJournalEntry")] = [this](auto& q, auto& r, auto& e) {
        qevClsJournalEntry entry;
        recordArg(q, 1, entry);
        if (!m_facade.addJournalEntry(q.EmployeeID(), entry, e))
            return false;
        r.args.Add(ValueText::fromLong(entry.id));
        return true;
    };
    answers[QStringLiteral("associateAccountAndBucket")] = [this](auto& q, auto& r, auto& e) {
        qevClsBucket role;
        recordArg(q, 1, role);
        qevClsBucketList roles;
        return givenIfDone(m_facade.associateAccountAndBucket(q.EmployeeID(), role, roles, e),
                           roles, r);
    };
    answers[QStringLiteral("associateItem")] = [this](auto& q, auto& r, auto& e) {
        qevClsQBItem item;
        recordArg(q, 1, item);
        qevClsQBItemList items;
        return givenAnyway(m_facade.associateItem(q.EmployeeID(), item, items, e), items, r);
    };
    // The holidays come back whatever the save did.
    answers[QStringLiteral("addHoliday")] = [this](auto& q, auto& r, auto& e) {
        qevClsHoliday holiday;
        storedArg(q, 1, holiday);
        qevClsholidays holidays;
        return givenAnyway(m_facade.addHoliday(q.EmployeeID(), holiday, holidays, e), holidays, r);
    };
    answers[QStringLiteral("addFees")] = [this](auto& q, auto&, auto& e) {
        qevClsTax inventoryTax, salesTax, carSalesTax;
        recordArg(q, 1, inventoryTax);
        recordArg(q, 2, salesTax);
        recordArg(q, 3, carSalesTax);
        return m_facade.addFees(q.EmployeeID(), inventoryTax, salesTax, carSalesTax,
                                amountArg(q, 4), e);
    };
    answers[QStringLiteral("addCar")] = [this](auto& q, auto&, auto& e) {
        qevClsCar car;
        recordArg(q, 1, car);
        return m_facade.addCar(car, q.EmployeeID(), e);
    };
}

void Answers::addStockAndReference(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("transferCar")] = [this](auto& q, auto&, auto& e) {
        return m_facade.transferCar(q.EmployeeID(), longArg(q, 1), arg(q, 2), e);
    };
    answers[QStringLiteral("removeDeal")] = [this](auto& q, auto&, auto& e) {
        return m_facade.removeDeal(longArg(q, 1), flagArg(q, 2), q.EmployeeID(), e);
    };
    answers[QStringLiteral("deleteJE")] = [this](auto& q, auto&, auto& e) {
        return m_facade.deleteJE(q.EmployeeID(), longArg(q, 1), e);
    };
    answers[QStringLiteral("deletePendingCheck")] = [this](auto& q, auto&, auto& e) {
        return m_facade.deletePendingCheck(q.EmployeeID(), longArg(q, 1), e);
    };
    // A name goes in under the id of its stored row, or -1 for a new one;
    // the pick list's window asks the same of the clerk's text.
    using AddName = bool (qevClsVoreClient::*)(qint32, const QString&, qint64&, qevClsErrorMsgs&);
    const struct {
        const char* name;
        AddName add;
        int (*limit)();
        const char* table;
        const char* idColumn;
    } names[] = {
        {"addMake", &qevClsVoreClient::addMake, &VehicleNameLimits::make, "tblMakes", "Make_ID"},
        {"addModel", &qevClsVoreClient::addModel, &VehicleNameLimits::model, "tblModels", "ID"},
        {"addbody", &qevClsVoreClient::addbody, &VehicleNameLimits::body, "tblBodys", "ID"},
    };
    for (const auto& row : names) {
        answers[QString::fromLatin1(row.name)] = [this, row](auto& q, auto& r, auto& e) {
            const QString name = ServerArgumentReader::name(q, 1, row.limit());
            qint64 id =
                storedKey(q, 2, QString::fromLatin1(row.table), QString::fromLatin1(row.idColumn));
            if (!(m_facade.*row.add)(q.EmployeeID(), name, id, e))
                return false;
            r.args.Add(ValueText::fromLong(id));
            return true;
        };
    }
    answers[QStringLiteral("addMakeModelCombo")] = [this](auto& q, auto&, auto& e) {
        const qint32 make = storedKey(q, 1, QStringLiteral("tblMakes"), QStringLiteral("Make_ID"));
        const qint32 model = storedKey(q, 2, QStringLiteral("tblModels"), QStringLiteral("ID"));
        if (make == -1 || model == -1)
            throw ServerArgumentReader::refusal(q, make == -1 ? 1 : 2,
                                                QStringLiteral("it names no stored row"));
        qint64 combo = storedKey(q, 3, QStringLiteral("tblMakeModel"), QStringLiteral("ID"));
        return m_facade.addMakeModelCombo(q.EmployeeID(), make, model, combo, e);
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

void Answers::addNotes(std::map<QString, Answer>& answers)
{
    // The comments and alerts of the stock number come back with a save.
    answers[QStringLiteral("addComment")] = [this](auto& q, auto& r, auto& e) {
        qevClsComment comment;
        recordArg(q, 2, comment);
        qevClsCommentList comments;
        return givenIfDone(m_facade.addComment(comment, longArg(q, 1), comments, q.EmployeeID(), e),
                           comments, r);
    };
    answers[QStringLiteral("addAlert")] = [this](auto& q, auto& r, auto& e) {
        qevClsAlert alert;
        recordArg(q, 2, alert);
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
        return givenIfDone(m_facade.getAlerts(alerts, longArg(q, 1), q.EmployeeID(), e), alerts, r);
    };
    answers[QStringLiteral("addComments")] = [this](auto& q, auto&, auto& e) {
        qevClsDealList deals;
        recordArg(q, 1, deals);
        qevClsComment comment;
        recordArg(q, 2, comment);
        return m_facade.addComments(deals, comment, q.EmployeeID(), e);
    };
    answers[QStringLiteral("addLabor")] = [this](auto& q, auto&, auto& e) {
        qevClsLaborTrackingEntry entry;
        recordArg(q, 1, entry);
        qevClsLaborTrackingList entries;
        return m_facade.addLabor(entry, entries, q.EmployeeID(), e);
    };
}

} // namespace qevClsServerDispatchParts
