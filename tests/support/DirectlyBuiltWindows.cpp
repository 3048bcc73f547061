#include "support/DirectlyBuiltWindows.h"

#include "app/ui/qevFrmLogin.h"
#include "app/ui/qevFrmSetAdminPassword.h"
#include "contract/ui/fuvFrmPayoffCompany.h"
#include "contract/ui/fuvFrmSalesperson.h"
#include "contract/ui/fuvFrmSelectBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmSchedule.h"
#include "forms/ui/QXVfrmPrintTradeEqDisc.h"
#include "inventory/CompanionProgram.h"
#include "inventory/ui/frmTransferVehicle.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "inventory/ui/qevFrmFindCar.h"
#include "letters/ui/QXVfrmLetter.h"
#include "letters/ui/QXVfrmLetterEditor.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "parties/ui/qevFormEdit.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "parties/ui/qevFrmEnterOtherName.h"
#include "parties/ui/yoxFrmCustList.h"
#include "parties/ui/yoxFrmCustSearch.h"
#include "payments/ui/qevFrmRemovePayment.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "records/ui/QXVfrmImportDataTron.h"
#include "records/ui/qevFrmAddDocument.h"
#include "repairs/ui/QXVfrmRepairSummary.h"
#include "repairs/ui/qevFrmInsideLaborTrackingSheet.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "reports/ui/QXVfrmBadCreditReport.h"
#include "reports/ui/QXVfrmBigReportSN.h"
#include "reports/ui/QXVfrmCashSalesDate.h"
#include "reports/ui/QXVfrmCashSalesReport.h"
#include "reports/ui/QXVfrmGeneralQuery.h"
#include "reports/ui/QXVfrmGoodCreditReport.h"
#include "reports/ui/QXVfrmInsuranceSummary.h"
#include "reports/ui/QXVfrmLateReport.h"
#include "reports/ui/QXVfrmNotePrincipalReport.h"
#include "reports/ui/QXVfrmSFTR.h"
#include "reports/ui/QXVfrmSFTRDialog.h"
#include "reports/ui/QXVfrmSalesCommissionReport.h"
#include "reports/ui/QXVfrmStatusQuery.h"
#include "reports/ui/QXVfrmTitleQuery.h"
#include "reports/ui/QXVfrmVehicleInventoryDec.h"
#include "reports/ui/QXVfrmVehicleInventoryTax.h"
#include "reports/ui/QXVfrmVehiclesSold.h"
#include "reports/ui/QXVfrmVehiclesSoldResults.h"
#include "reports/ui/frmMonthlyReport.h"
#include "reports/ui/qevFrmAccountingReport.h"

#include <QDate>

namespace {

constexpr qint32 kAdministrator = 1;

template <typename Window>
std::unique_ptr<QWidget> withClient(qevClsVoreClient& client)
{
    return std::make_unique<Window>(client);
}

template <typename Window>
std::unique_ptr<QWidget> withClientAndUser(qevClsVoreClient& client)
{
    return std::make_unique<Window>(client, kAdministrator);
}

template <typename Window>
std::unique_ptr<QWidget> alone(qevClsVoreClient&)
{
    return std::make_unique<Window>();
}

std::unique_ptr<QWidget> laborSheet(qevClsVoreClient& client)
{
    auto window = std::make_unique<qevFrmInsideLaborTrackingSheet>(client);
    window->setNumUser(kAdministrator);
    // The vehicle search is cancelled.
    window->setFindVehicle([](qint32) {});
    return window;
}

std::unique_ptr<QWidget> addCar(qevClsVoreClient& client)
{
    // No companion program is configured.
    return std::make_unique<qevFrmAddVehicleToInventory>(
        client, CompanionProgram(
                    QString(), [](const QString&, const QStringList&, QString&) { return true; }));
}

std::unique_ptr<QWidget> billOfSale(qevClsVoreClient& client)
{
    auto window =
        std::make_unique<qevFrmBOSSaleInfo>(client, kAdministrator, qevFrmBOSSaleInfo::Services{});
    window->setDeal(std::make_shared<qevClsDeal>());
    window->fromDeal();
    return window;
}

std::unique_ptr<QWidget> schedule(qevClsVoreClient&)
{
    return std::make_unique<qevFrmSchedule>(
        [](const qevClsArray&, const qevClsArray&, qevClsMiscRecords&, qevClsErrorMsgs&) {
            return true;
        },
        qevFrmSchedule::Charge{QDate(2026, 3, 1), QStringLiteral("Tow fee"), 100.00});
}

} // namespace

const QList<DirectlyBuiltWindows::Entry>& DirectlyBuiltWindows::all()
{
    static const QList<Entry> windows{
        {"qevFrmInsideLaborTrackingSheet", laborSheet},
        {"qevFrmRepairBill", withClient<qevFrmRepairBill>},
        {"qevFrmAddVehicleToInventory", addCar},
        {"qevFrmBOSSaleInfo", billOfSale},
        {"qevFrmSchedule", schedule},
        {"fuvFrmPrintPreview", alone<fuvFrmPrintPreview>},
        {"QXVfrmVehicleInventoryTax", withClientAndUser<QXVfrmVehicleInventoryTax>},
        {"QXVfrmLetterPrint", withClientAndUser<QXVfrmLetterPrint>},
        {"QXVfrmLetterEditor", alone<QXVfrmLetterEditor>},
        {"qevFormEdit", withClientAndUser<qevFormEdit>},
        {"qevFrmFindCar", withClient<qevFrmFindCar>},
        {"fuvFrmSalesperson", alone<fuvFrmSalesperson>},
        {"fuvFrmSelectBuyer", alone<fuvFrmSelectBuyer>},
        {"qevFrmLogin", withClient<qevFrmLogin>},
        {"QXVfrmBadCreditReport", withClientAndUser<QXVfrmBadCreditReport>},
        {"QXVfrmBigReportSN", withClientAndUser<QXVfrmBigReportSN>},
        {"QXVfrmCashSalesDate", withClientAndUser<QXVfrmCashSalesDate>},
        {"QXVfrmCashSalesReport", withClientAndUser<QXVfrmCashSalesReport>},
        {"QXVfrmGeneralQuery", withClientAndUser<QXVfrmGeneralQuery>},
        {"QXVfrmGoodCreditReport", withClientAndUser<QXVfrmGoodCreditReport>},
        {"QXVfrmImportDataTron", alone<QXVfrmImportDataTron>},
        {"QXVfrmInsuranceSummary", withClientAndUser<QXVfrmInsuranceSummary>},
        {"QXVfrmLateReport", withClientAndUser<QXVfrmLateReport>},
        {"QXVfrmLetter", withClientAndUser<QXVfrmLetter>},
        {"QXVfrmNotePrincipalReport", withClientAndUser<QXVfrmNotePrincipalReport>},
        {"QXVfrmPrintTradeEqDisc", alone<QXVfrmPrintTradeEqDisc>},
        {"QXVfrmRepairSummary", withClient<QXVfrmRepairSummary>},
        {"QXVfrmSFTR", withClientAndUser<QXVfrmSFTR>},
        {"QXVfrmSFTRDialog", withClientAndUser<QXVfrmSFTRDialog>},
        {"QXVfrmSalesCommissionReport", withClientAndUser<QXVfrmSalesCommissionReport>},
        {"QXVfrmStatusQuery", withClientAndUser<QXVfrmStatusQuery>},
        {"QXVfrmTitleQuery", withClientAndUser<QXVfrmTitleQuery>},
        {"QXVfrmVehicleInventoryDec", withClientAndUser<QXVfrmVehicleInventoryDec>},
        {"QXVfrmVehiclesSold", withClientAndUser<QXVfrmVehiclesSold>},
        {"QXVfrmVehiclesSoldResults", withClientAndUser<QXVfrmVehiclesSoldResults>},
        {"frmMonthlyReport", withClientAndUser<frmMonthlyReport>},
        {"frmTransferVehicle", withClient<frmTransferVehicle>},
        {"fuvFrmPayoffCompany", alone<fuvFrmPayoffCompany>},
        {"qevFrmAccountingReport", withClientAndUser<qevFrmAccountingReport>},
        {"qevFrmAddDocument", withClient<qevFrmAddDocument>},
        {"qevFrmChooseCompany", withClientAndUser<qevFrmChooseCompany>},
        {"qevFrmEnterCustomerInfo", withClientAndUser<qevFrmEnterCustomerInfo>},
        {"qevFrmEnterOtherName", withClientAndUser<qevFrmEnterOtherName>},
        {"qevFrmRemovePayment", withClientAndUser<qevFrmRemovePayment>},
        {"qevFrmSetAdminPassword", withClient<qevFrmSetAdminPassword>},
        {"yoxFrmCustList", alone<yoxFrmCustList>},
        {"yoxFrmCustSearch", alone<yoxFrmCustSearch>},
    };
    return windows;
}

const DirectlyBuiltWindows::Entry* DirectlyBuiltWindows::find(const QString& name)
{
    for (const Entry& entry : all())
        if (QString::fromUtf8(entry.name) == name)
            return &entry;
    return nullptr;
}
