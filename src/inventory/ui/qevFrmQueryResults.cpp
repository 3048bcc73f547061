#include "inventory/ui/qevFrmQueryResults.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/ui/GridCopyAnchor.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsStatus.h"
#include "inventory/OtherPaymentRemoval.h"
#include "inventory/PickedRecords.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/RecordPickerHandOff.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "inventory/ui/ResultsGridSink.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRecieptListPrintout.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ProgressBarSink.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmQueryResultsParts {

// The person panel's fields: frame, value control, caption.
struct PanelField {
    const char* frame;
    const char* name;
    const char* caption;
};
const PanelField personFields[] = {{"fraPersonalInfo", "lblPLastName", "Last Name"},
                                   {"fraPersonalInfo", "lblPFirstName", "First Name"},
                                   {"fraPersonalInfo", "lblPDateOfBirth", "Date Of Birth"},
                                   {"fraPersonalInfo", "lblPSSN", "Social Security Number"},
                                   {"fraPersonalInfo", "lblPDL", "Drivers License Number "},
                                   {"fraContactInfo", "lblPStreet", "Street Address"},
                                   {"fraContactInfo", "lblPCity", "City"},
                                   {"fraContactInfo", "lblPState", "State"},
                                   {"fraContactInfo", "lblPzip", "Zip Code"},
                                   {"fraContactInfo", "lblPHomephone", "Home Phone Number"},
                                   {"fraContactInfo", "lblPWorkPhone", "Work Phone Number"},
                                   {"fraContactInfo", "lbPOtherPhone", "Other Phone Number"}};

QString number(double value)
{
    return ValueText::fromDouble(value);
}

QString phone(const std::shared_ptr<qevClsPhoneNumbers>& number)
{
    return number ? number->Number() : QString();
}

} // namespace qevFrmQueryResultsParts

qevFrmQueryResults::qevFrmQueryResults(RecordPickerServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_deals(std::make_shared<qevClsDealList>()),
      m_deposits(std::make_shared<qevClsPaymentGroupList>()),
      m_persons(std::make_shared<qevClsPersonList>()),
      m_others(std::make_shared<qevClsOtherNameList>()),
      m_reciepts(std::make_shared<qevClsRecieptList>()),
      m_accountDeposits(std::make_shared<qevClsAccountDeposits>()),
      m_cashedChecks(std::make_shared<qevClsCashedChecks>()),
      m_transactions(std::make_shared<qevClsTransactionList>()),
      m_fees(std::make_shared<qevClsFeeList>()),
      m_investments(std::make_shared<qevClsBuisnessInvestmentList>())
{
    // Whoever opens the picker, prices are hidden as the program's setting
    // for this user says; an opener may still set its own.
    hidePrices = qevClsDeal::hidePrices();
    makeChargeLists();
    setObjectName(QStringLiteral("qevFrmQueryResults"));
    setWindowTitle(QStringLiteral("Query Results"));
    m_menus = new QMenuBar(this);
    buildMenus();

    m_grdResults = named(new QTableWidget(this), "grdResults");
    m_grdResults->verticalHeader()->hide();
    m_grdResults->setWordWrap(false);
    m_grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdResults->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grdResults->setMinimumSize(720, 220);
    m_grdResults->viewport()->installEventFilter(this);
    m_copyAnchor = GridCopyAnchor::onHeaderGrid(m_grdResults);
    connect(m_grdResults, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            rowClick();
    });
    const auto doubleClicked = [this] {
        if (m_action != RecordPickerCodes::resultsShowOnly)
            ok();
    };
    connect(m_grdResults, &QTableWidget::cellDoubleClicked, this, doubleClicked);
    // The heading row is a row of the grid: a double click there chooses the
    // current row as well.
    connect(m_grdResults->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            doubleClicked);

    buildVehicleFrame();
    buildPersonFrame();
    buildDepositFrame();
    buildCompanyFrame();
    buildAccountDepositFrame();
    buildFeeFrame();
    buildRecieptFrame();
    buildCashedCheckFrame();
    buildRepairFrame();
    buildInvestmentFrame();

    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->setVisible(false);
    m_lblTotalrec = named(new QLabel(QStringLiteral("Total Reciepts:"), this), "lblTotalrec");
    m_lblTotalrec->setVisible(false);
    m_nbxTotal = named(new fuvCtlNumberBox(this), "nbxTotal");
    m_nbxTotal->setMax(99999999.99);
    m_nbxTotal->setMin(-99999999.99);
    m_nbxTotal->setDataFormat(QStringLiteral("0.00"));
    m_nbxTotal->setMinimumWidth(110);
    m_nbxTotal->setVisible(false);
    m_cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    // Enter in the list chooses the row it stands on, as a click on OK does.
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &qevFrmQueryResults::ok);
    connect(m_cmdExit, &QPushButton::clicked, this, &qevFrmQueryResults::reject);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(m_menus);
    outer->addWidget(m_grdResults, 1);
    for (QWidget* frame : m_frames) {
        outer->addWidget(frame);
        frame->setVisible(false);
    }
    outer->addWidget(m_prgProgress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_lblTotalrec);
    buttons->addWidget(m_nbxTotal);
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdExit);
    outer->addLayout(buttons);
    resize(1180, 620);
    qApp->installEventFilter(this);
}

qevFrmQueryResults::~qevFrmQueryResults()
{
    qApp->removeEventFilter(this);
}

QGroupBox* qevFrmQueryResults::emptyFrame(const char* name, const QString& caption)
{
    auto* frame = named(new QGroupBox(caption, this), name);
    m_frames.insert(frame->objectName(), frame);
    return frame;
}

void qevFrmQueryResults::label(const char* name, const QString& text)
{
    if (QLabel* value = m_values.value(QString::fromLatin1(name)))
        value->setText(text);
}

void qevFrmQueryResults::buildPersonFrame()
{
    using namespace qevFrmQueryResultsParts;
    auto* frame = named(new QWidget(this), "fmePerson");
    m_frames.insert(frame->objectName(), frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    auto* personal =
        named(new QGroupBox(QStringLiteral("Personal Information"), frame), "fraPersonalInfo");
    auto* contact =
        named(new QGroupBox(QStringLiteral("Contact Information"), frame), "fraContactInfo");
    row->addWidget(personal);
    row->addWidget(contact);
    auto* personalForm = new QFormLayout(personal);
    auto* contactForm = new QFormLayout(contact);
    m_txtSearchLastName = named(new QLineEdit(personal), "txtSearchLastName");
    m_txtSearchFirstNAme = named(new QLineEdit(personal), "txtSearchFirstNAme");
    auto* cmdSearchName =
        named(new QPushButton(QStringLiteral("Search "), personal), "cmdSearchName");
    personalForm->addRow(QStringLiteral("Last Name"), m_txtSearchLastName);
    personalForm->addRow(QStringLiteral("First Name"), m_txtSearchFirstNAme);
    personalForm->addRow(cmdSearchName);
    // A company customer's name and search sit with the personal information,
    // its phone and fax with the contact information.
    QGroupBox* const companyBox = named(new QGroupBox(personal), "fmeCustomerIsCompany_0");
    m_fmeCustomerIsCompany[0] = companyBox;
    auto* companyForm = new QFormLayout(companyBox);
    auto* companyName = named(new QLabel(companyBox), "txtCustomerCompanyName");
    m_values.insert(companyName->objectName(), companyName);
    m_txtSerchCompany = named(new QLineEdit(companyBox), "txtSerchCompany");
    auto* company = named(new QPushButton(QStringLiteral("Search"), companyBox), "Company");
    companyForm->addRow(QStringLiteral("Company Name"), companyName);
    companyForm->addRow(QStringLiteral("Search For Company Name Starting With"), m_txtSerchCompany);
    companyForm->addRow(company);
    personalForm->addRow(companyBox);
    for (const PanelField& field : personFields) {
        QFormLayout* form = QString::fromLatin1(field.frame) == QStringLiteral("fraPersonalInfo")
                                ? personalForm
                                : contactForm;
        auto* value = named(new QLabel(form->parentWidget()), field.name);
        m_values.insert(value->objectName(), value);
        auto* caption = new QLabel(QString::fromLatin1(field.caption), form->parentWidget());
        caption->setObjectName(QStringLiteral("cap_") + value->objectName());
        form->addRow(caption, value);
    }
    // The captions the other-name layout changes go by their own names.
    const std::pair<const char*, const char*> captionNames[] = {
        {"cap_lblPDateOfBirth", "lblStaticDOB"},
        {"cap_lblPSSN", "lblStaticSSN"},
        {"cap_lblPDL", "lblStaticTDLN"},
        {"cap_lblPHomephone", "lblStaticHomePhone"},
        {"cap_lblPWorkPhone", "lblStaticWorkPhone"}};
    for (const auto& [from, to] : captionNames)
        findChild<QLabel*>(QString::fromLatin1(from))->setObjectName(QString::fromLatin1(to));
    QGroupBox* const companyContact = named(new QGroupBox(contact), "fmeCustomerIsCompany_1");
    m_fmeCustomerIsCompany[1] = companyContact;
    auto* companyContactForm = new QFormLayout(companyContact);
    for (const auto& [name, caption] :
         {std::pair{"txtcustomerphone", "Phone"}, std::pair{"txtCustomerFax", "Fax"}}) {
        auto* value = named(new QLabel(companyContact), name);
        m_values.insert(value->objectName(), value);
        companyContactForm->addRow(QString::fromLatin1(caption), value);
    }
    contactForm->addRow(companyContact);
    for (QGroupBox* box : m_fmeCustomerIsCompany)
        box->setVisible(false);
    connect(cmdSearchName, &QPushButton::clicked, this, &qevFrmQueryResults::searchName);
    connect(company, &QPushButton::clicked, this, &qevFrmQueryResults::searchCompany);
}

void qevFrmQueryResults::buildDepositFrame()
{
    QGroupBox* frame = emptyFrame("fmeDeposit", QStringLiteral("Deposit Information"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {
        {"txtDepositedBy", "Deposited By"}, {"txtDate", "Date"}, {"txtAmount", "Amount"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
    m_txtCarDescription = named(new QLineEdit(frame), "txtCarDescription");
    m_txtCarDescription->setReadOnly(true);
    form->addRow(QStringLiteral("Car Description"), m_txtCarDescription);
}

void qevFrmQueryResults::setDepositList(std::shared_ptr<qevClsPaymentGroupList> deposits)
{
    m_deposits = deposits ? std::move(deposits) : std::make_shared<qevClsPaymentGroupList>();
    m_filledLayout = -1;
}

void qevFrmQueryResults::setOtherlist(std::shared_ptr<qevClsOtherNameList> others)
{
    m_others = others ? std::move(others) : std::make_shared<qevClsOtherNameList>();
    fillGrid();
}

void qevFrmQueryResults::setPersonList(std::shared_ptr<qevClsPersonList> persons)
{
    m_persons = persons ? std::move(persons) : std::make_shared<qevClsPersonList>();
    m_filledLayout = -1;
}

void qevFrmQueryResults::setAction(qint32 action)
{
    m_action = action;
    if (const auto layout = RecordPickerCodes::layoutOf(action))
        setToShow(*layout);
}

void qevFrmQueryResults::setToShow(qint32 layout)
{
    m_toShow = layout;
    for (const QString& name : RecordPickerCodes::shownBy(layout)) {
        if (name == QStringLiteral("mnuView"))
            m_mnuView->menuAction()->setVisible(true);
        else if (name == QStringLiteral("mnuSort"))
            m_mnuSort->menuAction()->setVisible(true);
        else if (QWidget* frame = m_frames.value(name))
            frame->setVisible(true);
    }
    if (layout == RecordPickerCodes::OtherNameLayout) {
        for (const char* hidden :
             {"lblStaticDOB", "lblPDateOfBirth", "lblStaticSSN", "lblStaticTDLN",
              "lblStaticWorkPhone", "lblPSSN", "lblPDL", "lblPWorkPhone"})
            findChild<QLabel*>(QString::fromLatin1(hidden))->setVisible(false);
        findChild<QLabel*>(QStringLiteral("lblStaticHomePhone"))->setText(QStringLiteral("Phone"));
    }
    if (layout != m_filledLayout)
        fillGrid();
}

void qevFrmQueryResults::fillGrid()
{
    ResultsGridSink grid(m_grdResults);
    m_grdResults->blockSignals(true);
    m_grdResults->setUpdatesEnabled(false);
    switch (m_toShow) {
    case RecordPickerCodes::PersonLayout:
        m_persons->addToGrid(grid, nullptr);
        break;
    case RecordPickerCodes::OtherNameLayout:
        m_others->addToGrid(grid, nullptr);
        break;
    case RecordPickerCodes::ReceiptLayout:
        m_reciepts->addToGrid(grid);
        break;
    case RecordPickerCodes::AccountDepositLayout:
        m_accountDeposits->addToGrid(grid);
        break;
    case RecordPickerCodes::CashedCheckLayout:
        m_cashedChecks->addToGrid(grid);
        break;
    case RecordPickerCodes::TransactionLayout:
        m_transactions->addToGrid(grid);
        break;
    case RecordPickerCodes::FeeLayout:
        m_fees->addToGrid(grid);
        break;
    case RecordPickerCodes::InvestmentLayout:
        m_investments->addToGrid(grid);
        break;
    case RecordPickerCodes::CompanyLayout:
    case RecordPickerCodes::MiscChargeLayout:
    case RecordPickerCodes::RepairLayout:
    case RecordPickerCodes::RefundLayout:
        fillChargeGrid(grid);
        break;
    case RecordPickerCodes::DepositLayout:
        m_deposits->addToGrid(grid);
        break;
    default:
        m_deals->addToGrid(grid);
        break;
    }
    // The fee and investment lists set their own widths and keep their ids in
    // a hidden first column; the other short lists take the widths their
    // texts need.
    const bool listWidths =
        m_toShow == RecordPickerCodes::FeeLayout || m_toShow == RecordPickerCodes::InvestmentLayout;
    m_grdResults->setColumnHidden(0, listWidths);
    if (m_toShow == RecordPickerCodes::VehicleLayout)
        widenColumnsToContents();
    else if (!listWidths)
        m_grdResults->resizeColumnsToContents();
    m_grdResults->setUpdatesEnabled(true);
    m_grdResults->blockSignals(false);
    m_filledLayout = m_toShow;
}

int qevFrmQueryResults::currentRow() const
{
    return m_grdResults->currentRow() + 1;
}

void qevFrmQueryResults::pickfirstInGrid()
{
    if (m_grdResults->rowCount() < 1)
        return;
    // The keys move from the first column shown (a list may hide its ids).
    int column = 0;
    while (column + 1 < m_grdResults->columnCount() && m_grdResults->isColumnHidden(column))
        ++column;
    m_grdResults->setCurrentCell(0, column);
    rowClick();
}

void qevFrmQueryResults::rowClick()
{
    const int row = currentRow();
    if (row < 1)
        return;
    switch (m_toShow) {
    case RecordPickerCodes::VehicleLayout:
        showVehicle(row);
        break;
    case RecordPickerCodes::PersonLayout:
        showPerson(row);
        break;
    case RecordPickerCodes::OtherNameLayout:
        showOtherName(row);
        break;
    case RecordPickerCodes::DepositLayout:
        showDeposit(row);
        break;
    case RecordPickerCodes::ReceiptLayout:
        showReciept(row);
        break;
    case RecordPickerCodes::AccountDepositLayout:
        showAccountDeposit(row);
        break;
    case RecordPickerCodes::CashedCheckLayout:
        showCashedCheck(row);
        break;
    case RecordPickerCodes::InvestmentLayout:
        showInvestment(row);
        break;
    case RecordPickerCodes::FeeLayout:
        showFee(row);
        break;
    case RecordPickerCodes::CompanyLayout:
        showCompany(row);
        break;
    case RecordPickerCodes::RepairLayout:
        showRepair(row);
        break;
    default:
        break;
    }
}

void qevFrmQueryResults::showPerson(int row)
{
    if (row > m_persons->Count())
        return;
    const auto person = m_persons->item(row);
    using qevFrmQueryResultsParts::phone;
    label("lblPLastName", person->LastName());
    label("lblPFirstName", person->FirstName());
    label("lblPDateOfBirth", ValueText::fromDate(person->BirthDate()));
    if (const auto& address = person->address()) {
        label("lblPStreet", address->Street());
        label("lblPState", address->State());
        label("lblPzip", address->zip());
        label("lblPCity", address->City());
    }
    label("lblPSSN", person->SSN());
    label("lblPDL", person->DriversLicense());
    label("lblPHomephone", phone(person->HomePhone()));
    label("lblPWorkPhone", phone(person->WorkPhone()));
    label("txtCustomerCompanyName", person->companyName());
    label("txtCustomerFax", phone(person->OtherPhone()));
    label("txtcustomerphone", phone(person->HomePhone()));
    if (!person->companyName().isEmpty())
        showCustomerIsCompany();
}

void qevFrmQueryResults::showCustomerIsCompany()
{
    for (QGroupBox* box : m_fmeCustomerIsCompany)
        box->setVisible(true);
}

void qevFrmQueryResults::showOtherName(int row)
{
    if (row > m_others->Count())
        return;
    const auto other = m_others->item(row);
    using qevFrmQueryResultsParts::phone;
    label("lblPLastName", other->LastName());
    label("lblPFirstName", other->FirstName());
    if (const auto& address = other->address()) {
        label("lblPStreet", address->Street());
        label("lblPState", address->State());
        label("lblPzip", address->zip());
        label("lblPCity", address->City());
    }
    label("lblPHomephone", phone(other->Phone()));
    label("txtCustomerCompanyName", other->companyName());
    label("txtCustomerFax", phone(other->Fax()));
    label("txtcustomerphone", phone(other->OtherPhone()));
    if (!other->companyName().isEmpty())
        showCustomerIsCompany();
}

void qevFrmQueryResults::showDeposit(int row)
{
    if (!m_deposits || row < 1 || row > m_deposits->Count())
        return;
    const qevClsPaymentGroup* group = m_deposits->item(row);
    label("txtAmount", qevFrmQueryResultsParts::number(group->total()));
    label("txtDate", ValueText::fromDate(group->paymentDate));
    m_txtCarDescription->setText(group->deal->car().carInfo());
    label("txtDepositedBy", group->cust->FullName(false));
}

void qevFrmQueryResults::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showReceiptTotal();
}

void qevFrmQueryResults::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showReceiptTotal();
}

void qevFrmQueryResults::searchName()
{
    m_persons->setFirstName(m_txtSearchFirstNAme->text());
    m_persons->setLastName(m_txtSearchLastName->text());
    refillPersons();
}

void qevFrmQueryResults::searchCompany()
{
    m_persons->setCompanyName(m_txtSerchCompany->text());
    refillPersons();
}

void qevFrmQueryResults::refillPersons()
{
    try {
        m_persons->fillPersonList();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    fillGrid();
    pickfirstInGrid();
}

void qevFrmQueryResults::ok()
{
    if (disabled)
        return;
    if (m_action == RecordPickerCodes::resultsShowOnly) {
        QDialog::accept();
        return;
    }
    RecordPickerHandOff handOff(m_services, RecordPickerTargets::program(),
                                PickedRecords::program());
    RecordPickerHandOff::Chosen chosen;
    chosen.action = m_action;
    chosen.toShow = m_toShow;
    chosen.stockNumber = m_numStockNum;
    chosen.row = currentRow();
    chosen.user = numUser;
    chosen.hidePrices = hidePrices;
    chosen.txtCarDescription = m_txtCarDescription->text();
    chosen.txtAccountName = m_values.value(QStringLiteral("txtAccountName"))->text();
    chosen.txtFeeAccount = m_values.value(QStringLiteral("txtFeeAccount"))->text();
    chosen.txtTransactionAccount = m_values.value(QStringLiteral("txtTransactionAccount"))->text();
    chosen.deals = m_deals;
    chosen.deposits = m_deposits;
    chosen.persons = m_persons;
    chosen.others = m_others;
    chosen.txtDepositNumber = m_txtDepositNumber->text();
    chosen.cashedChecks = m_cashedChecks;
    chosen.transactions = m_transactions;
    chosen.fees = m_fees;
    chosen.investments = m_investments;
    chosen.txtCompanyName = m_txtCompanyName->text();
    chosen.txtRepairDate = m_txtRepairDate->text();
    chosen.repairs = m_repairs;
    chosen.miscs = m_miscs;
    chosen.refunds = m_refunds;
    editSuccesful = false;
    chosen.confirmed = confirmed;
    if (!handOff.check(chosen))
        return;
    // The hourglass is this window's own: a window the hand-off opens
    // modally shows the ordinary pointer.
    disabled = true;
    setCursor(Qt::WaitCursor);
    // The edit window is worked in alone: the picker stays loaded and busy
    // behind it, hidden, and closes after it.
    if (m_action == RecordPickerCodes::resultsEdit)
        hide();
    ProgressBarSink progress(m_prgProgress);
    const RecordPickerHandOff::Outcome outcome = handOff.handOff(chosen, &progress);
    confirmed = chosen.confirmed;
    editSuccesful = chosen.editSuccesful;
    unsetCursor();
    disabled = false;
    switch (outcome) {
    case RecordPickerHandOff::Outcome::Close:
        QDialog::accept();
        break;
    case RecordPickerHandOff::Outcome::StayOpen:
        break;
    case RecordPickerHandOff::Outcome::ChooseDeposit: {
        setDepositList(chosen.deposits);
        setAction(chosen.action);
        pickfirstInGrid();
        if (!isVisible())
            exec();
        break;
    }
    }
}

bool qevFrmQueryResults::eventFilter(QObject* watched, QEvent* event)
{
    // The heading row belongs to the grid: the right button opens the pop-up
    // there as well (the window's filter on the application sees its presses).
    if ((watched == m_grdResults->viewport() ||
         watched == m_grdResults->horizontalHeader()->viewport()) &&
        event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton)
            m_mnuRemoveOtherPopup->popup(press->globalPosition().toPoint());
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched)) && isActiveWindow()) {
        // The grid's own Ctrl+A and Ctrl+C would undo what the window did.
        if (m_copyAnchor->handleKey(*static_cast<QKeyEvent*>(event)) && watched == m_grdResults)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmQueryResults::reject()
{
    if (!disabled)
        QDialog::reject();
}

void qevFrmQueryResults::closeEvent(QCloseEvent* event)
{
    if (disabled)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
