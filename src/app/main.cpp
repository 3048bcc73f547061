#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/PartyWindowsJournalChooser.h"
#include "app/DatabaseBootstrap.h"
#include "app/DatabaseSetting.h"
#include "common/ReceiptSwitches.h"
#include "app/SingleInstance.h"
#include "app/StartSwitches.h"
#include "app/ui/StartUpSequence.h"
#include "app/ui/qevFrmMainForm.h"
#include "contract/fuvClsContractBackPrinter.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "db/fuvModVersion.h"
#include "deal/CashSaleDealPrintouts.h"
#include "deal/ui/CashSaleFeatures.h"
#include "forms/ui/StateFormPrintouts.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/ui/frmTransferVehicle.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "inventory/ui/qevFrmQueries.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "letters/LetterTemplates.h"
#include "letters/ui/LetterPrinting.h"
#include "letters/ui/qevFrmLetters.h"
#include "parties/ui/EditWindowOpener.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/SettingsFile.h"
#include "platform/ui/WidgetMessageBoxPort.h"
#include "printing/fuvModFonts.h"
#include "printing/ui/PrinterNoticePort.h"
#include "printing/ui/fuvClsDirectPrintWindowsPort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "repairs/ui/RepairFeatures.h"
#include "reports/ui/qevFrmReports.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trevalin"));
    QApplication::setApplicationName(QStringLiteral("DXM"));

    WidgetMessageBoxPort messageBoxes;
    MessageBox::setPort(&messageBoxes);
    fuvClsProgramPrinter::install();
    PrinterNoticePort notices;
    NoticePrinter::setPort(&notices);
    fuvClsPreviewWindowPort previews;
    fuvClsPreviewPort::install(&previews);
    fuvClsDirectPrintWindowsPort directPrinting;
    fuvClsDirectPrintPort::install(&directPrinting);

    fuvModFonts::installSubstitutes();
    fuvModVersion::readSpanishSwitch();

    const QStringList arguments = QApplication::arguments();
    QString reason;
    if (!StartSwitches::check(arguments, &reason)) {
        MessageBox::error(reason);
        return 1;
    }
    ReceiptSwitches::set(arguments);
    const QSettings settings;
    if (!SettingsFile::keepPrivate(settings.fileName())) {
        MessageBox::error(QStringLiteral("The settings file '%1' cannot be made private to this "
                                         "user. Check the permissions of its folder.")
                              .arg(settings.fileName()));
        return 1;
    }
    const DataFolder folder(DataFolder::choose(arguments));

    // A second copy must not run the upgrades under the first one's feet.
    SingleInstance instance(folder.path());
    if (!instance.claim()) {
        MessageBox::show(SingleInstance::message(), MessageBox::programTitle());
        return 1;
    }

    DatabaseConfig config;
    if (!DatabaseSetting::choose(arguments, folder, settings, &config, &reason)) {
        MessageBox::error(reason);
        return 1;
    }

    DatabaseBootstrap bootstrap;
    switch (bootstrap.prepare(folder, config)) {
    case DatabaseBootstrap::Outcome::Ready:
        break;
    case DatabaseBootstrap::Outcome::Failed:
        MessageBox::error(bootstrap.message());
        return 1;
    case DatabaseBootstrap::Outcome::Aborted:
        return 1;
    }

    qevClsVoreClient client;
    // The journal lines' party windows act for whoever is logged in when
    // they open; the main window that knows it comes later.
    const StartUpSequence* running = nullptr;
    const auto currentUser = [&running] {
        return running && running->mainForm() ? running->mainForm()->numUserID() : -1;
    };
    PartyWindowsJournalChooser journalParties(client, currentUser);
    // The results of a vehicle search open the edit window for the deal chosen.
    EditWindowOpener editWindow(client, currentUser);
    RecordPickerTargets::program().editWindow = &editWindow;
    // The standard letters a dealer has not made his own yet; a template
    // that cannot be written is told when a letter asks for it.
    LetterTemplates::installMissing(folder.lettersFolder());
    // Status changes, cash sales and payments print their letters here.
    LetterPrinting::install(client, currentUser);
    // The feature windows are registered here as they become part of the
    // program; until then their buttons say they are not available yet.
    MainFormFeatures features;
    features.add(QStringLiteral("cmdAccounting"), AccountingFeature::opener(&journalParties));
    features.setContractBackPrinter([](int copies) {
        fuvClsContractBackPrinter(fuvClsSystemContractPrinters::instance()).print(copies);
    });
    features.add(QStringLiteral("cmdAddCarToInventory"), qevFrmAddVehicleToInventory::opener());
    features.add(QStringLiteral("cmdTransferVehicleLocation"), frmTransferVehicle::opener());
    features.add(QStringLiteral("cmdTrackLabor"), RepairFeatures::trackLabor());
    features.add(QStringLiteral("cmdAddRepair"), RepairFeatures::repairMenu());
    features.add(QStringLiteral("cmdReports"), qevFrmReports::opener());
    features.add(QStringLiteral("cmdLetters"), qevFrmLetters::opener());
    features.add(QStringLiteral("cmdQueries"), qevFrmQueries::opener());
    features.add(QStringLiteral("cmdRemoveCar"), qevFrmQueriesFindVehicle::removeCarOpener());
    features.add(QStringLiteral("cmdEditVehicle"), qevFrmQueriesFindVehicle::editVehicleOpener());
    // Cash sales and account windows; the sale's payment and papers come
    // with the payment desk and the printouts.
    const std::unique_ptr<SalePaymentTaker> salePayments = PaymentDeskWindows::salePayments(client);
    CashSaleDealPrintouts salePrintouts;
    // The state and disclosure forms follow a cash sale and a note deal.
    StateFormPrintouts stateForms([&running] { return running ? running->mainForm() : nullptr; });
    salePrintouts.setForms(&stateForms);
    features.add(QStringLiteral("cmdPrintTitleApp"), stateForms.titleAppButton());
    features.add(QStringLiteral("cmdBuyersGuide"), stateForms.buyersGuideButton());
    features.add(QStringLiteral("cmdPrintRepoAffidavit"), stateForms.repoAffidavitButton());
    features.add(QStringLiteral("jzp_projectearnings"), stateForms.windowStickerButton());
    const CashSaleFeatures::Services saleServices{salePayments.get(), &salePrintouts};
    features.add(QStringLiteral("cmdCashDeal"), CashSaleFeatures::cashDeal(saleServices));
    // Note deals take the rest of a down payment at the same desk.
    const fuvClsMainFormWizardHost::Services wizardServices{saleServices, &stateForms};
    features.add(QStringLiteral("cmdNoteDeal"), fuvClsMainFormWizardHost::noteDeal(wizardServices));
    features.add(QStringLiteral("cmdUnsubmittedContracts"),
                 fuvClsMainFormWizardHost::unsubmitted(wizardServices));
    features.add(QStringLiteral("cmdRemoveDeal"),
                 fuvClsMainFormWizardHost::editRemoveDeal(wizardServices));
    features.add(QStringLiteral("cmdDriveOut"), CashSaleFeatures::driveOut(saleServices));
    features.add(QStringLiteral("cmdCalculatePayoff"), CashSaleFeatures::calculatePayoff());
    features.add(QStringLiteral("cmdStatusChange"), CashSaleFeatures::changeStatus({}, false));
    features.add(QStringLiteral("cmdPutACarUpForRepo"),
                 CashSaleFeatures::changeStatus(QStringLiteral("Inactive Account"), false));
    features.add(QStringLiteral("cmdRepoCar"),
                 CashSaleFeatures::changeStatus(QStringLiteral("Repossessed"), false));
    features.add(QStringLiteral("cmdReturnCar"),
                 CashSaleFeatures::changeStatus(QStringLiteral("Active Account"), true));
    features.add(QStringLiteral("cmdMakePayment"), PaymentDeskWindows::receivePaymentOpener());
    features.add(QStringLiteral("cmdAddMiscCharge"), PaymentDeskWindows::miscChargesOpener());
    features.add(QStringLiteral("cmdRemoveLastPayment"),
                 PaymentDeskWindows::removeLastPaymentOpener());
    features.add(QStringLiteral("cmdTransferDeposit"), PaymentDeskWindows::transferDepositOpener());
    StartUpSequence startUp(
        client, features, {QDir::currentPath(), QApplication::applicationDirPath(), folder.path()});
    running = &startUp;
    QObject::connect(&startUp, &StartUpSequence::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!startUp.start())
        return 1;
    return QApplication::exec();
}
