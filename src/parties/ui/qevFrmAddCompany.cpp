#include "parties/ui/qevFrmAddCompany.h"

#include "common/RaisedError.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "parties/CompanyEntry.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

qevFrmAddCompany::qevFrmAddCompany(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("qevFrmAddCompany"));
    setWindowTitle(QStringLiteral("Add Company"));
    build();
    modMainForm::installBusyCloseGuard(this);
    m_companies = std::make_unique<qevClsCompanyList>();
    m_companies->fillcompanyList();
    ComboBoxSink names(m_cboCompany);
    m_companies->fillCombo(names);
    m_cboCompany->setCurrentIndex(-1);
    connect(m_cboCompany, &QComboBox::activated, this, &qevFrmAddCompany::companyPicked);
    m_cboCompany->installEventFilter(this);
    // Entering a list opens it; entering a masked box selects its text.
    for (QComboBox* list : {m_cboCompany, m_cboCompanyState})
        fuvModControls::installDropDownOnFocus(list);
    for (QLineEdit* box : {m_mskCompanyZip, m_mskCompanyPhone, m_mskCompanyFax})
        box->installEventFilter(this);
}

bool qevFrmAddCompany::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the list completes a typed name and loads that company.
    // Its own list opening is no leaving.
    if (watched == m_cboCompany && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        const int before = m_cboCompany->currentIndex();
        Module1::autoCompleteCombo(m_cboCompany, m_cboCompany->currentText(), true);
        const int picked = m_cboCompany->currentIndex();
        if (picked >= 0 && picked != before)
            companyPicked(picked);
    } else if (event->type() == QEvent::FocusIn &&
               (watched == m_mskCompanyZip || watched == m_mskCompanyPhone ||
                watched == m_mskCompanyFax)) {
        // After the box has placed its caret for the focus.
        auto* box = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, box, [box] { fuvModControls::selectAllText(box); });
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmAddCompany::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel key: a stray Escape keeps what was typed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

qevFrmAddCompany::~qevFrmAddCompany() = default;

void qevFrmAddCompany::build()
{
    using PartyBoxes::line;
    m_fmeCompany = new QGroupBox(QStringLiteral("Company Information"), this);
    m_fmeCompany->setObjectName(QStringLiteral("fmeCompany"));
    auto* form = new QFormLayout(m_fmeCompany);
    m_txtCompanyName = line(QStringLiteral("txtCompanyName"), m_fmeCompany);
    m_txtCompanyStreet1 = line(QStringLiteral("txtCompanyStreet1"), m_fmeCompany);
    m_txtCompanyStreet2 = line(QStringLiteral("txtCompanyStreet2"), m_fmeCompany);
    m_txtCompanyCity = line(QStringLiteral("txtCompanyCity"), m_fmeCompany);
    // Left as typed: the company's own checks judge the code.
    m_cboCompanyState = PartyBoxes::states(QStringLiteral("cboCompanyState"), m_fmeCompany,
                                           PartyBoxes::StateLeaving::KeepTyped);
    m_mskCompanyZip =
        PartyBoxes::masked(QStringLiteral("mskCompanyZip"), PartyBoxes::zipMask, m_fmeCompany);
    m_mskCompanyPhone =
        PartyBoxes::masked(QStringLiteral("mskCompanyPhone"), PartyBoxes::phoneMask, m_fmeCompany);
    m_mskCompanyFax =
        PartyBoxes::masked(QStringLiteral("mskCompanyFax"), PartyBoxes::phoneMask, m_fmeCompany);
    m_chkUseExistingCompany = new QCheckBox(QStringLiteral("Use Existing company"), m_fmeCompany);
    m_chkUseExistingCompany->setObjectName(QStringLiteral("chkUseExistingCompany"));
    m_cboCompany = new QComboBox(m_fmeCompany);
    m_cboCompany->setObjectName(QStringLiteral("cboCompany"));
    m_cboCompany->setEditable(true);
    // A typed name is looked up, never added to the list of stored companies.
    m_cboCompany->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(QStringLiteral("Name"), m_txtCompanyName);
    form->addRow(QStringLiteral("Street Address"), m_txtCompanyStreet1);
    form->addRow(QString(), m_txtCompanyStreet2);
    form->addRow(QStringLiteral("City"), m_txtCompanyCity);
    form->addRow(QStringLiteral("State"), m_cboCompanyState);
    form->addRow(QStringLiteral("Zip Code"), m_mskCompanyZip);
    form->addRow(QStringLiteral("Phone Number"), m_mskCompanyPhone);
    form->addRow(QStringLiteral("Fax"), m_mskCompanyFax);
    form->addRow(m_chkUseExistingCompany, m_cboCompany);

    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &qevFrmAddCompany::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &qevFrmAddCompany::cancelClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fmeCompany);
    layout->addLayout(buttons);
    buildHidden();
}

void qevFrmAddCompany::buildHidden()
{
    m_numUser = new fuvCtlNumberBox(this);
    m_numUser->setObjectName(QStringLiteral("numUser"));
    // Any employee id fits, and the -1 of nobody.
    m_numUser->setMin(std::numeric_limits<qint32>::min());
    m_numUser->setMax(std::numeric_limits<qint32>::max());
    m_numUser->hide();
    m_txtNAmeToUSe = new QLineEdit(this);
    m_txtNAmeToUSe->setObjectName(QStringLiteral("txtNAmeToUSe"));
    m_txtNAmeToUSe->hide();
    m_numCompanyID = new fuvCtlNumberBox(this);
    m_numCompanyID->setObjectName(QStringLiteral("numCompanyID"));
    m_numCompanyID->setMin(-1);
    m_numCompanyID->setMax(9999999);
    m_numCompanyID->setValue(-1);
    m_numCompanyID->hide();
    m_fmeCompanyType = new QGroupBox(QStringLiteral("CompanyType"), this);
    m_fmeCompanyType->setObjectName(QStringLiteral("fmeCompanyType"));
    m_fmeCompanyType->hide();
    const auto role = [this](const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), m_fmeCompanyType);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    m_chkInvestor = role("chkInvestor", "Investor");
    m_chkBank = role("chkBank", "Bank");
    m_chkTransferCompany = role("chkTransferCompany", "Transfer company");
    m_chkRepairman = role("chkRepairman", "Repairman");
    m_chkInsuranceCo = role("chkInsuranceCo", "InsuranceCo");
    m_chkPayee = role("chkPayee", "Payee");
    m_chkAuction = role("chkAuction", "Auction");
    m_chkDealer = role("chkDealer", "Dealer");
}

QCheckBox* qevFrmAddCompany::roleBox(CompanyRole role) const
{
    switch (role) {
    case CompanyRole::Auction:
        return m_chkAuction;
    case CompanyRole::Dealer:
        return m_chkDealer;
    case CompanyRole::Payee:
        return m_chkPayee;
    case CompanyRole::Investor:
        return m_chkInvestor;
    case CompanyRole::Repairman:
        return m_chkRepairman;
    case CompanyRole::Bank:
        return m_chkBank;
    case CompanyRole::TransferCompany:
        return m_chkTransferCompany;
    case CompanyRole::InsuranceCo:
        return m_chkInsuranceCo;
    case CompanyRole::None:
        break;
    }
    return nullptr;
}

QList<CompanyRole> qevFrmAddCompany::tickedRoles() const
{
    QList<CompanyRole> roles;
    for (CompanyRole role :
         {CompanyRole::Auction, CompanyRole::Dealer, CompanyRole::Payee, CompanyRole::Investor,
          CompanyRole::Repairman, CompanyRole::Bank, CompanyRole::TransferCompany,
          CompanyRole::InsuranceCo})
        if (roleBox(role)->isChecked())
            roles.append(role);
    return roles;
}

void qevFrmAddCompany::renameCompany(const QString& roleCode)
{
    if (roleCode.isEmpty())
        return;
    m_fmeCompany->setTitle(roleCode + QStringLiteral(" Information"));
    setWindowTitle(QStringLiteral("Add ") + roleCode);
}

void qevFrmAddCompany::clearFields()
{
    m_txtCompanyCity->clear();
    m_txtCompanyName->clear();
    m_txtCompanyStreet1->clear();
    Module1::findListItem(m_cboCompanyState, QStringLiteral("TX"), false, false);
    for (QLineEdit* box : {m_mskCompanyFax, m_mskCompanyPhone, m_mskCompanyZip})
        PartyBoxes::empty(box);
    m_numCompanyID->setValue(-1);
}

std::shared_ptr<qevClsCompany> qevFrmAddCompany::listedCompany(const QString& name) const
{
    try {
        return m_companies->item(name);
    } catch (const RaisedError& failure) {
        // The list refuses a name it does not hold: nothing is picked.
        if (failure.number() != RaisedError::InvalidArgument)
            throw;
        return nullptr;
    }
}

void qevFrmAddCompany::companyPicked(int index)
{
    if (index < 0)
        return;
    const auto company = listedCompany(m_cboCompany->itemText(index));
    if (!company)
        return;
    clearFields();
    m_chkUseExistingCompany->setChecked(true);
    m_txtCompanyCity->setText(company->address()->City());
    m_txtCompanyName->setText(company->companyName);
    m_txtCompanyStreet1->setText(company->address()->Street());
    const int state = m_cboCompanyState->findText(company->address()->State());
    if (state >= 0)
        m_cboCompanyState->setCurrentIndex(state);
    PartyBoxes::fill(m_mskCompanyFax, company->Fax()->Number());
    PartyBoxes::fill(m_mskCompanyPhone, company->PhoneNumber()->Number());
    PartyBoxes::fill(m_mskCompanyZip, company->address()->zip());
    m_numCompanyID->setValue(company->companyid);
}

void qevFrmAddCompany::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    CompanyEntry entry;
    entry.companyId = qint32(std::lround(m_numCompanyID->value()));
    entry.name = m_txtCompanyName->text();
    entry.street1 = m_txtCompanyStreet1->text();
    entry.street2 = m_txtCompanyStreet2->text();
    entry.city = m_txtCompanyCity->text();
    entry.state = m_cboCompanyState->currentText();
    entry.zip = m_mskCompanyZip->displayText();
    entry.phone = m_mskCompanyPhone->displayText();
    entry.fax = m_mskCompanyFax->displayText();
    entry.roleCode = m_txtNAmeToUSe->text();
    entry.roles = tickedRoles();
    entry.useExisting = m_chkUseExistingCompany->isChecked();
    // The checks and the question come first; the window is busy from the
    // store until its result has been told.
    std::shared_ptr<qevClsCompany> company = entry.prepare();
    if (!company)
        return;
    WindowBusySpan busy(this);
    std::shared_ptr<qevClsCompany> saved = entry.store(m_client, qint32(std::lround(m_numUser->value())), std::move(company));
    busy.end();
    if (!saved)
        return;
    m_saved = std::move(saved);
    accept();
}

void qevFrmAddCompany::cancelClicked()
{
    if (modMainForm::isBusy(this))
        return;
    reject();
}
