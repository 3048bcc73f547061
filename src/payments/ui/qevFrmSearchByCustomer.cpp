#include "payments/ui/qevFrmSearchByCustomer.h"

#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

qevFrmSearchByCustomer::qevFrmSearchByCustomer(PaymentDeskNavigator& navigator, qint32 user,
                                               QWidget* parent)
    : QDialog(parent), m_navigator(navigator), m_person(std::make_shared<qevClsPerson>()),
      m_personList(std::make_shared<qevClsPersonList>()), m_deal(std::make_shared<qevClsDeal>())
{
    using DeskControls::named;
    setObjectName(QStringLiteral("qevFrmSearchByCustomer"));
    setWindowTitle(QStringLiteral("Customer Search"));

    auto* names = new QGridLayout;
    names->addWidget(named(new QLabel(QStringLiteral("Please enter the customer's name"), this),
                           "txtEnterCustName"),
                     0, 0, 1, 2);
    m_txtFirstname = named(new QLineEdit(this), "txtFirstname");
    m_txtLastName = named(new QLineEdit(this), "txtLastName");
    names->addWidget(named(new QLabel(QStringLiteral("First Name"), this), "lblFirstName"), 1, 0);
    names->addWidget(m_txtFirstname, 1, 1);
    names->addWidget(named(new QLabel(QStringLiteral("Last Name"), this), "lblLastName"), 2, 0);
    names->addWidget(m_txtLastName, 2, 1);
    m_optBuyerPerson =
        named(new QRadioButton(QStringLiteral("Customer is a person"), this), "optBuyerPerson");
    m_optBuyerCompany =
        named(new QRadioButton(QStringLiteral("Customer is a company"), this), "optBuyerCompany");
    m_optBuyerPerson->setChecked(true);
    names->addWidget(m_optBuyerPerson, 3, 0);
    names->addWidget(m_optBuyerCompany, 3, 1);

    m_fmeCompany = named(new QGroupBox(QStringLiteral("Company"), this), "fmeCompany");
    auto* company = new QHBoxLayout(m_fmeCompany);
    m_txtCompanyName = named(new QLineEdit(m_fmeCompany), "txtCompanyName");
    auto* cmdGetCompany =
        named(new QPushButton(QStringLiteral("Get Company"), m_fmeCompany), "cmdGetCompany");
    cmdGetCompany->setAutoDefault(false);
    company->addWidget(
        named(new QLabel(QStringLiteral("Company Name"), m_fmeCompany), "lblCompanyName"));
    company->addWidget(m_txtCompanyName);
    company->addWidget(cmdGetCompany);
    m_fmeCompany->hide();

    m_fmePaymentType = named(new QGroupBox(QStringLiteral("Payment On"), this), "fmePaymentType");
    auto* kinds = new QHBoxLayout(m_fmePaymentType);
    m_optNote = named(new QRadioButton(QStringLiteral("Note"), m_fmePaymentType), "optNote");
    m_optOther = named(new QRadioButton(QStringLiteral("Other"), m_fmePaymentType), "optOther");
    m_optDeposit =
        named(new QRadioButton(QStringLiteral("Deposit"), m_fmePaymentType), "optDeposit");
    m_optRefund = named(new QRadioButton(QStringLiteral("Refund"), m_fmePaymentType), "optRefund");
    m_optNote->setChecked(true);
    for (QRadioButton* kind : {m_optNote, m_optOther, m_optDeposit, m_optRefund}) {
        kinds->addWidget(kind);
        // Chosen by mouse, keys or code alike.
        connect(kind, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                kindChosen();
        });
    }
    // The window is always opened to make a payment; the frame stays hidden.
    auto* fmeAction = named(new QGroupBox(QStringLiteral("Action"), this), "fmeAction");
    m_optMakePayment =
        named(new QRadioButton(QStringLiteral("Make Payment"), fmeAction), "optMakePayment");
    m_optMakePayment->setChecked(true);
    (new QHBoxLayout(fmeAction))->addWidget(m_optMakePayment);
    fmeAction->hide();

    m_numUser = DeskControls::hiddenUserNumber(user, this);

    m_cmdSearchByCar =
        named(new QPushButton(QStringLiteral("&Search By Vehicle"), this), "cmdSearchByCar");
    m_cmdSearchByCar->setAutoDefault(false);
    m_cmdSearch = named(new QPushButton(QStringLiteral("OK"), this), "cmdSearch");
    m_cmdSearch->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSearchByCar);
    buttons->addStretch();
    buttons->addWidget(m_cmdSearch);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(names);
    outer->addWidget(m_fmeCompany);
    outer->addWidget(m_fmePaymentType);
    outer->addWidget(fmeAction);
    outer->addLayout(buttons);

    for (QRadioButton* type : {m_optBuyerPerson, m_optBuyerCompany})
        connect(type, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                customerTypeChosen();
        });
    connect(cmdGetCompany, &QPushButton::clicked, this, &qevFrmSearchByCustomer::getCompany);
    connect(m_cmdSearchByCar, &QPushButton::clicked, this, &qevFrmSearchByCustomer::searchByCar);
    connect(m_cmdSearch, &QPushButton::clicked, this, &qevFrmSearchByCustomer::cmdSearchClick);
    if (LanguageSwitch::isSpanish())
        setSpanishCaptions();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmSearchByCustomer::~qevFrmSearchByCustomer() = default;

bool qevFrmSearchByCustomer::disabled() const
{
    return modMainForm::isBusy(this);
}

qint32 qevFrmSearchByCustomer::user() const
{
    return DeskControls::userNumberIn(*m_numUser);
}

void qevFrmSearchByCustomer::setSpanishCaptions()
{
    setWindowTitle(QStringLiteral("Busqueda de Cliente"));
    findChild<QLabel*>(QStringLiteral("lblFirstName"))->setText(QStringLiteral("Nombre"));
    findChild<QLabel*>(QStringLiteral("lblLastName"))->setText(QStringLiteral("Apellido"));
    m_cmdSearchByCar->setText(QStringLiteral("Busqueda por Vehiculo"));
    m_cmdSearchByCar->setFixedWidth(1800 / 15);
    findChild<QLabel*>(QStringLiteral("txtEnterCustName"))
        ->setText(QStringLiteral("Por Favor entre el nombre del Cliente"));
    m_optBuyerPerson->setText(QStringLiteral("El Cliente Persona"));
    m_optBuyerCompany->setText(QStringLiteral("El Cliente Compañía"));
    m_fmePaymentType->setTitle(QStringLiteral("Pagado en"));
    m_optNote->setText(QStringLiteral("Nota"));
    m_optOther->setText(QStringLiteral("Otro"));
    m_optDeposit->setText(QStringLiteral("Deposito"));
    m_optRefund->setText(QStringLiteral("Reembolso"));
}

void qevFrmSearchByCustomer::kindChosen()
{
    m_cmdSearchByCar->setVisible(m_optNote->isChecked());
}

void qevFrmSearchByCustomer::customerTypeChosen()
{
    m_fmeCompany->setVisible(m_optBuyerCompany->isChecked());
    if (m_optBuyerCompany->isChecked())
        m_txtCompanyName->setFocus();
    else
        m_txtFirstname->setFocus();
}

bool qevFrmSearchByCustomer::searchPersons(const QString& noneMessage)
{
    try {
        m_personList->fillPersonList();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    if (m_personList->Count() == 0) {
        MessageBox::error(noneMessage);
        return false;
    }
    if (m_personList->Count() == 1) {
        m_person = m_personList->item(1);
        return true;
    }
    if (auto chosen = m_navigator.chooseListedCustomer(this, user(), m_personList))
        m_person = std::move(chosen);
    return true;
}

void qevFrmSearchByCustomer::getCompany()
{
    m_personList->setCompanyName(m_txtCompanyName->text());
    m_person = std::make_shared<qevClsPerson>();
    if (!searchPersons(QStringLiteral("No Customer found with company name: ") +
                       m_txtCompanyName->text()))
        return;
    // The name of a company picked among several replaces the typed text.
    if (m_personList->Count() > 1 && m_person->id() != -1)
        m_txtCompanyName->setText(m_person->companyName());
}

void qevFrmSearchByCustomer::searchByCar()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    m_deal = std::make_shared<qevClsDeal>();
    auto picked = m_navigator.findNoteDeal(this, user());
    modMainForm::endBusy(this);
    if (!picked || picked->stocknum() == -1)
        return;
    m_deal = std::move(picked);
    auto buyer = std::make_shared<qevClsPerson>();
    try {
        buyer->fromStock(m_deal->stocknum(), 1);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    m_person = buyer;
    cmdSearchClick();
}

void qevFrmSearchByCustomer::cmdSearchClick()
{
    if (modMainForm::isBusy(this))
        return;
    m_navigator.loadReceivePayment(this, user());
    if (m_optDeposit->isChecked() || m_optOther->isChecked() || m_optRefund->isChecked()) {
        modMainForm::beginBusy(this);
        if (m_optDeposit->isChecked()) {
            m_navigator.receiveDeposit(this, user());
        } else if (m_optOther->isChecked()) {
            m_navigator.receiveOtherPayment(this, user());
        } else {
            m_navigator.unloadReceivePayment();
            m_navigator.recordRefund(this, user());
        }
        modMainForm::endBusy(this);
        accept();
        return;
    }
    m_personList->clearProperties();
    if (m_optBuyerPerson->isChecked() && m_person->SSN().isEmpty()) {
        m_personList->setLastName(m_txtLastName->text());
        m_personList->setFirstName(m_txtFirstname->text());
        m_personList->setOpenDealOnly(true);
        m_personList->setClientInfoOnly(false);
        if (!searchPersons(QStringLiteral("No Person Found with name: ") + m_txtFirstname->text() +
                           QLatin1Char(' ') + m_txtLastName->text()))
            return;
    } else if (m_optBuyerCompany->isChecked() && m_person->companyName().isEmpty()) {
        m_personList->setCompanyName(m_txtCompanyName->text());
        if (!searchPersons(QStringLiteral("No Customer found with company name: ") +
                           m_txtCompanyName->text()))
            return;
    }
    if (m_person->companyName().isEmpty() && m_person->SSN().isEmpty()) {
        m_navigator.unloadReceivePayment();
        return;
    }
    if (!m_optMakePayment->isChecked())
        return;
    modMainForm::beginBusy(this);
    m_navigator.receiveNotePayment(this, user(), m_person, m_deal);
    modMainForm::endBusy(this);
    accept();
}
