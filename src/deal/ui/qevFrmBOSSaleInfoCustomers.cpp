#include "common/qevClsErrorMsgs.h"
#include "common/qevClsLong.h"
#include "common/qevClsLongList.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "deal/CashSaleEntry.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmBOSSaleInfoCustomerTab.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace qevFrmBOSSaleInfoCustomers {

const QString emptySsn = QStringLiteral("___-__-____");
const QString emptyPhone = QStringLiteral("(___) ___-____");

QLineEdit* masked(QWidget* parent, const char* name, const QString& mask)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setInputMask(mask);
    return box;
}

// Puts a stored value into a masked box; a value of another form is left
// out, the other fields are still filled.
void putMasked(QLineEdit* box, const QString& value)
{
    const QString before = box->displayText();
    box->setText(value);
    if (!value.isEmpty() && !box->hasAcceptableInput())
        box->setText(before);
}

// Runs a rule on every key pressed in a box; the rule says whether it has
// taken the key.
class KeyRule : public QObject {
public:
    using Rule = std::function<bool(QKeyEvent*)>;
    KeyRule(QWidget* box, Rule rule) : QObject(box), m_rule(std::move(rule))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && m_rule(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Rule m_rule;
};

} // namespace qevFrmBOSSaleInfoCustomers

void qevFrmBOSSaleInfo::watchVinKeys()
{
    // A VIN has no I and no O: they are read as the digits they look like.
    new qevFrmBOSSaleInfoCustomers::KeyRule(m_txtVin, [this](QKeyEvent* key) {
        const QString typed = key->text();
        if (typed.size() != 1 || !QStringLiteral("iIoO").contains(typed))
            return false;
        if (!m_txtVin->isReadOnly())
            m_txtVin->insert(typed.compare(QStringLiteral("i"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("1")
                                 : QStringLiteral("0"));
        return true;
    });
}

void qevFrmBOSSaleInfo::CustomerTab::lock(bool locked) const
{
    for (QLineEdit* box : {txtBuyer1Street1, txtCustomerCompanyName, txtBuyerCity,
                           txtBuyerFirstName, txtBuyerLastName, txtBuyerStreet2})
        box->setReadOnly(locked);
    calDateOfBirth->setEnabled(!locked);
    for (QWidget* box :
         std::initializer_list<QWidget*>{mskBuyerDL, mskHomePhone, mskOtherPhone, mskPhone,
                                         mskWorkPhone, mskFax, mskBuyerSSN, cmdSearch})
        box->setEnabled(!locked);
}

void qevFrmBOSSaleInfo::CustomerTab::setSpanish() const
{
    setLabelTexts(page, {{"Label2", u"Nombre de Compañía"},
                         {"Label8", u"No. Seguro Social"},
                         {"lblFirstName", u"Nombre"},
                         {"lblLastName", u"Apellido"},
                         {"lblStreet", u"Calle"},
                         {"Label3", u"Ciudad"},
                         {"Label4", u"Estado"},
                         {"lblDateOfBirth", u"Fecha de Nacimiento"},
                         {"lblBuyerDL", u"Licencia de Manejo"},
                         {"lblHomePhone", u"Tel. Casa (Contactar)"},
                         {"lblWorkPhone", u"Tel. Trabajo (Tel. Alternativo)"},
                         {"Label1", u"Telefono"},
                         {"lblOtherPhone", u"Otra (Contacto Alternativo)"}});
    cmdSearch->setText(QStringLiteral("Buscar"));
    cmdReset->setText(QStringLiteral("Reiniciar"));
    chkEditCompName->setText(QStringLiteral("Editar Nombre de Compañía"));
    chkEditSSN->setText(QStringLiteral("Editar SSN"));
}

QWidget* qevFrmBOSSaleInfo::buildCustomerPage(int tab)
{
    using namespace qevFrmBOSSaleInfoCustomers;
    m_tabs[tab] = std::make_unique<CustomerTab>();
    CustomerTab& t = *m_tabs[tab];
    auto* page = named(new QWidget(m_SSTab1), tab == 0 ? "fmeBuyer1_2" : "fmeBuyer1_1");
    t.page = page;
    auto* grid = new QGridLayout(page);
    t.txtCustomerCompanyName = named(new QLineEdit(page), "txtCustomerCompanyName");
    t.mskBuyerSSN = masked(page, "mskBuyerSSN", QStringLiteral("999-99-9999;_"));
    t.txtBuyerFirstName = named(new QLineEdit(page), "txtBuyerFirstName");
    t.txtBuyerLastName = named(new QLineEdit(page), "txtBuyerLastName");
    t.txtBuyer1Street1 = named(new QLineEdit(page), "txtBuyer1Street1");
    t.txtBuyerStreet2 = named(new QLineEdit(page), "txtBuyerStreet2");
    t.txtBuyerCity = named(new QLineEdit(page), "txtBuyerCity");
    t.cboBuyerState = named(new QComboBox(page), "cboBuyerState");
    EditablePickList::makeEditable(t.cboBuyerState);
    {
        ComboBoxSink states(t.cboBuyerState);
        qevClsAddress::fillComboWithStates(states);
    }
    t.mskBuyerZip = masked(page, "mskBuyerZip", QStringLiteral("99999;_"));
    t.calDateOfBirth = named(new QDateEdit(QDate(1900, 1, 1), page), "calDateOfBirth");
    t.calDateOfBirth->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    // A licence number has letters as well as digits: no mask, the length
    // the customer record keeps.
    t.mskBuyerDL = named(new QLineEdit(page), "mskBuyerDL");
    t.mskBuyerDL->setMaxLength(20);
    t.mskHomePhone = masked(page, "mskHomePhone", QStringLiteral("(999) 999-9999;_"));
    t.mskWorkPhone = masked(page, "mskWorkPhone", QStringLiteral("(999) 999-9999;_"));
    t.mskPhone = masked(page, "mskPhone", QStringLiteral("(999) 999-9999;_"));
    t.mskOtherPhone = masked(page, "mskOtherPhone", QStringLiteral("(999) 999-9999;_"));
    t.mskFax = masked(page, "mskFax", QStringLiteral("(999) 999-9999;_"));
    t.chkEditSSN = named(new QCheckBox(QStringLiteral("Edit SSN"), page), "chkEditSSN");
    t.chkEditCompName =
        named(new QCheckBox(QStringLiteral("Edit Company Name"), page), "chkEditCompName");
    t.cmdSearch = named(new QPushButton(QStringLiteral("Search"), page), "cmdSearch");
    t.cmdReset = named(new QPushButton(QStringLiteral("Reset"), page), "cmdReset");
    int row = 0;
    const auto addRow = [&](const char* label, const QString& caption, QWidget* field,
                            int column = 0) {
        grid->addWidget(named(new QLabel(caption, page), label), row, column);
        grid->addWidget(field, row, column + 1);
    };
    addRow("Label2", QStringLiteral("Company Name"), t.txtCustomerCompanyName);
    grid->addWidget(t.chkEditCompName, row++, 2);
    addRow("Label8", QStringLiteral("Social Security Number"), t.mskBuyerSSN);
    grid->addWidget(t.chkEditSSN, row++, 2);
    addRow("lblFirstName", QStringLiteral("First Name"), t.txtBuyerFirstName);
    addRow("lblLastName", QStringLiteral("Last Name"), t.txtBuyerLastName, 2);
    ++row;
    addRow("lblStreet", QStringLiteral("Street"), t.txtBuyer1Street1);
    grid->addWidget(t.txtBuyerStreet2, row++, 2, 1, 2);
    addRow("Label3", QStringLiteral("City"), t.txtBuyerCity);
    addRow("Label4", QStringLiteral("State"), t.cboBuyerState, 2);
    ++row;
    addRow("lblZip", QStringLiteral("Zip"), t.mskBuyerZip);
    addRow("lblDateOfBirth", QStringLiteral("Date of Birth"), t.calDateOfBirth, 2);
    ++row;
    addRow("lblBuyerDL", QStringLiteral("Drivers License"), t.mskBuyerDL);
    addRow("lblHomePhone", QStringLiteral("Home Phone (Contact)"), t.mskHomePhone, 2);
    ++row;
    addRow("lblWorkPhone", QStringLiteral("Work Phone (Alt Phone)"), t.mskWorkPhone);
    addRow("Label1", QStringLiteral("Phone (Phone)"), t.mskPhone, 2);
    ++row;
    addRow("lblOtherPhone", QStringLiteral("Other Phone (Alt Contact)"), t.mskOtherPhone);
    addRow("lblFax", QStringLiteral("Fax"), t.mskFax, 2);
    ++row;
    grid->addWidget(t.cmdSearch, row, 1);
    grid->addWidget(t.cmdReset, row++, 3);
    if (tab == 0) {
        m_chkSoldThroughAuction = named(new QCheckBox(QStringLiteral("Sold Through Auction"), page),
                                        "chkSoldThroughAuction");
        m_cmdChooseAuction =
            named(new QPushButton(QStringLiteral("Get Auction"), page), "cmdChooseAuction");
        m_txtAuction = named(new QLineEdit(page), "txtAuction");
        m_txtAuction->setReadOnly(true);
        grid->addWidget(m_chkSoldThroughAuction, row, 0);
        grid->addWidget(m_txtAuction, row, 1, 1, 2);
        grid->addWidget(m_cmdChooseAuction, row++, 3);
        connect(m_chkSoldThroughAuction, &QCheckBox::clicked, this,
                &qevFrmBOSSaleInfo::auctionClicked);
        connect(m_cmdChooseAuction, &QPushButton::clicked, this, &qevFrmBOSSaleInfo::chooseAuction);
        connect(m_txtAuction, &QLineEdit::textChanged, this,
                &qevFrmBOSSaleInfo::auctionTextChanged);
    } else {
        m_chkOnTitle = named(new QCheckBox(QStringLiteral("On Title"), page), "chkOnTitle");
        grid->addWidget(m_chkOnTitle, row++, 0);
    }
    grid->setRowStretch(row, 1);
    clearCustomer(tab, true, true);
    connect(t.cmdSearch, &QPushButton::clicked, this, [this, tab] { searchCustomer(tab); });
    connect(t.cmdReset, &QPushButton::clicked, this, [this, tab] { resetCustomer(tab); });
    connect(t.mskBuyerSSN, &QLineEdit::textEdited, this, [this, tab] { ssnChanged(tab); });
    // Erasing (Delete, Backspace) must not be typed back by the completion.
    new KeyRule(t.txtCustomerCompanyName, [this, tab](QKeyEvent* key) {
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace ||
            key->text() == QChar(16))
            setTabFlag(*m_keepCompanyText, tab, true);
        return false;
    });
    connect(t.txtCustomerCompanyName, &QLineEdit::textEdited, this,
            [this, tab] { companyChanged(tab); });
    return page;
}

void qevFrmBOSSaleInfo::clearCustomer(int tab, bool clearSsn, bool clearCompany)
{
    using namespace qevFrmBOSSaleInfoCustomers;
    CustomerTab& t = *m_tabs[tab];
    t.txtBuyer1Street1->clear();
    t.txtBuyerCity->clear();
    t.mskBuyerDL->setText(QStringLiteral("00000000"));
    for (QLineEdit* phone : {t.mskHomePhone, t.mskOtherPhone, t.mskWorkPhone})
        phone->clear();
    t.mskBuyerZip->setText(QStringLiteral("00000"));
    t.cboBuyerState->setCurrentText(QStringLiteral("TX"));
    t.calDateOfBirth->setDate(QDate(1900, 1, 1));
    const bool wasLoading = m_loadingCustomer;
    m_loadingCustomer = true;
    if (clearSsn)
        t.mskBuyerSSN->clear();
    if (clearCompany)
        t.txtCustomerCompanyName->clear();
    t.mskPhone->clear();
    t.mskFax->clear();
    t.txtBuyerFirstName->clear();
    t.txtBuyerLastName->clear();
    m_loadingCustomer = wasLoading;
    setTabFlag(*m_keepCompanyText, tab, false);
    setTabFlag(*m_filledFromSelection, tab, false);
}

void qevFrmBOSSaleInfo::showCustomer(int tab)
{
    using namespace qevFrmBOSSaleInfoCustomers;
    CustomerTab& t = *m_tabs[tab];
    const std::shared_ptr<qevClsPerson>& person = customer(tab);
    if (!person)
        return;
    const bool wasLoading = m_loadingCustomer;
    m_loadingCustomer = true;
    t.txtBuyer1Street1->setText(person->address()->Street());
    t.txtBuyerCity->setText(person->address()->City());
    t.txtBuyerFirstName->setText(person->FirstName());
    t.txtBuyerLastName->setText(person->LastName());
    if (!tabFlag(*m_keepCompanyText, tab))
        t.txtCustomerCompanyName->setText(person->companyName());
    setTabFlag(*m_keepCompanyText, tab, false);
    putMasked(t.mskBuyerSSN, person->SSN());
    putMasked(t.mskBuyerDL, person->DriversLicense());
    putMasked(t.mskHomePhone, person->HomePhone()->Number());
    putMasked(t.mskOtherPhone, person->OtherPhone()->Number());
    putMasked(t.mskWorkPhone, person->WorkPhone()->Number());
    putMasked(t.mskBuyerZip, person->address()->zip());
    // An editable box takes any text, the empty one too: a customer stored
    // without a state must not keep the state of the one shown before.
    t.cboBuyerState->setCurrentText(person->address()->State());
    if (person->BirthDate().isValid())
        t.calDateOfBirth->setDate(person->BirthDate());
    putMasked(t.mskFax, person->Fax()->Number());
    putMasked(t.mskPhone, person->Phone()->Number());
    m_loadingCustomer = wasLoading;
    setTabFlag(*m_filledFromSelection, tab, true);
    if (person->id() != -1) {
        t.chkEditCompName->setChecked(true);
        t.chkEditSSN->setChecked(true);
    }
}

void qevFrmBOSSaleInfo::resetCustomer(int tab)
{
    clearCustomer(tab, true, true);
}

void qevFrmBOSSaleInfo::searchCustomer(int tab)
{
    if (modMainForm::isBusy(this))
        return;
    CustomerTab& t = *m_tabs[tab];
    customer(tab).reset();
    auto persons = std::make_shared<qevClsPersonList>();
    persons->setLastName(t.txtBuyerLastName->text());
    persons->setFirstName(t.txtBuyerFirstName->text());
    persons->setCompanyName(t.txtCustomerCompanyName->text());
    try {
        persons->fillPersonList();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    if (persons->Count() == 0) {
        MessageBox::show(CashSaleEntry::noCustomerFoundMessage(t.txtCustomerCompanyName->text(),
                                                               t.txtBuyerFirstName->text(),
                                                               t.txtBuyerLastName->text()),
                         QString());
        clearCustomer(tab, true, true);
        return;
    }
    if (persons->Count() == 1) {
        customer(tab) = persons->item(1);
    } else if (m_services.chooseCustomer) {
        // The results window hands its pick to receivePerson; a chooser may
        // also answer with it.
        if (auto chosen = m_services.chooseCustomer(this, persons,
                                                    tab == 0 ? customerAction1 : customerAction2))
            customer(tab) = std::move(chosen);
    }
    // Filled under the loading guard: "Second Buyer Present" stays as it was.
    m_loadingCustomer = true;
    if (customer(tab))
        showCustomer(tab);
    m_loadingCustomer = false;
}

void qevFrmBOSSaleInfo::ssnChanged(int tab)
{
    using namespace qevFrmBOSSaleInfoCustomers;
    CustomerTab& t = *m_tabs[tab];
    if (t.chkEditSSN->isChecked()) {
        setTabFlag(*m_filledFromSelection, tab, false);
        return;
    }
    if (m_loadingCustomer)
        return;
    m_loadingCustomer = true;
    customer(tab) = std::make_shared<qevClsPerson>();
    if (t.mskBuyerSSN->hasAcceptableInput()) {
        if (tab == 1)
            m_chkBuyer2->setChecked(true);
        qevClsPersonList persons;
        persons.setSSN(t.mskBuyerSSN->displayText().replace(QLatin1Char('_'), QLatin1Char('?')));
        try {
            persons.fillPersonList();
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
        }
        if (persons.Count() == 1) {
            customer(tab) = persons.item(1);
            showCustomer(tab);
            m_loadingCustomer = false;
            return;
        }
    } else if (tab == 1 && m_tabs[1]->txtCustomerCompanyName->text().isEmpty()) {
        m_chkBuyer2->setChecked(false);
    }
    if (tabFlag(*m_filledFromSelection, tab))
        clearCustomer(tab, false, true);
    setTabFlag(*m_filledFromSelection, tab, false);
    m_loadingCustomer = false;
}

void qevFrmBOSSaleInfo::companyChanged(int tab)
{
    CustomerTab& t = *m_tabs[tab];
    if (t.chkEditCompName->isChecked()) {
        setTabFlag(*m_filledFromSelection, tab, false);
        return;
    }
    if (m_loadingCustomer)
        return;
    m_loadingCustomer = true;
    customer(tab) = std::make_shared<qevClsPerson>();
    const QString typed = t.txtCustomerCompanyName->text();
    qevClsPersonList persons;
    persons.setCompanyName(typed);
    try {
        if (!typed.isEmpty())
            persons.fillPersonList();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    if (!typed.isEmpty() && persons.Count() == 1) {
        customer(tab) = persons.item(1);
        showCustomer(tab);
        const QString shown = t.txtCustomerCompanyName->text();
        if (shown.size() > typed.size())
            t.txtCustomerCompanyName->setSelection(int(typed.size()),
                                                   int(shown.size() - typed.size()));
    } else {
        if (tabFlag(*m_filledFromSelection, tab))
            clearCustomer(tab, true, false);
        setTabFlag(*m_filledFromSelection, tab, false);
        setTabFlag(*m_keepCompanyText, tab, false);
    }
    m_loadingCustomer = false;
    if (tab == 1) {
        if (!t.txtCustomerCompanyName->text().isEmpty())
            m_chkBuyer2->setChecked(true);
        else if (!t.mskBuyerSSN->hasAcceptableInput())
            m_chkBuyer2->setChecked(false);
    }
}

void qevFrmBOSSaleInfo::auctionClicked()
{
    if (m_loadingCustomer)
        return;
    if (m_chkSoldThroughAuction->isChecked()) {
        chooseAuction();
        return;
    }
    m_deal->buyer().setAuction(std::make_shared<qevClsCompany>());
    m_Auction = std::make_shared<qevClsCompany>();
    m_txtAuction->clear();
    auctionTextChanged();
}

void qevFrmBOSSaleInfo::chooseAuction()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    m_loadingCustomer = true;
    m_Auction = std::make_shared<qevClsCompany>();
    m_txtAuction->clear();
    {
        qevFrmChooseCompany chooser(m_client, numUser(), this);
        chooser.setMode(CompanyChooserMode::optBosAuction);
        chooser.setReceiver(this);
        chooser.loadUpDB();
        // The role goes to the chooser's Add New; its name filter stays empty
        // so every auction company is listed.
        chooser.setRoleCode(QStringLiteral("Auction"));
        chooser.renameCompany(QStringLiteral("Auction"));
        chooser.exec();
    }
    if (m_Auction->companyid != -1) {
        m_txtAuction->setText(m_Auction->companyName);
        m_chkSoldThroughAuction->setChecked(true);
    } else {
        m_chkSoldThroughAuction->setChecked(false);
    }
    m_loadingCustomer = false;
    modMainForm::endBusy(this);
    auctionTextChanged();
}

void qevFrmBOSSaleInfo::receiveCompany(CompanyChooserMode::Mode mode,
                                       std::shared_ptr<qevClsCompany> company)
{
    if (!company)
        return;
    if (mode == CompanyChooserMode::optBosAuction)
        m_Auction = std::move(company);
    else
        m_Company = std::move(company);
}

void qevFrmBOSSaleInfo::auctionTextChanged()
{
    if (m_Auction->companyid < 2) {
        enableTradeInButtons(!m_chkReadOnly->isChecked());
    } else if (m_deal->TradeIn().Count() == 0) {
        enableTradeInButtons(false);
    } else if (MessageBox::show(QStringLiteral("A car sold through an auction CANNOT have any "
                                               "trade-ins\r\nContinuing will erase all trade-ins "
                                               "on this deal.\r\nWould you like to continure"),
                                QString(), MessageBox::Buttons::YesNo) != MessageBox::Answer::No) {
        enableTradeInButtons(false);
    } else {
        // No withdraws the auction: the sale keeps its trade-ins and is sold
        // through no auction company.
        m_Auction = std::make_shared<qevClsCompany>();
        m_loadingCustomer = true;
        m_chkSoldThroughAuction->setChecked(false);
        const QSignalBlocker quiet(m_txtAuction);
        m_txtAuction->clear();
        m_loadingCustomer = false;
    }
    auto auction = std::make_shared<qevClsCompany>();
    auction->copy(*m_Auction);
    m_deal->buyer().setAuction(auction);
}
