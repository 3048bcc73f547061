#include "quickbooks/ui/qevFrmSynchronizeQuickBooks.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ProgressBarSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/ErrorPositions.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "quickbooks/ui/QuickBooksSyncServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDate noBirthDate = EmptyDates::noDate();

// A masked box gives its text with the prompt characters, except that a box
// nothing was typed into gives the empty text.
QString maskedValue(const QLineEdit* box)
{
    if (box->inputMask().isEmpty())
        return box->text();
    QString typed = box->displayText();
    typed.remove(u'_');
    for (const QChar c : typed)
        if (c.isLetterOrNumber())
            return box->displayText();
    return QString();
}
} // namespace

qevFrmSynchronizeQuickBooks::qevFrmSynchronizeQuickBooks(QuickBooksSyncServices& services,
                                                         QWidget* parent)
    : QDialog(parent), m_services(services)
{
    setObjectName(u"qevFrmSynchronizeQuickBooks"_s);
    setWindowTitle(u"Synchronize Quickbooks"_s);
    build();
    // Opening: the phones show the home phone, the states are filled, the
    // window starts on customers with nothing loaded.
    control<QComboBox>(u"cboPhone"_s)->setCurrentIndex(0);
    showPhoneBox(0);
    refreshGrids(true, true);
    control<QWidget>(u"fmeCustomer"_s)->show();
    control<QWidget>(u"fmeCompany"_s)->hide();
    control<QWidget>(u"fmeOtherName"_s)->hide();
    watchFocus();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmSynchronizeQuickBooks::~qevFrmSynchronizeQuickBooks() = default;

// A control reached by the keyboard or a click while another tab is shown
// brings its own tab forward.
void qevFrmSynchronizeQuickBooks::watchFocus()
{
    const QList<std::pair<QString, int>> watched = {
        {u"optCustomer"_s, 0},          {u"cmdLoadNext"_s, 0}, {u"optUseApp"_s, 1},
        {u"cmdDiffNext"_s, 1},          {u"mskBuyerSSN"_s, 2}, {u"txtCompanyNAme"_s, 2},
        {u"cmdSynchronizePerson"_s, 2},
    };
    for (const auto& [name, tab] : watched) {
        QWidget* widget = control<QWidget>(name);
        widget->installEventFilter(this);
        m_focusTabs.insert(widget, tab);
    }
}

bool qevFrmSynchronizeQuickBooks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto tab = m_focusTabs.constFind(watched);
        if (tab != m_focusTabs.constEnd() && m_tabs->currentIndex() != *tab)
            m_tabs->setCurrentIndex(*tab);
    }
    return QDialog::eventFilter(watched, event);
}

qevFrmSynchronizeQuickBooks::Kind qevFrmSynchronizeQuickBooks::kind() const
{
    if (control<QRadioButton>(u"optCustomer"_s)->isChecked())
        return Kind::Customer;
    if (control<QRadioButton>(u"optVendor"_s)->isChecked())
        return Kind::Vendor;
    return Kind::Other;
}

void qevFrmSynchronizeQuickBooks::showPhoneBox(int index)
{
    const QStringList boxes{u"mskBuyerHomePhone"_s, u"mskBuyerPhoneWork"_s, u"mskBuyerPhoneOther"_s,
                            u"mskPhone"_s, u"mskFax"_s};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        m_texts.value(boxes.at(i))->setVisible(i == index);
}

void qevFrmSynchronizeQuickBooks::refreshGrids(bool customer, bool vendor)
{
    m_tabs->setCurrentIndex(0);
    personCompareList = std::make_shared<qevClsPersonCompareList>();
    personCompare = std::make_shared<qevClsPersonsCompare>();
    otherCompareList = std::make_shared<qevClsOtherNameCompareList>();
    otherCompare = std::make_shared<qevClsOtherNameCompare>();
    companyCompareList = std::make_shared<qevClsCompanyCompareList>();
    companyCompare = std::make_shared<qevClsCompanyCompare>();
    companyList = std::make_shared<qevClsCompanyList>();
    PersonList = std::make_shared<qevClsPersonList>();
    otherlist = std::make_shared<qevClsOtherNameList>();
    person = std::make_shared<qevClsPerson>();
    other = std::make_shared<qevClsOtherName>();
    Company = std::make_shared<qevClsCompany>();
    TableWidgetGridSink items(m_itemsToUpdate);
    TableWidgetGridSink differences(m_differences);
    if (customer) {
        PersonList->addToGrid(items, nullptr);
        personCompare->addToGrid(differences);
        control<QRadioButton>(u"optCustomer"_s)->setChecked(true);
    } else if (vendor) {
        companyList->addToGrid(items, nullptr);
        companyCompare->addToGrid(differences);
    } else {
        otherlist->addToGrid(items, nullptr);
        otherCompare->addToGrid(differences);
    }
    m_unsynchronized->hide();
    m_notLoaded->show();
    m_noResolution->show();
    control<QWidget>(u"fmePanels"_s)->hide();
    control<QRadioButton>(u"optUseApp"_s)->setChecked(true);
    control<QRadioButton>(u"optManual"_s)->setChecked(true);
    editing = false;
    withErrs = QList<qint32>();
    clearPersonFields();
    clearCompanyFields();
    clearOtherNameFields();
}

void qevFrmSynchronizeQuickBooks::chooseKind(Kind chosen)
{
    control<QWidget>(u"fmeCustomer"_s)->setVisible(chosen == Kind::Customer);
    control<QWidget>(u"fmeCompany"_s)->setVisible(chosen == Kind::Vendor);
    control<QWidget>(u"fmeOtherName"_s)->setVisible(chosen == Kind::Other);
    refreshGrids(chosen == Kind::Customer, chosen != Kind::Other);
}

void qevFrmSynchronizeQuickBooks::load()
{
    personCompareList = std::make_shared<qevClsPersonCompareList>();
    otherCompareList = std::make_shared<qevClsOtherNameCompareList>();
    companyCompareList = std::make_shared<qevClsCompanyCompareList>();
    m_unsynchronized->hide();
    m_notLoaded->show();
    m_sortBy->setEnabled(false);
    const QString startsWith = m_texts.value(u"txtStartsWith"_s)->text();
    const QString endsWith = m_texts.value(u"txtEndsWith"_s)->text();
    const auto maxRecords = qint32(std::nearbyint(m_maxReturned->value()));
    qevClsErrorMsgs errmsgs;
    ProgressBarSink progress(m_progress);
    qint32 found = 0;
    QString nothing;
    QString nothingTitle;
    switch (kind()) {
    case Kind::Customer:
        if (auto list = m_services.getUnsynchronizedCustomers(startsWith, endsWith, maxRecords,
                                                              errmsgs, &progress))
            personCompareList = std::move(list);
        found = personCompareList->Count();
        nothing = u"No Unsynchcronized Customers found."_s;
        break;
    case Kind::Vendor:
        if (auto list = m_services.getUnsynchronizedCompanies(startsWith, endsWith, maxRecords,
                                                              errmsgs, &progress))
            companyCompareList = std::move(list);
        found = companyCompareList->Count();
        nothing = u"No Unsynchronized Companies found."_s;
        nothingTitle = MessageBox::programTitle();
        break;
    case Kind::Other:
        if (auto list = m_services.getUnsynchronizedothername(startsWith, endsWith, maxRecords,
                                                              errmsgs, &progress))
            otherCompareList = std::move(list);
        found = otherCompareList->Count();
        nothing = u"No Unsynchcronized Other Names found."_s;
        break;
    }
    if (errmsgs.Count() > 0) {
        // A failed load leaves nothing of a half answer behind.
        personCompareList = std::make_shared<qevClsPersonCompareList>();
        otherCompareList = std::make_shared<qevClsOtherNameCompareList>();
        companyCompareList = std::make_shared<qevClsCompanyCompareList>();
        MessageBox::show(u"An Error Has Occured: "_s + u":"_s + errmsgs.Display(),
                         MessageBox::programTitle());
        return;
    }
    if (found == 0) {
        MessageBox::show(nothing, nothingTitle);
        return;
    }
    TableWidgetGridSink grid(m_unsynchronized);
    switch (kind()) {
    case Kind::Customer:
        personCompareList->addToGrid(grid);
        break;
    case Kind::Vendor:
        companyCompareList->addToGrid(grid);
        break;
    case Kind::Other:
        otherCompareList->addToGrid(grid);
        break;
    }
    pickfirstInGrid();
    m_unsynchronized->show();
    m_notLoaded->hide();
    control<QPushButton>(u"cmdLoadNext"_s)->setEnabled(true);
    m_sortBy->setEnabled(true);
}

void qevFrmSynchronizeQuickBooks::pickfirstInGrid()
{
    if (m_unsynchronized->rowCount() <= 1)
        return;
    m_unsynchronized->setCurrentCell(1, 0);
    selectPair();
}

void qevFrmSynchronizeQuickBooks::drawDifferences()
{
    TableWidgetGridSink differences(m_differences);
    switch (kind()) {
    case Kind::Customer:
        personCompare->addToGrid(differences);
        break;
    case Kind::Vendor:
        companyCompare->addToGrid(differences);
        break;
    case Kind::Other:
        otherCompare->addToGrid(differences);
        break;
    }
}

void qevFrmSynchronizeQuickBooks::selectPair()
{
    personCompare = std::make_shared<qevClsPersonsCompare>();
    companyCompare = std::make_shared<qevClsCompanyCompare>();
    otherCompare = std::make_shared<qevClsOtherNameCompare>();
    if (personCompareList->Count() == 0 && companyCompareList->Count() == 0 &&
        otherCompareList->Count() == 0)
        return;
    drawDifferences();
    const int pair = CompareGrid::pairOfRow(m_unsynchronized->currentRow());
    bool found = false;
    switch (kind()) {
    case Kind::Customer:
        if ((found = pair >= 1 && pair <= personCompareList->Count()))
            personCompare = personCompareList->item(pair);
        break;
    case Kind::Vendor:
        if ((found = pair >= 1 && pair <= companyCompareList->Count()))
            companyCompare = companyCompareList->item(pair);
        break;
    case Kind::Other:
        if ((found = pair >= 1 && pair <= otherCompareList->Count()))
            otherCompare = otherCompareList->item(pair);
        break;
    }
    if (found) {
        drawDifferences();
        chooseResolution();
        return;
    }
    if (control<QRadioButton>(u"optManual"_s)->isChecked()) {
        m_noResolution->show();
        control<QWidget>(u"fmePanels"_s)->hide();
        clearPersonFields();
        clearCompanyFields();
        clearOtherNameFields();
    }
}

void qevFrmSynchronizeQuickBooks::loadNext()
{
    const int pair = CompareGrid::pairOfRow(m_unsynchronized->currentRow());
    const qint32 count = kind() == Kind::Customer ? personCompareList->Count()
                         : kind() == Kind::Vendor ? companyCompareList->Count()
                                                  : otherCompareList->Count();
    if (m_notLoaded->isVisibleTo(this) || pair < 1 || pair > count) {
        MessageBox::show(u"Please choose a value to synchronize."_s, MessageBox::programTitle());
        return;
    }
    switch (kind()) {
    case Kind::Customer:
        personCompare = personCompareList->item(pair);
        break;
    case Kind::Vendor:
        companyCompare = companyCompareList->item(pair);
        break;
    case Kind::Other:
        otherCompare = otherCompareList->item(pair);
        break;
    }
    drawDifferences();
    m_tabs->setCurrentIndex(1);
}

void qevFrmSynchronizeQuickBooks::diffNext()
{
    m_tabs->setCurrentIndex(control<QRadioButton>(u"optManual"_s)->isChecked() ? 2 : 3);
}

void qevFrmSynchronizeQuickBooks::sortBy(qint32 sideCode)
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    m_notLoaded->show();
    TableWidgetGridSink grid(m_unsynchronized);
    switch (kind()) {
    case Kind::Customer:
        personCompareList->Sort(sideCode);
        personCompareList->addToGrid(grid);
        break;
    case Kind::Vendor:
        companyCompareList->Sort(sideCode);
        companyCompareList->addToGrid(grid);
        break;
    case Kind::Other:
        otherCompareList->Sort(sideCode);
        otherCompareList->addToGrid(grid);
        break;
    }
    m_unsynchronized->show();
    m_notLoaded->hide();
    modMainForm::endBusy(this);
}

void qevFrmSynchronizeQuickBooks::tabChanged(int index)
{
    if (index != 1 || control<QPushButton>(u"cmdLoadNext"_s)->isEnabled())
        return;
    m_tabs->setCurrentIndex(0);
    const QString focus = kind() == Kind::Vendor  ? u"optVendor"_s
                          : kind() == Kind::Other ? u"optOther"_s
                                                  : u"optCustomer"_s;
    control<QRadioButton>(focus)->setFocus();
    MessageBox::show(u"Please click load and choose an object to synchronize"_s, u"Error."_s);
}

bool qevFrmSynchronizeQuickBooks::anyUpdateEntries() const
{
    return PersonList->Count() > 0 || companyList->Count() > 0 || otherlist->Count() > 0;
}

qint32 qevFrmSynchronizeQuickBooks::updateListCount() const
{
    switch (kind()) {
    case Kind::Customer:
        return PersonList->Count();
    case Kind::Vendor:
        return companyList->Count();
    case Kind::Other:
        break;
    }
    return otherlist->Count();
}

void qevFrmSynchronizeQuickBooks::drawUpdateList(bool withPositions)
{
    TableWidgetGridSink grid(m_itemsToUpdate);
    const QList<qint32>* positions = withPositions && withErrs ? &*withErrs : nullptr;
    switch (kind()) {
    case Kind::Customer:
        PersonList->addToGrid(grid, positions);
        break;
    case Kind::Vendor:
        companyList->addToGrid(grid, positions);
        break;
    case Kind::Other:
        otherlist->addToGrid(grid, positions);
        break;
    }
}

void qevFrmSynchronizeQuickBooks::chooseUpdateOption(QRadioButton* option)
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    if (anyUpdateEntries() &&
        MessageBox::show(u"Any changes you have already made will be lost if you continue. "_s
                         u"\r\nDo you wish to continue?"_s,
                         u"Confirm Changes"_s,
                         MessageBox::Buttons::YesNo) == MessageBox::Answer::No) {
        // The list stays as it was built; the option just chosen stays marked.
        modMainForm::endBusy(this);
        return;
    }
    const QString name = option->objectName();
    const bool programSide = name == u"optUseTDXMInfo"_s;
    const bool packageSide = name == u"optUseQBData"_s;
    switch (kind()) {
    case Kind::Customer:
        PersonList->Clear();
        break;
    case Kind::Vendor:
        companyList->Clear();
        break;
    case Kind::Other:
        otherlist->Clear();
        break;
    }
    withErrs.reset();
    if (programSide || packageSide) {
        m_noResolution->show();
        control<QWidget>(u"fmePanels"_s)->hide();
        switch (kind()) {
        case Kind::Customer:
            for (const auto& pair : personCompareList->NewEnum()) {
                const auto& p = programSide ? pair->dbPerson() : pair->qbPerson();
                const bool exists = programSide
                                        ? !p->SSN().isEmpty() || !p->companyName().isEmpty()
                                        : !p->FirstName().isEmpty() || !p->companyName().isEmpty();
                if (exists)
                    PersonList->addPerson(*p, QString());
            }
            break;
        case Kind::Vendor:
            for (const auto& pair : companyCompareList->NewEnum()) {
                const auto& c = programSide ? pair->dbCompany() : pair->qbCompany();
                if (!c->companyName.isEmpty())
                    companyList->addcompany(*c);
            }
            break;
        case Kind::Other:
            for (const auto& pair : otherCompareList->NewEnum()) {
                const auto& o = programSide ? pair->dbOther() : pair->qbOther();
                if (!o->companyName().isEmpty() || !o->LastName().isEmpty() ||
                    !o->FirstName().isEmpty())
                    otherlist->AddItem(*o, QString());
            }
            break;
        }
    }
    drawUpdateList(false);
    modMainForm::endBusy(this);
    if (!programSide && !packageSide) {
        editing = false;
        m_noResolution->show();
        control<QWidget>(u"fmePanels"_s)->hide();
        selectPair();
    }
}

void qevFrmSynchronizeQuickBooks::chooseResolution()
{
    if (editing || !control<QRadioButton>(u"optManual"_s)->isChecked())
        return;
    // The panel works on the selected pair's record; with no pair selected
    // that is the empty pair's, so the panel opens empty.
    m_noResolution->hide();
    control<QWidget>(u"fmePanels"_s)->show();
    clearPersonFields();
    clearCompanyFields();
    clearOtherNameFields();
    const bool useProgram = control<QRadioButton>(u"optUseApp"_s)->isChecked();
    switch (kind()) {
    case Kind::Customer:
        person = useProgram ? personCompare->dbPerson() : personCompare->qbPerson();
        showPerson();
        break;
    case Kind::Vendor:
        Company = useProgram ? companyCompare->dbCompany() : companyCompare->qbCompany();
        showCompany();
        break;
    case Kind::Other:
        other = useProgram ? otherCompare->dbOther() : otherCompare->qbOther();
        showOtherName();
        break;
    }
}

void qevFrmSynchronizeQuickBooks::showPerson()
{
    const auto set = [this](const QString& name, const QString& value) {
        m_texts.value(name)->setText(value);
    };
    set(u"mskBuyerSSN"_s, person->SSN());
    set(u"mskBuyerDL"_s, person->DriversLicense());
    if (person->BirthDate().isValid())
        m_birthDate->setDate(person->BirthDate());
    set(u"mskBuyerHomePhone"_s, person->HomePhone()->Number());
    set(u"mskBuyerPhoneWork"_s, person->WorkPhone()->Number());
    set(u"mskBuyerPhoneOther"_s, person->OtherPhone()->Number());
    set(u"mskPhone"_s, person->Phone()->Number());
    set(u"mskFax"_s, person->Fax()->Number());
    set(u"txtBuyer1Street1"_s, person->address()->Street());
    set(u"txtBuyerCity"_s, person->address()->City());
    const int state = m_combos.value(u"cboBuyerState"_s)->findText(person->address()->State());
    if (state >= 0)
        m_combos.value(u"cboBuyerState"_s)->setCurrentIndex(state);
    set(u"txtBuyerFirstName"_s, person->FirstName());
    set(u"txtBuyerLastName"_s, person->LastName());
    set(u"mskBuyerZip"_s, person->address()->zip());
    set(u"txtCompanyNAme"_s, person->companyName());
}

void qevFrmSynchronizeQuickBooks::showCompany()
{
    m_texts.value(u"txtCompanyCompanyName"_s)->setText(Company->companyName);
    m_texts.value(u"txtCompanyStreet"_s)->setText(Company->address()->Street());
    m_texts.value(u"txtcompanyCity"_s)->setText(Company->address()->City());
    const int state = m_combos.value(u"cboCompanyState"_s)->findText(Company->address()->State());
    if (state >= 0)
        m_combos.value(u"cboCompanyState"_s)->setCurrentIndex(state);
    m_texts.value(u"mskCompanyZip"_s)->setText(Company->address()->zip());
    m_texts.value(u"mskCompanyPhone"_s)->setText(Company->PhoneNumber()->Number());
    m_texts.value(u"mskCompanyFax"_s)->setText(Company->Fax()->Number());
}

void qevFrmSynchronizeQuickBooks::showOtherName()
{
    m_texts.value(u"txtOtherCompanyName"_s)->setText(other->companyName());
    m_texts.value(u"txtOtherFirstName"_s)->setText(other->FirstName());
    m_texts.value(u"txtOtherLastName"_s)->setText(other->LastName());
    m_texts.value(u"txtOtherStreet"_s)->setText(other->address()->Street());
    m_texts.value(u"txtOtherCity"_s)->setText(other->address()->City());
    const int state = m_combos.value(u"cboOtherState"_s)->findText(other->address()->State());
    if (state >= 0)
        m_combos.value(u"cboOtherState"_s)->setCurrentIndex(state);
    m_texts.value(u"mskOtherZip"_s)->setText(other->address()->zip());
    m_texts.value(u"mskOtherPhone"_s)->setText(other->Phone()->Number());
    m_texts.value(u"mskOtherOtherPhone"_s)->setText(other->OtherPhone()->Number());
    m_texts.value(u"mskOtherFax"_s)->setText(other->Fax()->Number());
}

// A cleared panel gets a new record; the boxes a dealer tends to repeat from
// one entry to the next (the state, and the street and names of a vendor or
// other name) keep their text, which filling the panel from a record replaces.
void qevFrmSynchronizeQuickBooks::clearPersonFields()
{
    for (const QString& name :
         {u"txtBuyer1Street1"_s, u"txtBuyerStreet2"_s, u"txtBuyerCity"_s, u"txtBuyerFirstName"_s,
          u"txtBuyerLastName"_s, u"txtCompanyNAme"_s, u"mskBuyerDL"_s, u"mskBuyerHomePhone"_s,
          u"mskBuyerPhoneWork"_s, u"mskBuyerPhoneOther"_s, u"mskPhone"_s, u"mskFax"_s,
          u"mskBuyerSSN"_s, u"mskBuyerZip"_s})
        m_texts.value(name)->clear();
    m_birthDate->setDate(noBirthDate);
    person = std::make_shared<qevClsPerson>();
}

void qevFrmSynchronizeQuickBooks::clearCompanyFields()
{
    for (const QString& name : {u"txtcompanyCity"_s, u"txtCompanyCompanyName"_s,
                                u"mskCompanyPhone"_s, u"mskCompanyFax"_s, u"mskCompanyZip"_s})
        m_texts.value(name)->clear();
    Company = std::make_shared<qevClsCompany>();
}

void qevFrmSynchronizeQuickBooks::clearOtherNameFields()
{
    for (const QString& name : {u"txtOtherCity"_s, u"txtOtherCompanyName"_s, u"mskOtherPhone"_s,
                                u"mskOtherOtherPhone"_s, u"mskOtherFax"_s, u"mskOtherZip"_s})
        m_texts.value(name)->clear();
    other = std::make_shared<qevClsOtherName>();
}

void qevFrmSynchronizeQuickBooks::addToUpdateList()
{
    if (m_noResolution->isVisibleTo(this))
        return;
    const auto text = [this](const QString& name) {
        return maskedValue(m_texts.value(name));
    };
    qevClsErrorMsgs errmsgs;
    bool passed = false;
    switch (kind()) {
    case Kind::Customer:
        person->address()->setCity(text(u"txtBuyerCity"_s));
        person->address()->setState(m_combos.value(u"cboBuyerState"_s)->currentText());
        person->address()->setZip(text(u"mskBuyerZip"_s));
        person->address()->setStreet(
            QString(text(u"txtBuyer1Street1"_s) + u" "_s + text(u"txtBuyerStreet2"_s)).trimmed());
        person->setBirthDate(m_birthDate->date());
        person->setCompanyName(text(u"txtCompanyNAme"_s));
        person->setDriversLicense(text(u"mskBuyerDL"_s));
        person->setFirstName(text(u"txtBuyerFirstName"_s));
        person->setLastName(text(u"txtBuyerLastName"_s));
        person->setSSN(m_texts.value(u"mskBuyerSSN"_s)->displayText());
        person->HomePhone()->setNumber(m_texts.value(u"mskBuyerHomePhone"_s)->displayText());
        person->WorkPhone()->setNumber(m_texts.value(u"mskBuyerPhoneWork"_s)->displayText());
        person->OtherPhone()->setNumber(m_texts.value(u"mskBuyerPhoneOther"_s)->displayText());
        person->Phone()->setNumber(m_texts.value(u"mskPhone"_s)->displayText());
        person->Fax()->setNumber(m_texts.value(u"mskFax"_s)->displayText());
        passed = person->verifyClass(true, errmsgs, false, false, false, false, false, false, false,
                                     false);
        break;
    case Kind::Vendor:
        Company->address()->setCity(text(u"txtcompanyCity"_s));
        Company->address()->setState(m_combos.value(u"cboCompanyState"_s)->currentText());
        Company->address()->setZip(text(u"mskCompanyZip"_s));
        Company->address()->setStreet(text(u"txtCompanyStreet"_s));
        Company->companyName = text(u"txtCompanyCompanyName"_s);
        Company->PhoneNumber()->setNumber(m_texts.value(u"mskCompanyPhone"_s)->displayText());
        Company->Fax()->setNumber(m_texts.value(u"mskCompanyFax"_s)->displayText());
        passed = Company->verifyClass(errmsgs, u"Company"_s, true);
        break;
    case Kind::Other:
        other->address()->setCity(text(u"txtOtherCity"_s));
        other->address()->setState(m_combos.value(u"cboOtherState"_s)->currentText());
        other->address()->setZip(text(u"mskOtherZip"_s));
        other->address()->setStreet(text(u"txtOtherStreet"_s));
        other->setCompanyName(text(u"txtOtherCompanyName"_s));
        other->Phone()->setNumber(m_texts.value(u"mskOtherPhone"_s)->displayText());
        other->OtherPhone()->setNumber(m_texts.value(u"mskOtherOtherPhone"_s)->displayText());
        other->Fax()->setNumber(m_texts.value(u"mskOtherFax"_s)->displayText());
        other->setLastName(text(u"txtOtherLastName"_s));
        other->setFirstName(text(u"txtOtherFirstName"_s));
        passed = other->verifyClass(errmsgs);
        break;
    }
    if (!passed) {
        MessageBox::show(errmsgs.Display(), u"Error."_s);
        return;
    }
    switch (kind()) {
    case Kind::Customer:
        PersonList->addPerson(*person, QString());
        break;
    case Kind::Vendor:
        companyList->addcompany(*Company);
        break;
    case Kind::Other:
        otherlist->AddItem(*other, QString());
        break;
    }
    drawUpdateList(true);
    switch (kind()) {
    case Kind::Customer:
        clearPersonFields();
        break;
    case Kind::Vendor:
        clearCompanyFields();
        break;
    case Kind::Other:
        clearOtherNameFields();
        break;
    }
    // An entry taken out for editing is back in the list: cover the panels
    // until another one is chosen.
    if (editing) {
        m_noResolution->show();
        control<QWidget>(u"fmePanels"_s)->hide();
        editing = false;
    }
    m_tabs->setCurrentIndex(3);
}

void qevFrmSynchronizeQuickBooks::removeAfterInWithErrs(qint32 position)
{
    if (withErrs)
        ErrorPositions::removeAfter(*withErrs, position);
}

void qevFrmSynchronizeQuickBooks::editEntry()
{
    const int row = m_itemsToUpdate->currentRow();
    if (m_itemsToUpdate->rowCount() <= 1 || row < 1 || row > updateListCount())
        return;
    switch (kind()) {
    case Kind::Customer:
        person = PersonList->item(row);
        showPerson();
        break;
    case Kind::Vendor:
        Company = companyList->item(row);
        showCompany();
        break;
    case Kind::Other:
        other = otherlist->item(row);
        showOtherName();
        break;
    }
    removeAfterInWithErrs(row);
    switch (kind()) {
    case Kind::Customer:
        PersonList->Remove(row);
        break;
    case Kind::Vendor:
        companyList->Remove(row);
        break;
    case Kind::Other:
        otherlist->Remove(row);
        break;
    }
    drawUpdateList(true);
    editing = true;
    m_noResolution->hide();
    control<QWidget>(u"fmePanels"_s)->show();
    m_tabs->setCurrentIndex(2);
}

void qevFrmSynchronizeQuickBooks::removeEntry()
{
    const int row = m_itemsToUpdate->currentRow();
    if (m_itemsToUpdate->rowCount() <= 1 || row < 1 || row > updateListCount())
        return;
    removeAfterInWithErrs(row);
    switch (kind()) {
    case Kind::Customer:
        PersonList->Remove(row);
        break;
    case Kind::Vendor:
        companyList->Remove(row);
        break;
    case Kind::Other:
        otherlist->Remove(row);
        break;
    }
    drawUpdateList(true);
}

void qevFrmSynchronizeQuickBooks::removeErrorEntries()
{
    if (withErrs) {
        for (qsizetype i = withErrs->size() - 1; i >= 0; --i) {
            const qint32 position = withErrs->at(i);
            if (position < 1 || position > updateListCount())
                continue;
            switch (kind()) {
            case Kind::Customer:
                PersonList->Remove(position);
                break;
            case Kind::Vendor:
                companyList->Remove(position);
                break;
            case Kind::Other:
                otherlist->Remove(position);
                break;
            }
        }
    }
    drawUpdateList(false);
    withErrs.reset();
}

void qevFrmSynchronizeQuickBooks::updateItems()
{
    withErrs = QList<qint32>();
    control<QPushButton>(u"cmdRemoveErrors"_s)->setEnabled(false);
    qevClsErrorMsgs errmsgs;
    if (!anyUpdateEntries()) {
        errmsgs.Add(u"Please add items to the list to be updated."_s);
        MessageBox::show(errmsgs.Display(), u"Error."_s);
        return;
    }
    ProgressBarSink progress(m_progress);
    bool passed = false;
    switch (kind()) {
    case Kind::Customer:
        passed = PersonList->verifyClass(errmsgs, &*withErrs, nullptr);
        break;
    case Kind::Vendor:
        passed = companyList->verifyClass(errmsgs, *withErrs, nullptr);
        break;
    case Kind::Other:
        passed = otherlist->verifyClass(errmsgs, *withErrs, &progress);
        break;
    }
    if (!passed) {
        MessageBox::show(errmsgs.Display(), u"Error."_s);
        drawUpdateList(true);
        control<QPushButton>(u"cmdRemoveErrors"_s)->setEnabled(true);
        return;
    }
    if (kind() == Kind::Vendor && errmsgs.Count() > 0) {
        if (MessageBox::show(errmsgs.Display(), QString(), MessageBox::Buttons::YesNo) ==
            MessageBox::Answer::No)
            return;
    }
    bool updated = false;
    switch (kind()) {
    case Kind::Customer:
        updated = m_services.updatePersonList(*PersonList, errmsgs, &progress);
        break;
    case Kind::Vendor:
        updated = m_services.updateCompanyList(*companyList, errmsgs, &progress);
        break;
    case Kind::Other:
        updated = m_services.updateothernameList(*otherlist, errmsgs, &progress);
        break;
    }
    if (!updated) {
        MessageBox::show(u"An Error Has Occured: \r\n"_s + errmsgs.Display(), u"Error."_s);
        return;
    }
    MessageBox::show(u"Updated!"_s, u"Success!"_s);
    chooseKind(Kind::Customer);
}
