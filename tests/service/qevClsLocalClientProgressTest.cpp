#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "common/qevClsArray.h"
#include "common/qevClsStringList.h"
#include "contract/fuvClsContractWizCfg.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsTax.h"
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
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundList.h"
#include "platform/ProgressSink.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "reports/qevClsReportDefaults.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsRequestTable.h"

#include <QList>
#include <functional>

// The operations whose callers hand them a progress bar show the wait of
// their request on it: its maximum is the request's time-out, and it is
// hidden again once the reply came.

using namespace Qt::Literals::StringLiterals;

namespace {

class WaitShownProgress : public ProgressSink {
public:
    void setMaximum(int maximum) override { maxima << maximum; }
    int value() const override { return m_value; }
    void setValue(int value) override { m_value = value; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool visible() const { return m_visible; }
    QList<int> maxima;

private:
    int m_value = 0;
    bool m_visible = false;
};

class LocalClientProgress : public LoopbackFixture {
protected:
    void answer(qint32 command, const QStringList& args)
    {
        server->setHandler(command, qevClsMainServer::Kind::Read,
                           [args](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               for (const QString& arg : args)
                                   reply.args.Add(arg);
                           });
    }
};

} // namespace

TEST_F(LocalClientProgress, EveryOperationGivenTheWindowsProgressBarShowsItsRequestOnIt)
{
    qevClsCar car;
    qevClsComment comment;
    qevClsCommentList comments;
    qevClsAlert alert;
    qevClsAlertList alerts;
    qevClsDealList deals;
    qevClsLaborTrackingEntry labour;
    qevClsLaborTrackingList labours;
    qevClsStringList warnings;
    qevClsTransactionList unprinted, outstanding1, outstanding2;
    qevClsLateHandler late;
    qevClsLocationList locations;
    qevClsholidays holidays;
    qevClsPrintDays schedule;
    qevClsDealer location;
    qevClsOtherName otherName;
    qevClsPersonList people;
    qevClsCompanyList companies;
    qevClsOtherNameList otherNames;
    qevClsBucket role;
    qevClsBucketList roles;
    qevClsQBItem item;
    qevClsQBItemList items;
    qevClsCompany company;
    qevClsPerson person;
    qevClsHoliday holiday;
    qevClsReportDefaults thresholds;
    qevClsTransaction transaction;
    qevClsFee fee;
    qevClsBuisnessInvestment investment;
    qevClsJournalEntry entry;
    qevClsAccount account;
    QString nextNumber;
    qint16 pending = 0;
    qevClsRefund refund;
    qevClsPaymentGroup group;
    qevClsMiscRecords ledger;
    qevClsRepair repair;
    qevClsDeal deal;
    fuvClsContractWizCfg contractSettings;
    qevClsPendingCheck pendingCheck;
    qevClsTax tax1, tax2, tax3;
    qevClsTaxJurisdiction jurisdiction;
    qevClsCounty county;
    qevClsEmployee employee;
    qint64 madeId = -1;
    qevClsColor colour(u"Teal"_s, -1);
    qevClsVehicleFeature feature;
    bool overrides = false;
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    const QString yes = u"True"_s;
    const struct {
        const char* operation;
        QStringList reply;
        std::function<void(ProgressSink*)> call;
    } cases[] = {
        {"addCar",
         {yes},
         [&](ProgressSink* p) {
             networked->addCar(car, admin, errors, p);
         }},
        {"addComment",
         {yes},
         [&](ProgressSink* p) {
             networked->addComment(comment, 31, comments, admin, errors, p);
         }},
        {"addComments",
         {yes},
         [&](ProgressSink* p) {
             networked->addComments(deals, comment, admin, errors, p);
         }},
        {"addAlert",
         {yes},
         [&](ProgressSink* p) {
             networked->addAlert(alert, 31, alerts, admin, errors, p);
         }},
        {"addLabor",
         {yes},
         [&](ProgressSink* p) {
             networked->addLabor(labour, labours, admin, errors, p);
         }},
        {"getComments",
         {comments.ToString()},
         [&](ProgressSink* p) {
             networked->getComments(comments, 31, admin, errors, p);
         }},
        {"getDealWarnings",
         {warnings.ToString()},
         [&](ProgressSink* p) {
             networked->getDealWarnings(warnings, 31, admin, errors, p);
         }},
        {"getTradePayoff",
         {u"0"_s},
         [&](ProgressSink* p) {
             networked->getTradePayoff(u"VIN"_s, QDate(2026, 3, 2), admin, errors, p);
         }},
        {"getEditPreferenceInfo",
         {late.ToString(), locations.ToString(), holidays.ToString(), schedule.ToString(),
          u"False"_s},
         [&](ProgressSink* p) {
             networked->getEditPreferenceInfo(late, locations, holidays, schedule, overrides, admin,
                                              errors, p);
         }},
        {"getAlerts",
         {alerts.ToString()},
         [&](ProgressSink* p) {
             networked->getAlerts(alerts, 31, admin, errors, p);
         }},
        {"getCarList",
         {qevClsCarList().ToString()},
         [&](ProgressSink* p) {
             networked->getCarList(u"1111"_s, {}, {}, {}, -1, {}, true, {}, errors, p);
         }},
        {"getCheckInfo",
         {unprinted.ToString()},
         [&](ProgressSink* p) {
             networked->getCheckInfo(unprinted, pending, errors, 11, p);
         }},
        {"getBallance",
         {yes, u"1"_s, u"2"_s, u"3"_s, u"4"_s},
         [&](ProgressSink* p) {
             networked->getBallance(false, 11, 12, outstanding1, outstanding2, b1, b2, b3, b4,
                                    errors, p);
         }},
        {"addLocation",
         {yes},
         [&](ProgressSink* p) {
             networked->addLocation(admin, location, errors, p);
         }},
        {"addOtherNAme",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addOtherNAme(admin, otherName, errors, p);
         }},
        {"updatePersonList",
         {yes},
         [&](ProgressSink* p) {
             networked->updatePersonList(people, 0, errors, p);
         }},
        {"updateCompanyList",
         {yes},
         [&](ProgressSink* p) {
             networked->updateCompanyList(companies, 0, errors, p);
         }},
        {"updateothernameList",
         {yes},
         [&](ProgressSink* p) {
             networked->updateothernameList(otherNames, 0, errors, p);
         }},
        {"transferCar",
         {yes},
         [&](ProgressSink* p) {
             networked->transferCar(admin, 31, u"02"_s, errors, p);
         }},
        {"associateAccountAndBucket",
         {yes},
         [&](ProgressSink* p) {
             networked->associateAccountAndBucket(admin, role, roles, errors, p);
         }},
        {"associateItem",
         {yes},
         [&](ProgressSink* p) {
             networked->associateItem(admin, item, items, errors, p);
         }},
        {"loadCheck",
         {yes},
         [&](ProgressSink* p) {
             networked->loadCheck(7, errors, p);
         }},
        {"addcompany",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addcompany(admin, company, errors, p);
         }},
        {"removeDeal",
         {yes},
         [&](ProgressSink* p) {
             networked->removeDeal(31, true, admin, errors, p);
         }},
        {"addPerson",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addPerson(admin, person, errors, p);
         }},
        {"addHoliday",
         {yes},
         [&](ProgressSink* p) {
             networked->addHoliday(admin, holiday, holidays, errors, p);
         }},
        {"updateErrorPrintingInfo",
         {yes},
         [&](ProgressSink* p) {
             networked->updateErrorPrintingInfo(admin, schedule, false, false, errors, p);
         }},
        {"updateReportDefaults",
         {yes},
         [&](ProgressSink* p) {
             networked->updateReportDefaults(admin, thresholds, errors, p);
         }},
        {"addTransaction",
         {yes},
         [&](ProgressSink* p) {
             networked->addTransaction(admin, transaction, unprinted, nextNumber, errors, p);
         }},
        {"deleteTransaction",
         {yes},
         [&](ProgressSink* p) {
             networked->deleteTransaction(admin, transaction, unprinted, errors, p);
         }},
        {"addFee",
         {yes},
         [&](ProgressSink* p) {
             networked->addFee(admin, fee, errors, false, p);
         }},
        {"addInvestment",
         {yes},
         [&](ProgressSink* p) {
             networked->addInvestment(investment, false, admin, errors, p);
         }},
        {"getLaborList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getLaborList(errors, {}, QDate(), QDate(), -1, -1, -1, p);
         }},
        {"loadInvestment",
         {yes},
         [&](ProgressSink* p) {
             networked->loadInvestment(7, investment, errors, p);
         }},
        {"loadJE",
         {yes},
         [&](ProgressSink* p) {
             networked->loadJE(7, entry, errors, p);
         }},
        {"deleteJE",
         {yes},
         [&](ProgressSink* p) {
             networked->deleteJE(admin, 7, errors, p);
         }},
        {"addJournalEntry",
         {yes},
         [&](ProgressSink* p) {
             networked->addJournalEntry(admin, entry, errors, p);
         }},
        {"addaccount",
         {yes},
         [&](ProgressSink* p) {
             networked->addaccount(admin, account, errors, p);
         }},
        {"voidTransaction",
         {yes},
         [&](ProgressSink* p) {
             networked->voidTransaction(admin, transaction, unprinted, nextNumber, errors, p);
         }},
        {"updateChecks",
         {yes},
         [&](ProgressSink* p) {
             networked->updateChecks(admin, unprinted, errors, p);
         }},
        {"deleteRefund",
         {yes},
         [&](ProgressSink* p) {
             networked->deleteRefund(admin, refund, errors, p);
         }},
        {"LoadNextCheck",
         {transaction.ToString()},
         [&](ProgressSink* p) {
             networked->LoadNextCheck(u"555"_s, 11, errors, -1, p);
         }},
        {"loadPrevCheck",
         {transaction.ToString()},
         [&](ProgressSink* p) {
             networked->loadPrevCheck(u"555"_s, 11, errors, -1, p);
         }},
        {"loadNextCheckNum",
         {u"556"_s},
         [&](ProgressSink* p) {
             networked->loadNextCheckNum(11, errors, p);
         }},
        {"loadLastPayment",
         {yes},
         [&](ProgressSink* p) {
             networked->loadLastPayment(31, group, errors, p);
         }},
        {"scheduleMiscCharge",
         {yes},
         [&](ProgressSink* p) {
             networked->scheduleMiscCharge(admin, 31, 1, 1, qevClsArray(), qevClsArray(), ledger,
                                           errors, p);
         }},
        {"removeMiscCharge",
         {yes},
         [&](ProgressSink* p) {
             networked->removeMiscCharge(admin, 31, 1, ledger, errors, p);
         }},
        {"removeRepair",
         {yes},
         [&](ProgressSink* p) {
             networked->removeRepair(admin, 1, repair, errors, p);
         }},
        {"forceUpdate",
         {yes},
         [&](ProgressSink* p) {
             networked->forceUpdate(errors, p);
         }},
        {"editDeal",
         {yes},
         [&](ProgressSink* p) {
             networked->editDeal(deal, u"VIN"_s, admin, admin, errors, p);
         }},
        {"editTitleFee",
         {yes},
         [&](ProgressSink* p) {
             networked->editTitleFee(33.25, admin, errors, p);
         }},
        {"editLateInfo",
         {yes},
         [&](ProgressSink* p) {
             networked->editLateInfo(admin, late, errors, p);
         }},
        {"updateAdminPwd",
         {yes},
         [&](ProgressSink* p) {
             networked->updateAdminPwd(admin, u"Admin#2024"_s, u"Fresh#2026"_s, errors, p);
         }},
        {"updateACV",
         {yes},
         [&](ProgressSink* p) {
             networked->updateACV(admin, true, false, errors, p);
         }},
        {"editdocFee",
         {yes},
         [&](ProgressSink* p) {
             networked->editdocFee(50, admin, errors, p);
         }},
        {"editlicenseFee",
         {yes},
         [&](ProgressSink* p) {
             networked->editlicenseFee(60, admin, errors, p);
         }},
        {"updateContractSettings",
         {yes},
         [&](ProgressSink* p) {
             networked->updateContractSettings(admin, contractSettings, errors, p);
         }},
        {"getRefundList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getRefundList(-1, -1, QDate(), QDate(), errors, p);
         }},
        {"getRepairList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getRepairList(31, errors, p);
         }},
        {"getPendingChecks",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getPendingChecks(errors, p);
         }},
        {"gettransactionList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->gettransactionList(errors, 11, -1, -1, {}, {}, QDate(), QDate(), -1, -1, -1,
                                           QVariant(-1), -1, false, p);
         }},
        {"getJEList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getJEList(errors, 11, -1, -1, QDate(), QDate(), -1, -1, -1, p);
         }},
        {"getRecieptList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getRecieptList(errors, -1, -1, QDate(), QDate(), -1, -1, {}, -1, {}, {},
                                       false, p);
         }},
        {"getInvestmentList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getInvestmentList(errors, -1, -1, -1, -1, -1, QDate(), QDate(), p);
         }},
        {"getFeeList",
         {u""_s},
         [&](ProgressSink* p) {
             networked->getFeeList(errors, {}, -1, -1, -1, QDate(), QDate(), p);
         }},
        {"changeStatus",
         {yes},
         [&](ProgressSink* p) {
             networked->changeStatus(31, 2, false, 250, QDate(), QDate(), {}, {}, 0, {}, admin,
                                     false, QDate(2026, 3, 2), errors, 0, p);
         }},
        {"addPendingCheck",
         {yes},
         [&](ProgressSink* p) {
             networked->addPendingCheck(admin, pendingCheck, errors, p);
         }},
        {"deletePendingCheck",
         {yes},
         [&](ProgressSink* p) {
             networked->deletePendingCheck(admin, 7, errors, p);
         }},
        {"addFees",
         {yes},
         [&](ProgressSink* p) {
             networked->addFees(admin, tax1, tax2, tax3, 250, errors, p);
         }},
        {"addTaxJurisdiction",
         {yes},
         [&](ProgressSink* p) {
             networked->addTaxJurisdiction(admin, jurisdiction, errors, p);
         }},
        {"addCounty",
         {yes},
         [&](ProgressSink* p) {
             networked->addCounty(admin, county, errors, p);
         }},
        {"addEmployee",
         {yes},
         [&](ProgressSink* p) {
             networked->addEmployee(admin, employee, errors, p);
         }},
        {"addMake",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addMake(admin, u"Alpha"_s, madeId, errors, p);
         }},
        {"addModel",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addModel(admin, u"Road"_s, madeId, errors, p);
         }},
        {"addbody",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addbody(admin, u"Sedan"_s, madeId, errors, p);
         }},
        {"addMakeModelCombo",
         {yes, u"7"_s},
         [&](ProgressSink* p) {
             networked->addMakeModelCombo(admin, 1, 1, madeId, errors, p);
         }},
        {"addcolor",
         {yes},
         [&](ProgressSink* p) {
             networked->addcolor(admin, colour, errors, p);
         }},
        {"addFeature",
         {yes},
         [&](ProgressSink* p) {
             networked->addFeature(admin, feature, errors, p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const auto* row = qevClsRequestTable::byOperation(QString::fromLatin1(c.operation));
        ASSERT_NE(row, nullptr);
        answer(row->command, c.reply);
        errors.Clear();
        WaitShownProgress progress;
        c.call(&progress);
        EXPECT_TRUE(progress.maxima.contains(int(row->wait))) << shownErrors();
        EXPECT_FALSE(progress.visible());
    }
}
