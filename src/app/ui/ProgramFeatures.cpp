#include "app/ui/ProgramFeatures.h"

#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/CheckDemoFeature.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "contract/fuvClsContractBackPrinter.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "deal/ui/CashSaleFeatures.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/ui/frmTransferVehicle.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "inventory/ui/qevFrmQueries.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "letters/ui/qevFrmLetters.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "records/ui/AddDocumentOpener.h"
#include "records/ui/qevFrmShowDoc.h"
#include "repairs/ui/RepairFeatures.h"
#include "reports/ui/QXVfrmLateExplanationResults.h"
#include "reports/ui/qevFrmReports.h"
#include "service/SalePaymentTaker.h"

ProgramFeatures::ProgramFeatures(qevClsVoreClient& client, std::function<qint32()> currentUser,
                                 StateFormPrintouts::MainForm mainForm)
    : m_journalParties(client, std::move(currentUser)),
      m_salePayments(PaymentDeskWindows::salePayments(client)), m_stateForms(std::move(mainForm)),
      m_addDocument(std::make_unique<AddDocumentOpener>(client))
{
    m_features.add(QStringLiteral("cmdAccounting"), AccountingFeature::opener(&m_journalParties));
    CheckDemoFeature::addTo(m_features);
    m_features.setContractBackPrinter([](int copies) {
        fuvClsContractBackPrinter(fuvClsSystemContractPrinters::instance()).print(copies);
    });
    addInventoryAndRepairs();
    addStateForms();
    addSalesAndAccounts();
}

ProgramFeatures::~ProgramFeatures()
{
    if (RecordPickerTargets::program().addDocument == m_addDocument.get())
        RecordPickerTargets::program().addDocument = nullptr;
}

void ProgramFeatures::addInventoryAndRepairs()
{
    m_features.add(QStringLiteral("cmdAddCarToInventory"), qevFrmAddVehicleToInventory::opener());
    m_features.add(QStringLiteral("cmdTransferVehicleLocation"), frmTransferVehicle::opener());
    m_features.add(QStringLiteral("cmdTrackLabor"), RepairFeatures::trackLabor());
    m_features.add(QStringLiteral("cmdAddRepair"), RepairFeatures::repairMenu());
    m_features.add(QStringLiteral("cmdReports"), qevFrmReports::opener());
    m_features.add(QStringLiteral("cmdViewAccount"), QXVfrmLateExplanationResults::opener());
    m_features.add(QStringLiteral("cmdLetters"), qevFrmLetters::opener());
    m_features.add(QStringLiteral("cmdQueries"), qevFrmQueries::opener());
    m_features.add(QStringLiteral("cmdRemoveCar"), qevFrmQueriesFindVehicle::removeCarOpener());
    m_features.add(QStringLiteral("cmdEditVehicle"), qevFrmQueriesFindVehicle::editVehicleOpener());
    // The deal chosen in the search opens the add-document window.
    RecordPickerTargets::program().addDocument = m_addDocument.get();
    // A document may belong to any stay of a car: every deal of it is
    // offered, and the finder keeps its own caption.
    m_features.add(QStringLiteral("cmdAddNewDoc"),
                   qevFrmQueriesFindVehicle::opener(2, QString(), [](qevFrmQueriesFindVehicle& w) {
                       w.options.optShowCurrent = false;
                       w.options.optIngnore0 = true;
                   }));
    m_features.add(QStringLiteral("cmdViewDoc"), qevFrmShowDoc::opener());
    m_features.add(QStringLiteral("cmdAdministration"), qevFrmEditPreferences::opener());
}

void ProgramFeatures::addStateForms()
{
    m_salePrintouts.setForms(&m_stateForms);
    m_features.add(QStringLiteral("cmdPrintTitleApp"), m_stateForms.titleAppButton());
    m_features.add(QStringLiteral("cmdBuyersGuide"), m_stateForms.buyersGuideButton());
    m_features.add(QStringLiteral("cmdPrintRepoAffidavit"), m_stateForms.repoAffidavitButton());
    m_features.add(QStringLiteral("jzp_projectearnings"), m_stateForms.windowStickerButton());
}

// Cash sales and account windows; the sale's payment and papers come with
// the payment desk and the printouts.
void ProgramFeatures::addSalesAndAccounts()
{
    const CashSaleFeatures::Services saleServices{m_salePayments.get(), &m_salePrintouts};
    m_features.add(QStringLiteral("cmdCashDeal"), CashSaleFeatures::cashDeal(saleServices));
    // Note deals take the rest of a down payment at the same desk.
    const fuvClsMainFormWizardHost::Services wizardServices{saleServices, &m_stateForms};
    m_features.add(QStringLiteral("cmdNoteDeal"),
                   fuvClsMainFormWizardHost::noteDeal(wizardServices));
    m_features.add(QStringLiteral("cmdUnsubmittedContracts"),
                   fuvClsMainFormWizardHost::unsubmitted(wizardServices));
    m_features.add(QStringLiteral("cmdRemoveDeal"),
                   fuvClsMainFormWizardHost::editRemoveDeal(wizardServices));
    m_features.add(QStringLiteral("cmdDriveOut"), CashSaleFeatures::driveOut(saleServices));
    m_features.add(QStringLiteral("cmdCalculatePayoff"), CashSaleFeatures::calculatePayoff());
    m_features.add(QStringLiteral("cmdStatusChange"), CashSaleFeatures::changeStatus({}, false));
    m_features.add(QStringLiteral("cmdPutACarUpForRepo"),
                   CashSaleFeatures::changeStatus(QStringLiteral("Inactive Account"), false));
    m_features.add(QStringLiteral("cmdRepoCar"),
                   CashSaleFeatures::changeStatus(QStringLiteral("Repossessed"), false));
    m_features.add(QStringLiteral("cmdReturnCar"),
                   CashSaleFeatures::changeStatus(QStringLiteral("Active Account"), true));
    m_features.add(QStringLiteral("cmdMakePayment"), PaymentDeskWindows::receivePaymentOpener());
    m_features.add(QStringLiteral("cmdAddMiscCharge"), PaymentDeskWindows::miscChargesOpener());
    m_features.add(QStringLiteral("cmdRemoveLastPayment"),
                   PaymentDeskWindows::removeLastPaymentOpener());
    m_features.add(QStringLiteral("cmdTransferDeposit"),
                   PaymentDeskWindows::transferDepositOpener());
}
