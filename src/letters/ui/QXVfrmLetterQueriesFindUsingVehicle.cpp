#include "letters/ui/QXVfrmLetterQueriesFindUsingVehicle.h"

#include "controls/EditablePickList.h"
#include "db/modMainForm.h"
#include "letters/ui/LetterRecipientChain.h"
#include "letters/ui/QXVfrmLetterSQL.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QXVfrmLetterQueriesFindUsingVehicle::QXVfrmLetterQueriesFindUsingVehicle(
    std::shared_ptr<LetterRecipientChain> chain)
    : QDialog(chain->owner), m_chain(std::move(chain)), m_sold(new QRadioButton(u"Sold"_s, this)),
      m_inInventory(new QRadioButton(u"In Inventory"_s, this)), m_location(new QComboBox(this)),
      m_options(new QListWidget(this)), m_toUse(new QListWidget(this)),
      m_search(new QPushButton(u"&Search"_s, this)), m_cancel(new QPushButton(u"&Cancel"_s, this))
{
    setObjectName(u"QXVfrmLetterQueriesFindUsingVehicle"_s);
    setWindowTitle(u"Find Vehicle Using Vehicle Description"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    auto* criteria = new QFormLayout;
    const QList<std::pair<QString, QString>> boxes{{u"txtStockNumber"_s, u"Stock Number"_s},
                                                   {u"txtVinNumber"_s, u"VIN Number"_s},
                                                   {u"txtVin6"_s, u"VIN 6"_s},
                                                   {u"txtPlates"_s, u"Plates"_s},
                                                   {u"txtColor"_s, u"Color"_s},
                                                   {u"txtMake"_s, u"Make"_s},
                                                   {u"txtModel"_s, u"Model"_s},
                                                   {u"txtBody"_s, u"Body"_s},
                                                   {u"txtYearofVehicle"_s, u"Year of Vehicle"_s},
                                                   {u"txtFromAuction"_s, u"From Auction"_s},
                                                   {u"txtFromDealer"_s, u"From Dealer"_s},
                                                   {u"txtFirstName"_s, u"First Name"_s},
                                                   {u"txtLastName"_s, u"Last Name"_s}};
    for (const auto& [name, caption] : boxes) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMinimumWidth(140);
        m_boxes.insert(name, edit);
        criteria->addRow(caption, edit);
    }
    // The system fills no location list; the dealer may type one.
    m_location->setObjectName(u"cbolocation"_s);
    EditablePickList::makeEditable(m_location);
    criteria->addRow(u"Location"_s, m_location);
    // Purchase and sale dates start at the empty date.
    const auto dateRange = [this, criteria](const QString& title, const QString& after,
                                            const QString& before) {
        auto* frame = new QGroupBox(title, this);
        auto* form = new QFormLayout(frame);
        const QList<std::pair<QString, QString>> dates{{after, u"After"_s}, {before, u"Before"_s}};
        for (const auto& [name, caption] : dates) {
            auto* edit = new QLineEdit(u"1/1/1900"_s, frame);
            edit->setObjectName(name);
            m_boxes.insert(name, edit);
            form->addRow(caption, edit);
        }
        criteria->addRow(frame);
    };
    dateRange(u"Company Purchased"_s, u"txtPurchasedAfter"_s, u"txtPurchasedBefore"_s);
    dateRange(u"Company Sold"_s, u"txtSoldAfter"_s, u"txtSoldBefore"_s);
    auto* status = new QGroupBox(u"Ownership"_s, this);
    status->setObjectName(u"frmStatus"_s);
    auto* statusLayout = new QVBoxLayout(status);
    m_sold->setObjectName(u"optSold"_s);
    m_inInventory->setObjectName(u"optInInventory"_s);
    statusLayout->addWidget(m_sold);
    statusLayout->addWidget(m_inInventory);
    criteria->addRow(status);
    auto* accounts = new QWidget(this);
    auto* accountsLayout = new QVBoxLayout(accounts);
    accountsLayout->setContentsMargins(0, 0, 0, 0);
    auto* allAccounts = new QRadioButton(u"All Accounts"_s, accounts);
    allAccounts->setObjectName(u"optAllAccounts"_s);
    auto* recentAccounts =
        new QRadioButton(u"Recent Accounts (active in last 30 days)"_s, accounts);
    recentAccounts->setObjectName(u"optRecentAccounts"_s);
    accountsLayout->addWidget(allAccounts);
    accountsLayout->addWidget(recentAccounts);
    criteria->addRow(accounts);
    grid->addLayout(criteria, 0, 0, 3, 1);
    grid->addWidget(new QLabel(u"Double click the fields to return :"_s, this), 0, 1);
    grid->addWidget(m_options, 1, 1);
    grid->addWidget(new QLabel(u"Fields to return -- double click to remove"_s, this), 0, 2);
    grid->addWidget(m_toUse, 1, 2);
    grid->addWidget(m_search, 2, 1);
    grid->addWidget(m_cancel, 2, 2);
    m_options->setObjectName(u"lstFieldOptions"_s);
    m_toUse->setObjectName(u"lstFieldsToUse"_s);
    m_search->setObjectName(u"cmdSearch"_s);
    m_cancel->setObjectName(u"cmdCancel"_s);
    try {
        m_options->addItems(LetterRecipientSearch::offeredColumns(modMainForm::columnsOfMain()));
    } catch (const DbException&) {
        m_options->clear();
    }
    m_options->setCurrentRow(0);
    m_toUse->addItems(LetterRecipientSearch::defaultColumns());
    connect(m_options, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { addColumn(item->text()); });
    connect(m_toUse, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { removeColumn(m_toUse->row(item)); });
    connect(m_search, &QPushButton::clicked, this, &QXVfrmLetterQueriesFindUsingVehicle::search);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
}

QStringList QXVfrmLetterQueriesFindUsingVehicle::columnsToUse() const
{
    QStringList columns;
    for (int i = 0; i < m_toUse->count(); ++i)
        columns.append(m_toUse->item(i)->text());
    return columns;
}

void QXVfrmLetterQueriesFindUsingVehicle::addColumn(const QString& column)
{
    if (m_toUse->findItems(column, Qt::MatchExactly).isEmpty())
        m_toUse->addItem(column);
    m_search->setEnabled(m_toUse->count() > 0);
}

void QXVfrmLetterQueriesFindUsingVehicle::removeColumn(int row)
{
    if (row >= 0 && m_toUse->item(row)->text() != u"Stock_Number")
        delete m_toUse->takeItem(row);
    m_search->setEnabled(m_toUse->count() > 0);
}

LetterRecipientSearch::Criteria QXVfrmLetterQueriesFindUsingVehicle::criteria() const
{
    const auto text = [this](const QString& name) {
        return m_boxes.value(name)->text();
    };
    LetterRecipientSearch::Criteria found;
    found.stockNumber = text(u"txtStockNumber"_s);
    found.vin = text(u"txtVinNumber"_s);
    found.vin6 = text(u"txtVin6"_s);
    found.plates = text(u"txtPlates"_s);
    found.color = text(u"txtColor"_s);
    found.make = text(u"txtMake"_s);
    found.model = text(u"txtModel"_s);
    found.body = text(u"txtBody"_s);
    found.year = text(u"txtYearofVehicle"_s);
    found.fromAuction = text(u"txtFromAuction"_s);
    found.fromDealer = text(u"txtFromDealer"_s);
    found.firstName = text(u"txtFirstName"_s);
    found.lastName = text(u"txtLastName"_s);
    found.location = m_location->currentText();
    found.soldOnly = m_sold->isChecked();
    found.inInventoryOnly = m_inInventory->isChecked();
    return found;
}

void QXVfrmLetterQueriesFindUsingVehicle::search()
{
    const std::unique_ptr<Recordset> rows =
        LetterRecipientSearch::search(criteria(), columnsToUse());
    auto* results = new QXVfrmLetterSQL(m_chain, rows.get());
    results->show();
    close();
}
