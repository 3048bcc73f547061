#include "contract/fuvClsContractWizDb.h"

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsAmountFinancedPage.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractSummaryPage.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsContractWizHost.h"
#include "contract/fuvClsContractWizPages.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPaymentSchedulePage.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsPrintContractPage.h"
#include "contract/fuvClsSelectVehiclePage.h"
#include "contract/fuvClsVehicle.h"
#include "contract/fuvClsWizard.h"
#include "deal/qevClsDeal.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace fuvClsContractWizDbText {

QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

const QString kUnknownAgent = QStringLiteral("Unknown");
const QString kUnknownPhone = QStringLiteral("(000) 000-0000");
const QString kEmptyPhone = QStringLiteral("(___) ___-____");

} // namespace fuvClsContractWizDbText

fuvClsContractWizDb::fuvClsContractWizDb(fuvClsContractWizPages& pageFactory,
                                         fuvClsContractWizHost& host, QString unsubmittedFolder,
                                         QObject* parent)
    : fuvClsContractWizDb(loadedSettings(), pageFactory, host, std::move(unsubmittedFolder), parent)
{}

fuvClsContractWizDb::fuvClsContractWizDb(std::unique_ptr<fuvClsContractWizCfg> settings,
                                         fuvClsContractWizPages& pageFactory,
                                         fuvClsContractWizHost& host, QString unsubmittedFolder,
                                         QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_host(host),
      m_unsubmittedFolder(std::move(unsubmittedFolder)), m_wizard(std::make_unique<fuvClsWizard>())
{
    if (!m_settings)
        m_settings = std::make_unique<fuvClsContractWizCfg>();
    connect(m_wizard.get(), &fuvClsWizard::Cancelled, this, &fuvClsContractWizDb::onCancelled);
    connect(m_wizard.get(), &fuvClsWizard::Finished, this, &fuvClsContractWizDb::onFinished);
    createPages(pageFactory);
    setContract(m_settings->Contract()->copy());
    preparePages();
    setAppTitle(QStringLiteral("fuvClsContractWizDb"));
    setSubmitted(false);
}

fuvClsContractWizDb::~fuvClsContractWizDb()
{
    // Pages still loaded when the controller goes are closed without
    // calling back into it.
    for (fuvClsContractWizPage* page : contractPages())
        if (page != nullptr && m_wizard->Active())
            page->unloadPage();
}

std::unique_ptr<fuvClsContractWizCfg> fuvClsContractWizDb::loadedSettings()
{
    auto settings = std::make_unique<fuvClsContractWizCfg>();
    // Either load may fail; the wizard then starts from what was read.
    settings->loadDB(false, false);
    settings->LoadReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::contractSettingsKey(),
                      fuvClsContractWizCfg::registryValueName(), true);
    return settings;
}

void fuvClsContractWizDb::createPages(fuvClsContractWizPages& pageFactory)
{
    m_salesperson = pageFactory.createSalesperson();
    m_selectBuyer = pageFactory.createSelectBuyer();
    m_selectVehicle = pageFactory.createSelectVehicle();
    m_enterTradeIn = pageFactory.createEnterTradeIn();
    m_amountFinanced = pageFactory.createAmountFinanced();
    m_paymentSchedule = pageFactory.createPaymentSchedule();
    m_contractSummary = pageFactory.createContractSummary();
    m_printContract = pageFactory.createPrintContract();
    for (fuvClsContractWizPage* page : contractPages()) {
        page->setContractWizard(this);
        m_wizard->Add(page);
    }
}

std::vector<fuvClsContractWizPage*> fuvClsContractWizDb::contractPages() const
{
    return {m_salesperson.get(),     m_selectBuyer.get(),    m_selectVehicle.get(),
            m_enterTradeIn.get(),    m_amountFinanced.get(), m_paymentSchedule.get(),
            m_contractSummary.get(), m_printContract.get()};
}

void fuvClsContractWizDb::preparePages()
{
    const QSharedPointer<fuvClsAmountFinanced> amount = m_contract->AmountFinanced();
    m_amountFinanced->setDefaultLicenseFee(amount->LicenseFee());
    m_amountFinanced->setDefaultInventoryTaxRate(
        amount->DealersInventoryTaxRate()->value().toDouble());
    m_amountFinanced->setDefaultSalesTaxRate(amount->SalesTaxRate()->value().toDouble());
    m_amountFinanced->setShowDeferredOptions(m_settings->ShowDeferredOptions());
    m_amountFinanced->setShowDealersInventoryTaxRate(false);
    m_amountFinanced->setTradeInBoxesEnabled(false);

    m_paymentSchedule->selectContractType(m_settings->ContractType());
    m_paymentSchedule->setEnableContractType(m_settings->EnableContractType());

    m_printContract->setContractPrinter(m_settings->ContractPrinter());
    m_printContract->setContractPrinterType(m_settings->ContractPrinterType());
    m_printContract->setContractPrinterXOffset(m_settings->ContractPrinterXOffset());
    m_printContract->setContractPrinterYOffset(m_settings->ContractPrinterYOffset());
    m_printContract->setShowPrintSettings(true);
    m_printContract->setContractCopies(m_settings->ContractCopies());
}

void fuvClsContractWizDb::setContract(QSharedPointer<fuvClsContract> contract)
{
    m_contract = std::move(contract);
    if (m_contract.isNull())
        return;
    for (fuvClsContractWizPage* page : contractPages())
        page->setContract(m_contract);
    m_selectVehicle->setDepositList(m_contract->AmountFinanced()->DepositList()->copy());
}

void fuvClsContractWizDb::setSettings(std::unique_ptr<fuvClsContractWizCfg> settings)
{
    m_settings = settings ? std::move(settings) : std::make_unique<fuvClsContractWizCfg>();
}

bool fuvClsContractWizDb::Active() const
{
    return m_wizard->Active();
}

void fuvClsContractWizDb::setAppTitle(const QString& title)
{
    m_appTitle = title;
    for (fuvClsContractWizPage* page : contractPages())
        page->setCaption(title);
}

qint16 fuvClsContractWizDb::pageShown() const
{
    return m_wizard->Index();
}

void fuvClsContractWizDb::setSubmitted(bool submitted)
{
    m_submitted = submitted;
    m_contractSummary->setSubmitted(submitted);
    if (submitted)
        setReadOnly(true);
}

void fuvClsContractWizDb::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    if (!readOnly && m_submitted) {
        const QString question = fuvClsContractWizDbText::joined(
            {QStringLiteral("This contract is about to be removed   "),
             QStringLiteral("from the database.  Are you sure you   "),
             QStringLiteral("want to remove this contract?"), QString(),
             QStringLiteral("Note: You may edit and resubmit this   "),
             QStringLiteral("contract after it has been removed.")});
        if (MessageBox::show(question, QStringLiteral("Remove Contract From Database?"),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
            return;
        if (removeSubmittedContract() <= 0)
            return;
    }
    m_readOnly = readOnly;
    const std::vector<fuvClsContractWizPage*> pages = contractPages();
    for (qint16 position = SalespersonPage; position <= PaymentSchedulePage; ++position)
        pages[static_cast<size_t>(position - 1)]->setReadOnly(readOnly);
}

qint32 fuvClsContractWizDb::removeSubmittedContract()
{
    if (!m_submitted)
        return 1;
    const qint32 result = m_host.removeContract(*this, m_contract->vehicle()->StockNumber());
    if (result <= 0)
        return result;
    QString path;
    ExportContractFile(path);
    m_deal.reset();
    // Not through setSubmitted: that would make the pages read-only again
    // while the caller is taking them out of it.
    m_submitted = false;
    m_contractSummary->setSubmitted(false);
    clearUnknownAgent();
    return result;
}

void fuvClsContractWizDb::Show()
{
    m_wizard->setIndex(SalespersonPage);
}

void fuvClsContractWizDb::ShowNext()
{
    if (!m_submitted && pageShown() == ContractSummaryPage) {
        const qint32 result = SubmitContractResult();
        if (result == -1)
            return;
        if (result < 1) {
            const QString question = fuvClsContractWizDbText::joined(
                {QStringLiteral("This contract could not be submitted to the database.  "),
                 QStringLiteral("Would you like to continue without submitting this   "),
                 QStringLiteral("contract?"), QString(),
                 QStringLiteral("Note: A backup copy of this contract has been saved.   "),
                 QStringLiteral("You may reopen this contract later by clicking   "),
                 QStringLiteral("Unsubmitted Contracts in the main menu.")});
            if (MessageBox::show(question, QStringLiteral("Continue Without Submitting Contract?"),
                                 MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
                return;
        }
    }
    m_wizard->ShowNext();
    if (pageShown() == SelectVehiclePage &&
        m_contract->vehicle()->Make()->value().toString().isEmpty())
        m_selectVehicle->cmdSearch_Click();
}

void fuvClsContractWizDb::ShowPrev()
{
    m_wizard->ShowPrev();
}

void fuvClsContractWizDb::Cancel(bool* cancel)
{
    if (m_cancelGuard)
        return;
    m_cancelGuard = true;
    const QString question = fuvClsContractWizDbText::joined(
        {QStringLiteral("Cancelling this contract will discard your changes.  "),
         QStringLiteral("Are you sure you want to cancel?")});
    if (MessageBox::show(question, QStringLiteral("Cancel Contract Wizard?"),
                         MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes &&
        !raiseQueryUnload()) {
        m_wizard->Cancel();
        return;
    }
    if (cancel != nullptr)
        *cancel = true;
    m_cancelGuard = false;
}

bool fuvClsContractWizDb::askSaveBeforeClosing(bool* cancel)
{
    if (pageShown() == SalespersonPage)
        return true;
    const QString question = fuvClsContractWizDbText::joined(
        {QStringLiteral("Would you like to save the changes you have made   "),
         QStringLiteral("to this contract before closing?   "), QString(),
         QStringLiteral("Note: If you save this contract you may reopen   "),
         QStringLiteral("it later by clicking Unsubmitted Contracts in   "),
         QStringLiteral("the main menu.   ")});
    switch (MessageBox::show(question, QStringLiteral("Save Before Closing?"),
                             MessageBox::Buttons::YesNoCancel)) {
    case MessageBox::Answer::Yes: {
        QString path;
        // A contract that could not be saved is not closed: the user would
        // lose it believing it kept.
        if (!ExportContractFile(path)) {
            if (cancel != nullptr)
                *cancel = true;
            return false;
        }
        return true;
    }
    case MessageBox::Answer::Cancel:
        if (cancel != nullptr)
            *cancel = true;
        return false;
    default:
        return true;
    }
}

void fuvClsContractWizDb::Finish(bool* cancel)
{
    if (!m_wizard->Active())
        return;
    if (!m_submitted && !askSaveBeforeClosing(cancel))
        return;
    if (raiseQueryUnload()) {
        if (cancel != nullptr)
            *cancel = true;
        return;
    }
    savePrinterSettings();
    m_wizard->Finish();
}

bool fuvClsContractWizDb::raiseQueryUnload()
{
    return m_host.queryUnload(*this);
}

void fuvClsContractWizDb::savePrinterSettings()
{
    fuvClsPrintContractPage& page = *m_printContract;
    fuvClsContractWizCfg& cfg = *m_settings;
    if (page.ContractPrinter() == cfg.ContractPrinter() &&
        page.ContractPrinterType() == cfg.ContractPrinterType() &&
        page.ContractPrinterXOffset() == cfg.ContractPrinterXOffset() &&
        page.ContractPrinterYOffset() == cfg.ContractPrinterYOffset())
        return;
    cfg.setContractPrinter(page.ContractPrinter());
    cfg.setContractPrinterType(page.ContractPrinterType());
    cfg.setContractPrinterXOffset(page.ContractPrinterXOffset());
    cfg.setContractPrinterYOffset(page.ContractPrinterYOffset());
    if (!cfg.SaveReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::contractSettingsKey(),
                     fuvClsContractWizCfg::registryValueName(), true))
        MessageBox::show(QStringLiteral("This workstation's contract printer settings could not "
                                        "be saved. The next contract starts with the printer "
                                        "settings used before."),
                         QStringLiteral("Contract Settings Not Saved"));
}

void fuvClsContractWizDb::onCancelled()
{
    m_host.unload(*this);
}

void fuvClsContractWizDb::onFinished()
{
    if (fuvClsWizardPage* shown = m_wizard->item(m_wizard->Index()))
        shown->hidePage();
    m_host.unload(*this);
}

qint32 fuvClsContractWizDb::SubmitContractResult()
{
    if (m_submitted)
        return 0;
    QString backup;
    if (!ExportContractFile(backup))
        backup.clear();
    fillUnknownAgent();
    m_deal = std::make_shared<qevClsDeal>();
    const qint32 result = m_host.submitContract(*this, *m_deal);
    if (result >= 1) {
        setSubmitted(true);
        if (!backup.isEmpty())
            DeleteContractFile(backup);
        if (!m_importedContractPath.isEmpty() && m_importedContractPath != backup)
            DeleteContractFile(m_importedContractPath);
    } else {
        m_deal.reset();
        clearUnknownAgent();
    }
    return result;
}

void fuvClsContractWizDb::fillUnknownAgent() const
{
    const QSharedPointer<fuvClsCompany> agent = m_contract->Insurance()->Agent();
    if (agent->Name().isEmpty())
        agent->setName(fuvClsContractWizDbText::kUnknownAgent);
    const QString phone = agent->Phone()->Number();
    if (phone.isEmpty() || phone == fuvClsContractWizDbText::kEmptyPhone)
        agent->Phone()->setNumber(fuvClsContractWizDbText::kUnknownPhone);
}

void fuvClsContractWizDb::clearUnknownAgent() const
{
    const QSharedPointer<fuvClsCompany> agent = m_contract->Insurance()->Agent();
    if (agent->Name() == fuvClsContractWizDbText::kUnknownAgent)
        agent->setName(QString());
    if (agent->Phone()->Number() == fuvClsContractWizDbText::kUnknownPhone)
        agent->Phone()->setNumber(QString());
}

QString fuvClsContractWizDb::defaultContractPath() const
{
    // One file a stock number, -1 standing for no vehicle chosen yet.
    const qint32 stock = m_contract->vehicle()->StockNumber();
    return QDir(m_unsubmittedFolder).filePath(QString::number(stock) + QStringLiteral(".xml"));
}

bool fuvClsContractWizDb::ImportContractFile(const QString& path)
{
    m_paymentSchedule->selectNumberOfPayments();
    auto contract = QSharedPointer<fuvClsContract>::create();
    if (!contract->ImportDocument(path)) {
        MessageBox::error(QStringLiteral("The contract file '%1' cannot be read.").arg(path));
        return false;
    }
    setContract(contract);
    m_amountFinanced->cboLicenseFee_Display();
    if (m_contract->Figured())
        m_contract->Figure();
    m_importedContractPath = path;
    return true;
}

bool fuvClsContractWizDb::ExportContractFile(QString& path) const
{
    if (path.isEmpty()) {
        QDir().mkpath(m_unsubmittedFolder);
        path = defaultContractPath();
    }
    if (!m_contract->ExportDocument(path)) {
        MessageBox::error(QStringLiteral("The contract could not be saved to '%1'.").arg(path));
        return false;
    }
    return true;
}

void fuvClsContractWizDb::DeleteContractFile(const QString& path)
{
    QFile::remove(path);
}

void fuvClsContractWizDb::PrintSample()
{
    if (m_printContract && m_contract)
        m_printContract->PrintContractFront(fuvClsPrintContractPage::Target::Printer, *m_contract,
                                            true);
}
