#include "contract/ui/fuvFrmSelectBuyer.h"

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsChosenCustomer.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPhone.h"
#include "contract/ui/fuvFrmBuyerPanel.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

fuvFrmSelectBuyer::fuvFrmSelectBuyer(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsContractWizPage>(parent)
{
    setWindowTitle(QStringLiteral("Customer And Insurance"));
    auto* layout = new QVBoxLayout(this);
    m_lblBuyerDetails = fuvModWizardPageLook::addInstructionBand(
        layout, this, QStringLiteral("lblBuyerDetails"),
        QStringLiteral("Please enter customer information."));
    m_buyer1 = new fuvFrmBuyerPanel(1, m_updating, this);
    m_buyer2 = new fuvFrmBuyerPanel(2, m_updating, this);
    // Buyer 1's Search is the page's own, laid over buyer 1's frame where
    // buyer 2's sits in its frame: disabling buyer 1's frame leaves it usable.
    auto* buyer1Area = new QGridLayout;
    buyer1Area->setContentsMargins(0, 0, 0, 0);
    buyer1Area->addWidget(m_buyer1, 0, 0);
    buyer1Area->addWidget(m_buyer1->searchButton(), 0, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(buyer1Area);
    setTabOrder(m_buyer1->editBox(), m_buyer1->searchButton());
    setTabOrder(m_buyer1->searchButton(), m_buyer1->ssnBox());
    layout->addWidget(m_buyer2);
    m_insurance = buildInsurance();
    layout->addWidget(m_insurance);
    m_nav = fuvModWizardPageLook::addNavigationRow(layout, this, QStringLiteral("&Close"));
    m_nav.cmdCancel->setObjectName(QStringLiteral("cmdClose"));
    setBackButton(m_nav.cmdBack);
    resize(720, 640);

    for (fuvFrmBuyerPanel* panel : {m_buyer1, m_buyer2})
        connect(panel, &fuvFrmBuyerPanel::nextIsDefault, m_nav.cmdNext, &QPushButton::setDefault);
    connect(m_buyer1, &fuvFrmBuyerPanel::searchRequested, this, [this] { searchCustomer(1); });
    connect(m_buyer2, &fuvFrmBuyerPanel::searchRequested, this, [this] { searchCustomer(2); });
    fuvModWizardPageLook::connectNavigation(m_nav, this, [this] { return contractWizard(); });
    connect(m_nav.cmdEditContract, &QPushButton::clicked, this, &fuvFrmSelectBuyer::editContract);

    // Until the controller hands over its contract the page works on an
    // empty one of its own.
    setContract(QSharedPointer<fuvClsContract>::create());
    fillCoverageList();
    m_expiration->setDate(QDate::currentDate());
    m_person = std::make_shared<qevClsPerson>();
    if (fuvModVersion::isSpanish())
        SetSpanish();
}

void fuvFrmSelectBuyer::setCustomerChooser(CustomerChooser chooser)
{
    m_chooser = std::move(chooser);
    for (fuvFrmBuyerPanel* panel : {m_buyer1, m_buyer2})
        panel->searchButton()->setVisible(bool(m_chooser));
}

void fuvFrmSelectBuyer::searchCustomer(int buyer)
{
    if (!m_chooser || !contract())
        return;
    const std::shared_ptr<qevClsPerson> chosen = m_chooser();
    if (!chosen)
        return;
    m_person = chosen;
    if (chosen->id() == -1)
        return;
    fuvClsChosenCustomer::copyInto(*chosen,
                                   buyer == 1 ? *contract()->Buyer1() : *contract()->Buyer2());
}

QSharedPointer<fuvClsPerson> fuvFrmSelectBuyer::Buyer1() const
{
    return contract() ? contract()->Buyer1() : nullptr;
}

void fuvFrmSelectBuyer::setBuyer1(QSharedPointer<fuvClsPerson> buyer)
{
    if (contract())
        contract()->setBuyer1(std::move(buyer));
}

QSharedPointer<fuvClsPerson> fuvFrmSelectBuyer::Buyer2() const
{
    return contract() ? contract()->Buyer2() : nullptr;
}

void fuvFrmSelectBuyer::setBuyer2(QSharedPointer<fuvClsPerson> buyer)
{
    if (contract())
        contract()->setBuyer2(std::move(buyer));
}

QSharedPointer<fuvClsInsurance> fuvFrmSelectBuyer::Insurance() const
{
    return contract() ? contract()->Insurance() : nullptr;
}

QFrame* fuvFrmSelectBuyer::buildInsurance()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraInsurance"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fuvModWizardPageLook::sectionHeader(frame, QStringLiteral("lblInsurance"),
                                                        QStringLiteral(" Insurance")),
                    0, 0, 1, 4);
    const auto label = [&](const QString& name, const QString& text, int row, int column) {
        auto* caption = new QLabel(text, frame);
        caption->setObjectName(name);
        grid->addWidget(caption, row, column);
    };
    const auto box = [&](const QString& name, int maxLength, int row, int column) {
        auto* edit = new QLineEdit(frame);
        edit->setObjectName(name);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        grid->addWidget(edit, row, column);
        return edit;
    };
    label(QStringLiteral("lblInsuranceCoverage"), QStringLiteral(" Coverage"), 1, 0);
    m_coverage = new QComboBox(frame);
    m_coverage->setObjectName(QStringLiteral("cboInsuranceCoverage"));
    m_coverage->setEditable(true);
    m_coverage->setInsertPolicy(QComboBox::NoInsert);
    fuvModControls::installComboTypeAhead(m_coverage);
    grid->addWidget(m_coverage, 1, 1);
    label(QStringLiteral("lblInsurancePolicyNumber"), QStringLiteral(" Policy Number"), 1, 2);
    m_policyNumber = box(QStringLiteral("txtInsurancePolicyNumber"), 15, 1, 3);
    label(QStringLiteral("lblInsuranceExpiration"), QStringLiteral(" Expiration"), 2, 0);
    m_expiration = new QDateEdit(frame);
    m_expiration->setObjectName(QStringLiteral("dtpInsuranceExpiration"));
    m_expiration->setCalendarPopup(true);
    // Month first, so the month part the picker opens on comes first.
    m_expiration->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    grid->addWidget(m_expiration, 2, 1);
    label(QStringLiteral("lblInsuranceCompany"), QStringLiteral(" Company"), 3, 0);
    m_company = box(QStringLiteral("txtInsuranceCompany"), 30, 3, 1);
    label(QStringLiteral("lblInsuranceCompanyPhone"), QStringLiteral(" Phone"), 3, 2);
    m_companyPhone = box(QStringLiteral("mskInsuranceCompanyPhone"), 0, 3, 3);
    fuvModControls::makeMaskedBox(m_companyPhone, QStringLiteral("(###) ###-####"));
    label(QStringLiteral("lblInsuranceAgent"), QStringLiteral(" Agent"), 4, 0);
    m_agent = box(QStringLiteral("txtInsuranceAgent"), 30, 4, 1);
    label(QStringLiteral("lblInsuranceAgentPhone"), QStringLiteral(" Phone"), 4, 2);
    m_agentPhone = box(QStringLiteral("mskInsuranceAgentPhone"), 0, 4, 3);
    fuvModControls::makeMaskedBox(m_agentPhone, QStringLiteral("(###) ###-####"));

    connect(m_coverage, &QComboBox::currentIndexChanged, this,
            &fuvFrmSelectBuyer::coverageSelected);
    for (QLineEdit* edit : {m_policyNumber, m_company, m_companyPhone, m_agent, m_agentPhone}) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { writeInsurance(edit, true); });
    }
    connect(m_expiration, &QDateEdit::editingFinished, this,
            [this] { writeInsurance(m_expiration, false); });
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_coverage, m_policyNumber, m_expiration, m_company,
                                         m_companyPhone, m_agent, m_agentPhone})
        control->installEventFilter(this);
    return frame;
}

bool fuvFrmSelectBuyer::eventFilter(QObject* watched, QEvent* event)
{
    const bool insurance = watched == m_coverage || watched == m_policyNumber ||
                           watched == m_expiration || watched == m_company ||
                           watched == m_companyPhone || watched == m_agent ||
                           watched == m_agentPhone;
    if (insurance && watched != m_coverage && watched != m_expiration &&
        event->type() == QEvent::FocusOut) {
        // Leaving a box writes it, also when nothing was typed: an empty
        // phone box stores its empty form.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            writeInsurance(watched, false);
    }
    if (watched == m_expiration && fuvModWizardPageLook::typeDateKey(watched, event))
        return true;
    if (insurance && event->type() == QEvent::FocusIn) {
        if (watched == m_coverage)
            unsetCursor();
        fuvModWizardPageLook::gotFocus(static_cast<QWidget*>(watched),
                                       static_cast<QFocusEvent*>(event)->reason());
    }
    if ((watched == m_companyPhone || watched == m_agentPhone) &&
        fuvModWizardPageLook::typeKeypadDigit(watched, event))
        return true;
    return fuvFrmWizardPageWindow<fuvClsContractWizPage>::eventFilter(watched, event);
}

void fuvFrmSelectBuyer::fillCoverageList()
{
    QString reason;
    if (!m_coverages.load(&reason))
        MessageBox::error(reason);
    const QSignalBlocker blocker(m_coverage);
    m_coverage->clear();
    m_coverage->addItem(QString());
    for (const auto& pair : CoverageList().NewEnum())
        m_coverage->addItem(pair->value().toString());
    m_coverage->setCurrentIndex(0);
    // Choosing the blank entry, as a click on it does: no coverage.
    coverageSelected();
}

fuvFrmSelectBuyer::~fuvFrmSelectBuyer()
{
    // Closing the window moves the focus, and a field left then would write
    // into the contract and redraw a page that is going away.
    QObject::disconnect(m_changeConnection);
    m_buyer1->setContract(nullptr);
    m_buyer2->setContract(nullptr);
}

void fuvFrmSelectBuyer::contractChanged()
{
    QObject::disconnect(m_changeConnection);
    if (contract().isNull())
        return;
    m_buyer1->setContract(contract());
    m_buyer2->setContract(contract());
    m_changeConnection = connect(contract().data(), &fuvClsContract::Change, this,
                                 &fuvFrmSelectBuyer::m_Contract_Change);
    m_Contract_Change();
}

void fuvFrmSelectBuyer::m_Contract_Change()
{
    if (m_updating || contract().isNull())
        return;
    m_buyer1->refresh();
    m_buyer2->refresh();
    showInsurance();
}

void fuvFrmSelectBuyer::lockBuyer1()
{
    m_buyer1->lockBuyer();
}

void fuvFrmSelectBuyer::unlockBuyer1()
{
    m_buyer1->unlockBuyer();
}

void fuvFrmSelectBuyer::lockBuyer2()
{
    m_buyer2->lockBuyer();
}

void fuvFrmSelectBuyer::unlockBuyer2()
{
    m_buyer2->unlockBuyer();
}

fuvClsCustomerLookup::Result fuvFrmSelectBuyer::lookupBySSN(const QString& ssn)
{
    return fuvClsCustomerLookup::lookupBySSN(ssn);
}

bool fuvFrmSelectBuyer::confirmEditCustomer(int buyer)
{
    return buyerPanel(buyer)->confirmEditCustomer();
}

void fuvFrmSelectBuyer::showCoverage()
{
    const qint32 key = contract()->Insurance()->Coverage()->key();
    int found = -1;
    for (const auto& pair : CoverageList().NewEnum())
        if (pair->key() == key)
            found = fuvModControls::findComboText(m_coverage, pair->value().toString());
    if (found >= 0 && found != m_coverage->currentIndex())
        m_coverage->setCurrentIndex(found);
}

void fuvFrmSelectBuyer::showInsurance()
{
    showCoverage();
    const QSharedPointer<fuvClsInsurance> insurance = contract()->Insurance();
    m_policyNumber->setText(insurance->PolicyNumber());
    m_expiration->setDate(insurance->Expiration());
    m_company->setText(insurance->Company()->Name());
    QString companyPhone = insurance->Company()->Phone()->Number();
    fuvModControls::setMaskedText(m_companyPhone, companyPhone);
    m_agent->setText(insurance->Agent()->Name());
    QString agentPhone = insurance->Agent()->Phone()->Number();
    fuvModControls::setMaskedText(m_agentPhone, agentPhone);
}

void fuvFrmSelectBuyer::coverageSelected()
{
    if (contract().isNull())
        return;
    m_updating = true;
    const int index = m_coverage->currentIndex();
    contract()->Insurance()->setCoverage(index <= 0 ? QSharedPointer<fuvClsDataPair>::create()
                                                    : CoverageList().DataPair(qint16(index)));
    m_updating = false;
}

void fuvFrmSelectBuyer::writeInsurance(QObject* control, bool quiet)
{
    if (contract().isNull())
        return;
    const bool was = m_updating;
    if (quiet)
        m_updating = true;
    const QSharedPointer<fuvClsInsurance> insurance = contract()->Insurance();
    if (control == m_policyNumber)
        insurance->setPolicyNumber(m_policyNumber->text());
    else if (control == m_company)
        insurance->Company()->setName(m_company->text());
    else if (control == m_agent)
        insurance->Agent()->setName(m_agent->text());
    else if (control == m_companyPhone)
        insurance->Company()->Phone()->setNumber(m_companyPhone->displayText());
    else if (control == m_agentPhone)
        insurance->Agent()->Phone()->setNumber(m_agentPhone->displayText());
    else if (control == m_expiration)
        insurance->setExpiration(m_expiration->date());
    m_updating = was;
}

void fuvFrmSelectBuyer::editContract()
{
    if (contractWizard())
        contractWizard()->setReadOnly(false);
    m_buyer1->showEditBox();
    m_buyer2->showEditBox();
}

void fuvFrmSelectBuyer::closeRequested(bool* cancel)
{
    contractWizard()->Finish(cancel);
}

void fuvFrmSelectBuyer::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_nav.cmdEditContract->setVisible(readOnly);
    m_buyer1->setReadOnly(readOnly);
    m_buyer2->setReadOnly(readOnly);
    m_insurance->setEnabled(!readOnly);
    for (QWidget* box : std::initializer_list<QWidget*>{m_coverage, m_policyNumber, m_company,
                                                        m_companyPhone, m_agent, m_agentPhone})
        fuvModWizardPageLook::showEditable(box, !readOnly);
}

void fuvFrmSelectBuyer::SetSpanish()
{
    m_lblBuyerDetails->setText(QStringLiteral("Por favor entre la informacion del Cliente"));
    m_buyer1->setSpanish();
    m_buyer2->setSpanish();
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("lblInsurance"), QStringLiteral("Seguro")},
        {QStringLiteral("lblInsuranceCoverage"), QStringLiteral("Cobertura")},
        {QStringLiteral("lblInsurancePolicyNumber"), QStringLiteral("Numero de Poliza")},
        {QStringLiteral("lblInsuranceExpiration"), QStringLiteral("Expiración")},
        {QStringLiteral("lblInsuranceCompany"), QStringLiteral("Compañía")},
        {QStringLiteral("lblInsuranceCompanyPhone"), QStringLiteral("Teléfono")},
        {QStringLiteral("lblInsuranceAgentPhone"), QStringLiteral("Teléfono")},
        {QStringLiteral("lblInsuranceAgent"), QStringLiteral("Agente")}};
    for (const auto& [name, caption] : captions)
        if (auto* label = findChild<QLabel*>(name))
            label->setText(caption);
    m_nav.cmdBack->setText(QStringLiteral("Regresar"));
    m_nav.cmdNext->setText(QStringLiteral("Siguiente"));
    m_nav.cmdCancel->setText(QStringLiteral("Cerrar"));
    m_nav.cmdEditContract->setText(QStringLiteral("Editar Contrato"));
}
