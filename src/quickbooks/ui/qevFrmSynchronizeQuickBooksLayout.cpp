#include "common/EmptyDates.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsAddress.h"
#include "platform/ui/ComboBoxSink.h"
#include "quickbooks/ui/qevFrmSynchronizeQuickBooks.h"

#include <QComboBox>
#include <QDateEdit>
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

using namespace Qt::Literals::StringLiterals;

// The window's four tabs and their controls; what the controls do is in
// qevFrmSynchronizeQuickBooks.cpp.

namespace {

const QString phoneMask = u"(000) 000-0000;_"_s;
const QString zipMask = u"00000;_"_s;
const QString ssnMask = u"000-00-0000;_"_s;

QTableWidget* syncGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    return grid;
}

QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A cover over a part of a tab, with its one line of text.
QFrame* newCover(QWidget* parent, const QString& name, const QString& text)
{
    auto* cover = new QFrame(parent);
    cover->setObjectName(name);
    auto* layout = new QVBoxLayout(cover);
    auto* label = new QLabel(text, cover);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return cover;
}

} // namespace

void qevFrmSynchronizeQuickBooks::build()
{
    auto* outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"SSTab1"_s);
    m_tabs->addTab(buildLoadTab(), u"Load Unsynchronized Data"_s);
    m_tabs->addTab(buildDifferenceTab(), u"Difference Summary"_s);
    m_tabs->addTab(buildResolveTab(), u"Resolve Differences"_s);
    m_tabs->addTab(buildUpdateTab(), u"Items To Be Updated"_s);
    outer->addWidget(m_tabs, 1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"prgProgress"_s);
    m_progress->hide();
    outer->addWidget(m_progress);
    connect(m_tabs, &QTabWidget::currentChanged, this, &qevFrmSynchronizeQuickBooks::tabChanged);
    resize(960, 760);
}

QWidget* qevFrmSynchronizeQuickBooks::buildLoadTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);

    auto* loadOptions = new QGroupBox(u"Load Options"_s, page);
    loadOptions->setObjectName(u"fmeLoadOptions"_s);
    auto* loadLayout = new QVBoxLayout(loadOptions);
    const QList<std::pair<QString, QString>> kinds{{u"optCustomer"_s, u"Customer"_s},
                                                   {u"optVendor"_s, u"Vendor"_s},
                                                   {u"optOther"_s, u"Other Name"_s}};
    for (const auto& [name, caption] : kinds) {
        auto* option = newOption(loadOptions, name, caption);
        loadLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, name] {
            chooseKind(name == u"optCustomer"_s ? Kind::Customer
                       : name == u"optVendor"_s ? Kind::Vendor
                                                : Kind::Other);
        });
    }
    layout->addWidget(loadOptions, 0, 0);

    auto* criteria = new QGroupBox(u"Search Criteria"_s, page);
    criteria->setObjectName(u"fmeSearchCriteria"_s);
    auto* criteriaLayout = new QFormLayout(criteria);
    for (const auto& [name, label] : {std::pair{u"txtStartsWith"_s, u"Starts With"_s},
                                      std::pair{u"txtEndsWith"_s, u"Ends With"_s}}) {
        auto* box = new QLineEdit(criteria);
        box->setObjectName(name);
        m_texts.insert(name, box);
        criteriaLayout->addRow(label, box);
    }
    m_maxReturned = new fuvCtlNumberBox(criteria);
    m_maxReturned->setObjectName(u"numMaxReturned"_s);
    m_maxReturned->setValue(100);
    m_maxReturned->setMinimumHeight(m_texts.value(u"txtStartsWith"_s)->sizeHint().height());
    criteriaLayout->addRow(u"Max Returned"_s, m_maxReturned);
    layout->addWidget(criteria, 0, 1);

    m_sortBy = new QGroupBox(u"Sort By"_s, page);
    m_sortBy->setObjectName(u"fmeSortBy"_s);
    auto* sortLayout = new QVBoxLayout(m_sortBy);
    auto* byPackage = newOption(m_sortBy, u"optWB"_s, u"Quick Books"_s);
    auto* byProgram = newOption(m_sortBy, u"optSortByTDXM"_s, u"Trevalin DXM"_s);
    byProgram->setChecked(true);
    sortLayout->addWidget(byPackage);
    sortLayout->addWidget(byProgram);
    connect(byPackage, &QRadioButton::clicked, this, [this] { sortBy(13); });
    connect(byProgram, &QRadioButton::clicked, this, [this] { sortBy(11); });
    m_sortBy->setEnabled(false);
    layout->addWidget(m_sortBy, 0, 2);

    auto* unsynchronized = new QGroupBox(u"Unsynchronized Data"_s, page);
    unsynchronized->setObjectName(u"fmeUnsynchronizied"_s);
    auto* dataLayout = new QVBoxLayout(unsynchronized);
    m_unsynchronized = syncGrid(unsynchronized, u"grdUnsynchroniziedData"_s);
    m_unsynchronized->setMinimumHeight(280);
    m_unsynchronized->hide();
    connect(m_unsynchronized, &QTableWidget::cellClicked, this,
            &qevFrmSynchronizeQuickBooks::selectPair);
    m_notLoaded = newCover(unsynchronized, u"fmeNotLoaded"_s,
                           u"No Data Has Been Loaded, Please Click Load"_s);
    dataLayout->addWidget(m_unsynchronized, 1);
    dataLayout->addWidget(m_notLoaded, 1);
    layout->addWidget(unsynchronized, 1, 0, 1, 3);

    auto* updateOptions = new QGroupBox(u"Update Options"_s, page);
    updateOptions->setObjectName(u"fmeUpdateOptions"_s);
    auto* updateLayout = new QVBoxLayout(updateOptions);
    const QList<std::pair<QString, QString>> updates{
        {u"optUseTDXMInfo"_s,
         u"Use Trevalin Data For All Entries ( Only Applies if Trevalin Data exists)"_s},
        {u"optUseQBData"_s,
         u"Use Quick Book Data For All Entries ( Only Applies if Quickbook Data exists)"_s},
        {u"optManual"_s, u"Allow Me To Make All Descidions Manually ( Every Row Must Be "
                         u"Concidered Separately)"_s}};
    for (const auto& [name, caption] : updates) {
        auto* option = newOption(updateOptions, name, caption);
        updateLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this,
                [this, option] { chooseUpdateOption(option); });
    }
    layout->addWidget(updateOptions, 2, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    auto* loadButton = newButton(page, u"cmdLoad"_s, u"Load"_s);
    auto* next = newButton(page, u"cmdLoadNext"_s, u"&Next >"_s);
    next->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(loadButton);
    buttons->addWidget(next);
    connect(loadButton, &QPushButton::clicked, this, &qevFrmSynchronizeQuickBooks::load);
    connect(next, &QPushButton::clicked, this, &qevFrmSynchronizeQuickBooks::loadNext);
    layout->addLayout(buttons, 3, 0, 1, 3);
    layout->setRowStretch(1, 1);
    return page;
}

QWidget* qevFrmSynchronizeQuickBooks::buildDifferenceTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_differences = syncGrid(page, u"grdDifferenceSummary"_s);
    layout->addWidget(m_differences, 1);
    auto* resolution = new QGroupBox(u"Resolution Data"_s, page);
    resolution->setObjectName(u"fmeUseToResove"_s);
    auto* resolutionLayout = new QHBoxLayout(resolution);
    auto* useApp = newOption(resolution, u"optUseApp"_s, u"Use TrevalinDXM Data"_s);
    auto* useQb = newOption(resolution, u"optUseQB"_s, u"Use QuickBooks Data"_s);
    resolutionLayout->addWidget(useApp);
    resolutionLayout->addWidget(useQb);
    connect(useApp, &QRadioButton::clicked, this, &qevFrmSynchronizeQuickBooks::chooseResolution);
    connect(useQb, &QRadioButton::clicked, this, &qevFrmSynchronizeQuickBooks::chooseResolution);
    layout->addWidget(resolution);
    auto* buttons = new QHBoxLayout;
    auto* next = newButton(page, u"cmdDiffNext"_s, u"&Next >"_s);
    buttons->addStretch(1);
    buttons->addWidget(next);
    connect(next, &QPushButton::clicked, this, &qevFrmSynchronizeQuickBooks::diffNext);
    layout->addLayout(buttons);
    return page;
}

QWidget* qevFrmSynchronizeQuickBooks::buildResolveTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* panels = new QWidget(page);
    panels->setObjectName(u"fmePanels"_s);
    auto* panelsLayout = new QVBoxLayout(panels);
    panelsLayout->setContentsMargins(0, 0, 0, 0);
    const auto addText = [this](QFormLayout* form, QWidget* parent, const QString& name,
                                const QString& label, const QString& mask = {}) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        if (!mask.isEmpty())
            box->setInputMask(mask);
        m_texts.insert(name, box);
        if (!label.isEmpty())
            form->addRow(label, box);
        return box;
    };
    const auto addStates = [this](QFormLayout* form, QWidget* parent, const QString& name) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(name);
        ComboBoxSink sink(combo);
        qevClsAddress::fillComboWithStates(sink);
        m_combos.insert(name, combo);
        form->addRow(u"State"_s, combo);
    };

    auto* customer = new QGroupBox(u"Customer"_s, panels);
    customer->setObjectName(u"fmeCustomer"_s);
    auto* customerForm = new QFormLayout(customer);
    addText(customerForm, customer, u"txtCompanyNAme"_s, u"Company Name"_s);
    addText(customerForm, customer, u"txtBuyerFirstName"_s, u"First Name"_s);
    addText(customerForm, customer, u"txtBuyerLastName"_s, u"Last Name"_s);
    addText(customerForm, customer, u"mskBuyerSSN"_s, u"Social Security Number"_s, ssnMask);
    auto* street = new QWidget(customer);
    auto* streetLayout = new QHBoxLayout(street);
    streetLayout->setContentsMargins(0, 0, 0, 0);
    streetLayout->addWidget(addText(customerForm, street, u"txtBuyer1Street1"_s, {}));
    streetLayout->addWidget(addText(customerForm, street, u"txtBuyerStreet2"_s, {}));
    customerForm->addRow(u"Street Address"_s, street);
    addText(customerForm, customer, u"txtBuyerCity"_s, u"City"_s);
    addStates(customerForm, customer, u"cboBuyerState"_s);
    addText(customerForm, customer, u"mskBuyerZip"_s, u"Zip Code"_s, zipMask);
    m_birthDate = new QDateEdit(customer);
    m_birthDate->setObjectName(u"calDateOfBirth"_s);
    m_birthDate->setMinimumDate(EmptyDates::noDate());
    m_birthDate->setDisplayFormat(u"MM/dd/yyyy"_s);
    customerForm->addRow(u"Date of Birth"_s, m_birthDate);
    addText(customerForm, customer, u"mskBuyerDL"_s, u"Drivers License"_s);
    auto* phones = new QWidget(customer);
    auto* phonesLayout = new QHBoxLayout(phones);
    phonesLayout->setContentsMargins(0, 0, 0, 0);
    auto* phoneCombo = new QComboBox(phones);
    phoneCombo->setObjectName(u"cboPhone"_s);
    phoneCombo->addItems({u"Home"_s, u"Work"_s, u"Other"_s, u"Phone"_s, u"Fax"_s});
    m_combos.insert(u"cboPhone"_s, phoneCombo);
    phonesLayout->addWidget(phoneCombo);
    for (const QString& name : {u"mskBuyerHomePhone"_s, u"mskBuyerPhoneWork"_s,
                                u"mskBuyerPhoneOther"_s, u"mskPhone"_s, u"mskFax"_s})
        phonesLayout->addWidget(addText(customerForm, phones, name, {}, phoneMask));
    // Every change of the choice shows its box, also one the program makes.
    connect(phoneCombo, &QComboBox::currentIndexChanged, this,
            &qevFrmSynchronizeQuickBooks::showPhoneBox);
    customerForm->addRow(u"Phone Numbers"_s, phones);
    panelsLayout->addWidget(customer);

    auto* company = new QGroupBox(u"Vendor"_s, panels);
    company->setObjectName(u"fmeCompany"_s);
    auto* companyForm = new QFormLayout(company);
    addText(companyForm, company, u"txtCompanyCompanyName"_s, u"Company Name"_s);
    addText(companyForm, company, u"txtCompanyStreet"_s, u"Street Address"_s);
    addText(companyForm, company, u"txtcompanyCity"_s, u"City"_s);
    addStates(companyForm, company, u"cboCompanyState"_s);
    addText(companyForm, company, u"mskCompanyZip"_s, u"Zip Code"_s, zipMask);
    addText(companyForm, company, u"mskCompanyPhone"_s, u"Phone"_s, phoneMask);
    addText(companyForm, company, u"mskCompanyFax"_s, u"Fax"_s, phoneMask);
    panelsLayout->addWidget(company);

    auto* otherName = new QGroupBox(u"Other Name"_s, panels);
    otherName->setObjectName(u"fmeOtherName"_s);
    auto* otherForm = new QFormLayout(otherName);
    addText(otherForm, otherName, u"txtOtherCompanyName"_s, u"Company Name"_s);
    addText(otherForm, otherName, u"txtOtherFirstName"_s, u"First Name"_s);
    addText(otherForm, otherName, u"txtOtherLastName"_s, u"Last Name"_s);
    addText(otherForm, otherName, u"txtOtherStreet"_s, u"Street Address"_s);
    addText(otherForm, otherName, u"txtOtherCity"_s, u"City"_s);
    addStates(otherForm, otherName, u"cboOtherState"_s);
    addText(otherForm, otherName, u"mskOtherZip"_s, u"Zip Code"_s, zipMask);
    addText(otherForm, otherName, u"mskOtherPhone"_s, u"Phone"_s, phoneMask);
    addText(otherForm, otherName, u"mskOtherOtherPhone"_s, u"Other Phone"_s, phoneMask);
    addText(otherForm, otherName, u"mskOtherFax"_s, u"Fax"_s, phoneMask);
    panelsLayout->addWidget(otherName);

    auto* add = newButton(panels, u"cmdSynchronizePerson"_s, u"&Add To Update List"_s);
    connect(add, &QPushButton::clicked, this, &qevFrmSynchronizeQuickBooks::addToUpdateList);
    panelsLayout->addWidget(add, 0, Qt::AlignRight);
    panelsLayout->addStretch(1);
    layout->addWidget(panels, 1);
    m_noResolution = newCover(page, u"fmeNoResolution"_s, u"Please Choose An Item To Update."_s);
    layout->addWidget(m_noResolution, 1);
    return page;
}

QWidget* qevFrmSynchronizeQuickBooks::buildUpdateTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_itemsToUpdate = syncGrid(page, u"grdItemsToUpdate"_s);
    connect(m_itemsToUpdate, &QTableWidget::cellDoubleClicked, this,
            &qevFrmSynchronizeQuickBooks::editEntry);
    layout->addWidget(m_itemsToUpdate, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const QList<std::pair<QString, QString>> captions{{u"cmdEdit"_s, u"Edit"_s},
                                                      {u"cmdRemove"_s, u"Remove"_s},
                                                      {u"cmdRemoveErrors"_s, u"Remove Errors"_s},
                                                      {u"cmdUpdate"_s, u"Update Items"_s}};
    for (const auto& [name, caption] : captions)
        buttons->addWidget(newButton(page, name, caption));
    layout->addLayout(buttons);
    connect(control<QPushButton>(u"cmdEdit"_s), &QPushButton::clicked, this,
            &qevFrmSynchronizeQuickBooks::editEntry);
    connect(control<QPushButton>(u"cmdRemove"_s), &QPushButton::clicked, this,
            &qevFrmSynchronizeQuickBooks::removeEntry);
    connect(control<QPushButton>(u"cmdRemoveErrors"_s), &QPushButton::clicked, this,
            &qevFrmSynchronizeQuickBooks::removeErrorEntries);
    connect(control<QPushButton>(u"cmdUpdate"_s), &QPushButton::clicked, this,
            &qevFrmSynchronizeQuickBooks::updateItems);
    control<QPushButton>(u"cmdRemoveErrors"_s)->setEnabled(false);
    return page;
}
