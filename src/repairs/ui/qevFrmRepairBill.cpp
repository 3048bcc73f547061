#include "repairs/ui/qevFrmRepairBill.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "common/ui/modMainForm.h"
#include "common/ui/qevModScrollBars.h"
#include "controls/EditablePickList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "repairs/ui/HiddenIdBox.h"
#include "repairs/ui/RepairOrderPreview.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qevFrmRepairBillParts {

constexpr double kMaxCost = 9999999.99;
constexpr double kMaxTotal = 99999999.99;
constexpr double kMaxPartTotal = 999999.99;

fuvCtlNumberBox* moneyBox(QWidget* parent, double max, bool enabled = true)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setDataFormat(QStringLiteral("$#,##0.00"));
    box->setMin(0);
    box->setMax(max);
    box->setEnabled(enabled);
    box->setMinimumHeight(24);
    box->setMinimumWidth(110);
    return box;
}

QListWidget* partColumn(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    qevModScrollBars::setWindowStyleBit(list, false, qevModScrollBars::WS_VSCROLL);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Three lines show at a time; Up and Down move through the rest.
    list->setFixedHeight(list->fontMetrics().height() * 3 + 2 * list->frameWidth() + 6);
    return list;
}

// The leading digits of a text as a number.
double leadingNumber(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    return text.left(digits).toDouble();
}

} // namespace qevFrmRepairBillParts

qevFrmRepairBill::qevFrmRepairBill(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client), m_repair(std::make_unique<qevClsRepair>()),
      m_deal(std::make_shared<qevClsDeal>()), m_payer(std::make_shared<qevClsPerson>())
{
    setWindowTitle(QStringLiteral("Repair Bill"));
    m_numUser = HiddenIdBox::make(this, QStringLiteral("numUser"));
    m_orderPreview = std::make_unique<RepairOrderPreview>(*m_repair);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    auto* billingPage = new QWidget(m_tabs);
    auto* billingLayout = new QVBoxLayout(billingPage);
    m_chkDontCharge = new QCheckBox(QStringLiteral("Do Not Charge Customer"), billingPage);
    billingLayout->addWidget(m_chkDontCharge);
    billingLayout->addWidget(buildBilling());
    billingLayout->addWidget(buildParts());
    m_lblSalesReciept = new QLabel(billingPage);
    billingLayout->addWidget(m_lblSalesReciept);
    m_tabs->addTab(billingPage, QStringLiteral("Billing Information"));
    m_tabs->addTab(buildServices(), QStringLiteral("Services Rendered"));
    layout->addWidget(m_tabs);

    auto* buttons = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    buttons->addWidget(m_progress, 1);
    m_cmdPrintReciept = new QPushButton(QStringLiteral("Print Reciept"), this);
    m_cmdPrintReciept->hide();
    m_cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdExit = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {m_cmdPrintReciept, m_cmdPrint, m_cmdOK, m_cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    m_cmdOK->setDefault(true);

    connect(m_cmdOK, &QPushButton::clicked, this, &qevFrmRepairBill::cmdOK_Click);
    connect(m_cmdPrint, &QPushButton::clicked, this, &qevFrmRepairBill::cmdPrint_Click);
    connect(m_cmdPrintReciept, &QPushButton::clicked, this,
            &qevFrmRepairBill::cmdPrintReciept_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, [this] {
        if (!disabled())
            close();
    });
    connect(m_chkDontCharge, &QCheckBox::toggled, this, &qevFrmRepairBill::chargeChanged);
    connectTotals();
    modMainForm::installBusyCloseGuard(this);

    qevClsEmployee employees;
    ComboBoxSink repairmen(m_cboRepairMan);
    employees.fillEmployeeCombo(repairmen, true);
    m_cboRepairMan->setCurrentIndex(-1);
    m_dtpRepairDate->setDate(QDate::currentDate());
    m_dtpPickUpDate->setDate(QDate::currentDate());
    m_repair->repairDate = QDate::currentDate();
    m_tabs->setCurrentIndex(0);
    for (QWidget* watched :
         {static_cast<QWidget*>(m_cmdAddPart), static_cast<QWidget*>(m_cmdLookUpCompany),
          static_cast<QWidget*>(m_dtpPickUpDate), static_cast<QWidget*>(m_numTowing),
          static_cast<QWidget*>(m_txtPartDescription), static_cast<QWidget*>(m_txtService),
          static_cast<QWidget*>(m_cboRepairMan)})
        watched->installEventFilter(this);
    // The number box hands its focus to its text box.
    m_numTowing->textBox()->installEventFilter(this);
}

qevFrmRepairBill::~qevFrmRepairBill() = default;

QWidget* qevFrmRepairBill::buildBilling()
{
    using qevFrmRepairBillParts::kMaxCost;
    using qevFrmRepairBillParts::kMaxTotal;
    using qevFrmRepairBillParts::moneyBox;
    auto* frame = new QGroupBox(QStringLiteral("Billing Information"), this);
    frame->setObjectName(QStringLiteral("fmeBillingInformation"));
    auto* grid = new QGridLayout(frame);
    const auto row = [grid, frame](int r, int c, const QString& label, QWidget* field) {
        auto* caption = new QLabel(label, frame);
        grid->addWidget(caption, r, c * 2);
        grid->addWidget(field, r, c * 2 + 1);
        return caption;
    };
    // Read-only boxes are disabled, so they show grey.
    m_txtPayer = new QLineEdit(frame);
    m_txtPayer->setReadOnly(true);
    m_txtPayer->setEnabled(false);
    m_lblPayer = row(0, 0, QStringLiteral("Payer"), m_txtPayer);
    m_txtPayer->hide();
    m_lblPayer->hide();
    m_txtVin = new QLineEdit(frame);
    m_txtVin->setReadOnly(true);
    m_txtVin->setEnabled(false);
    row(0, 1, QStringLiteral("Vin"), m_txtVin);
    m_dtpRepairDate = new QDateEdit(frame);
    m_dtpRepairDate->setCalendarPopup(true);
    row(1, 0, QStringLiteral("Repair Date"), m_dtpRepairDate);
    m_dtpPickUpDate = new QDateEdit(frame);
    m_dtpPickUpDate->setCalendarPopup(true);
    row(1, 1, QStringLiteral("Pick Up Date"), m_dtpPickUpDate);
    m_mskRepairMade = new QLineEdit(frame);
    row(2, 0, QStringLiteral("Repair Made"), m_mskRepairMade);
    m_mskRemarks = new QLineEdit(frame);
    row(2, 1, QStringLiteral("Remarks"), m_mskRemarks);
    m_numLabor = moneyBox(frame, kMaxCost);
    row(3, 0, QStringLiteral("Cost of Labor"), m_numLabor);
    m_numParts = moneyBox(frame, kMaxCost, false);
    row(3, 1, QStringLiteral("Cost of Parts"), m_numParts);
    m_numOutsideRepair = moneyBox(frame, kMaxCost);
    row(4, 0, QStringLiteral("Cost of Outside Repair"), m_numOutsideRepair);
    m_numSubTotal = moneyBox(frame, kMaxCost, false);
    row(4, 1, QStringLiteral("SubTotal"), m_numSubTotal);
    m_numTowing = moneyBox(frame, kMaxCost);
    row(5, 0, QStringLiteral("Cost of Towing"), m_numTowing);
    m_numTax = moneyBox(frame, kMaxTotal, false);
    row(5, 1, QStringLiteral("Tax"), m_numTax);
    m_numTotal = moneyBox(frame, kMaxTotal, false);
    row(6, 1, QStringLiteral("Total"), m_numTotal);

    m_chkOurRepairMan = new QCheckBox(QStringLiteral("Our Repairman"), frame);
    grid->addWidget(m_chkOurRepairMan, 7, 0);
    m_fmeRepairPerson = new QFrame(frame);
    auto* person = new QHBoxLayout(m_fmeRepairPerson);
    person->setContentsMargins(0, 0, 0, 0);
    person->addWidget(new QLabel(QStringLiteral("Repairman"), m_fmeRepairPerson));
    m_cboRepairMan = new QComboBox(m_fmeRepairPerson);
    EditablePickList::makeEditable(m_cboRepairMan);
    person->addWidget(m_cboRepairMan, 1);
    grid->addWidget(m_fmeRepairPerson, 7, 1);
    // The list stays covered until "Our Repairman" is ticked.
    m_cboRepairMan->hide();

    m_chkOutside = new QCheckBox(QStringLiteral("Outside repairman"), frame);
    grid->addWidget(m_chkOutside, 7, 2);
    m_fmeOutsideCompanySplash = new QFrame(frame);
    auto* company = new QHBoxLayout(m_fmeOutsideCompanySplash);
    company->setContentsMargins(0, 0, 0, 0);
    m_txtCompanyName = new QLineEdit(QStringLiteral("No Company"), m_fmeOutsideCompanySplash);
    m_txtCompanyName->setReadOnly(true);
    m_txtCompanyName->setEnabled(false);
    // The company name stays covered until "Outside repairman" is ticked.
    m_txtCompanyName->hide();
    company->addWidget(m_txtCompanyName, 1);
    m_cmdLookUpCompany = new QPushButton(QStringLiteral("Look Up Company"), frame);
    company->addWidget(m_cmdLookUpCompany);
    m_cmdLookUpCompany->hide();
    grid->addWidget(m_fmeOutsideCompanySplash, 7, 3);

    connect(m_chkOurRepairMan, &QCheckBox::toggled, this, &qevFrmRepairBill::ourRepairManToggled);
    connect(m_chkOutside, &QCheckBox::toggled, this, &qevFrmRepairBill::outsideRepairmanToggled);
    connect(m_cboRepairMan, &QComboBox::currentIndexChanged, this,
            &qevFrmRepairBill::repairManChosen);
    connect(m_cmdLookUpCompany, &QPushButton::clicked, this,
            &qevFrmRepairBill::cmdLookUpCompany_Click);
    connect(m_mskRepairMade, &QLineEdit::textChanged, this, &qevFrmRepairBill::repairMadeChanged);
    connect(m_dtpRepairDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { m_repair->repairDate = date; });
    return frame;
}

QWidget* qevFrmRepairBill::buildParts()
{
    using qevFrmRepairBillParts::kMaxPartTotal;
    using qevFrmRepairBillParts::moneyBox;
    auto* frame = new QGroupBox(QStringLiteral("Parts"), this);
    frame->setObjectName(QStringLiteral("fmeParts"));
    auto* layout = new QGridLayout(frame);
    m_txtPartDescription = new QLineEdit(frame);
    m_txtPartNumber = new QLineEdit(frame);
    m_numPartQuantity = new fuvCtlNumberBox(frame);
    m_numPartQuantity->setMin(0);
    m_numPartQuantity->setMax(1000);
    m_numPartQuantity->setMinimumHeight(24);
    m_numPartPrice = moneyBox(frame, kMaxPartTotal);
    m_numPartsTotal = moneyBox(frame, kMaxPartTotal, false);
    m_cmdAddPart = new QPushButton(QStringLiteral("Add Part"), frame);
    m_cmdAddPart->setEnabled(false);
    const QStringList entryLabels{QStringLiteral("Part Description"), QStringLiteral("PartNumber"),
                                  QStringLiteral("Quantity"), QStringLiteral("Price of Part"),
                                  QStringLiteral("Total")};
    const QList<QWidget*> entries{m_txtPartDescription, m_txtPartNumber, m_numPartQuantity,
                                  m_numPartPrice, m_numPartsTotal};
    for (int column = 0; column < entries.size(); ++column) {
        layout->addWidget(new QLabel(entryLabels.at(column), frame), 0, column);
        layout->addWidget(entries.at(column), 1, column);
    }
    layout->addWidget(m_cmdAddPart, 1, 5);
    layout->addWidget(
        new QLabel(QStringLiteral("List of Parts                     Double click an item in the "
                                  "list in order to remove it."),
                   frame),
        2, 0, 1, 6);
    const QStringList headings{QStringLiteral("Description"), QStringLiteral("Part Number"),
                               QStringLiteral("Quantity"), QStringLiteral("Price"),
                               QStringLiteral("Total")};
    for (int column = 0; column < 5; ++column) {
        layout->addWidget(new QLabel(headings.at(column), frame), 3, column);
        m_lstParts[column] = qevFrmRepairBillParts::partColumn(frame);
        layout->addWidget(m_lstParts[column], 4, column);
        connect(m_lstParts[column], &QListWidget::currentRowChanged, this,
                &qevFrmRepairBill::selectPartLine);
        connect(
            m_lstParts[column], &QListWidget::itemDoubleClicked, this,
            [this, column](QListWidgetItem* item) { removePartAt(m_lstParts[column]->row(item)); });
    }
    m_lstID = new QListWidget(frame);
    m_lstID->hide();
    auto* arrows = new QVBoxLayout;
    m_cmdUp = new QPushButton(QStringLiteral("Up"), frame);
    m_cmdDown = new QPushButton(QStringLiteral("Down"), frame);
    m_cmdUp->setEnabled(false);
    m_cmdDown->setEnabled(false);
    arrows->addWidget(m_cmdUp);
    arrows->addWidget(m_cmdDown);
    layout->addLayout(arrows, 4, 5);

    connect(m_numPartQuantity, &fuvCtlNumberBox::Change, this,
            [this] { partChanged(m_numPartQuantity); });
    connect(m_numPartPrice, &fuvCtlNumberBox::Change, this,
            [this] { partChanged(m_numPartPrice); });
    connect(m_txtPartDescription, &QLineEdit::textChanged, this, &qevFrmRepairBill::updateAddPart);
    connect(m_cmdAddPart, &QPushButton::clicked, this, &qevFrmRepairBill::cmdAddPart_Click);
    connect(m_cmdUp, &QPushButton::clicked, this, &qevFrmRepairBill::cmdUp_Click);
    connect(m_cmdDown, &QPushButton::clicked, this, &qevFrmRepairBill::cmdDown_Click);
    return frame;
}

QWidget* qevFrmRepairBill::buildServices()
{
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Service Rendered"), page);
    frame->setObjectName(QStringLiteral("fmeServiceRentered"));
    auto* inner = new QVBoxLayout(frame);
    auto* entry = new QHBoxLayout;
    m_txtService = new QLineEdit(frame);
    m_cmdAddService = new QPushButton(QStringLiteral("Add Service"), frame);
    entry->addWidget(m_txtService, 1);
    entry->addWidget(m_cmdAddService);
    inner->addLayout(entry);
    m_lstServices = new QListWidget(frame);
    inner->addWidget(m_lstServices, 1);
    layout->addWidget(frame);
    connect(m_cmdAddService, &QPushButton::clicked, this, &qevFrmRepairBill::cmdAddService_Click);
    connect(m_lstServices, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { editServiceAt(m_lstServices->row(item)); });
    return page;
}

void qevFrmRepairBill::connectTotals()
{
    connect(m_numLabor, &fuvCtlNumberBox::Change, this, [this] {
        m_repair->laborCost = m_numLabor->value();
        showSubTotal();
    });
    connect(m_numOutsideRepair, &fuvCtlNumberBox::Change, this, [this] {
        m_repair->outSideCost = m_numOutsideRepair->value();
        showSubTotal();
    });
    connect(m_numTowing, &fuvCtlNumberBox::Change, this, [this] {
        m_repair->towingCost = m_numTowing->value();
        showSubTotal();
    });
    connect(m_numParts, &fuvCtlNumberBox::Change, this, &qevFrmRepairBill::showSubTotal);
    connect(m_numSubTotal, &fuvCtlNumberBox::Change, this, [this] {
        showTax();
        showTotal();
    });
    connect(m_numTax, &fuvCtlNumberBox::Change, this, &qevFrmRepairBill::showTotal);
}

void qevFrmRepairBill::setUp(std::shared_ptr<qevClsDeal> deal, qint32 user,
                             const QString& locationId)
{
    if (deal)
        m_deal = std::move(deal);
    m_numUser->setValue(user);
    m_repair->stocknum = m_deal->stocknum();
    m_txtVin->setText(m_deal->car().Vin());
    m_repair->repairLocation()->setId(locationId);
    m_repair->loadCurrentTax();
    m_noDeal = m_deal->DealTypeID() == 0;
    if (m_noDeal)
        m_chkDontCharge->setChecked(true);
    showTax();
}

bool qevFrmRepairBill::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmRepairBill::setBusy(bool busy)
{
    if (busy)
        modMainForm::beginBusy(this);
    else
        modMainForm::endBusy(this);
}

double qevFrmRepairBill::cents(double value)
{
    return fuvModMath::roundTo(value, 2);
}

void qevFrmRepairBill::showSubTotal()
{
    m_numSubTotal->setValue(cents(m_repair->subtotal()));
}

void qevFrmRepairBill::showTax()
{
    m_numTax->setValue(cents(m_repair->totalTax()));
    showTotal();
}

void qevFrmRepairBill::showTotal()
{
    m_numTotal->setValue(cents(m_repair->total()));
}

bool qevFrmRepairBill::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_txtService)
            m_tabs->setCurrentIndex(1);
        else if (watched != m_cboRepairMan)
            m_tabs->setCurrentIndex(0);
    } else if (event->type() == QEvent::FocusOut && watched == m_cboRepairMan) {
        Module1::autoCompleteCombo(m_cboRepairMan, m_cboRepairMan->currentText(), true);
        repairManChosen();
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmRepairBill::chargeChanged()
{
    m_payer = std::make_shared<qevClsPerson>();
    m_txtPayer->clear();
    m_txtPayer->hide();
    m_lblPayer->hide();
    m_lblSalesReciept->clear();
    if (m_noDeal && !m_chkDontCharge->isChecked()) {
        if (m_repair->stocknum != 0) {
            MessageBox::error(QStringLiteral("This vehcle is not sold, you cannot charge the "
                                             "customer."));
            m_chkDontCharge->setChecked(true);
            return;
        }
        // A bill on no vehicle is paid on the spot by whoever brings it.
        m_lblSalesReciept->setText(QStringLiteral("This bill will be paid Now"));
        m_repair->salesReciept = true;
        if (m_choosePayer)
            m_choosePayer(*this);
        m_txtPayer->show();
        m_lblPayer->show();
        if (m_payer->id() != -1)
            m_txtPayer->setText(m_payer->FullName(false));
    }
    m_repair->charge = !m_chkDontCharge->isChecked();
    showTax();
}

void qevFrmRepairBill::receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal)
{
    if (action == kDealAction && deal)
        m_deal = std::move(deal);
}

void qevFrmRepairBill::receiveCompany(std::shared_ptr<qevClsCompany> company)
{
    if (company)
        m_repair->setOutsideRepairMan(std::move(company));
}

void qevFrmRepairBill::receivePayer(std::shared_ptr<qevClsPerson> payer)
{
    if (payer)
        m_payer = std::move(payer);
}

void qevFrmRepairBill::ourRepairManToggled(bool on)
{
    m_cboRepairMan->setVisible(on);
    if (on) {
        m_cboRepairMan->setCurrentIndex(-1);
        m_cboRepairMan->setEditText(QString());
        m_repair->ourRepairMan()->setId(0);
    }
}

void qevFrmRepairBill::repairManChosen()
{
    m_repair->ourRepairMan()->setDisplay_ID(m_cboRepairMan->currentText());
    if (m_cboRepairMan->currentIndex() >= 0)
        m_repair->ourRepairMan()->setId(m_cboRepairMan->currentData().toInt());
}

void qevFrmRepairBill::outsideRepairmanToggled(bool on)
{
    m_txtCompanyName->setVisible(on);
    m_cmdLookUpCompany->setVisible(on);
    if (!on) {
        m_txtCompanyName->clear();
        m_repair->outsideRepairMan()->companyid = 0;
    }
}

void qevFrmRepairBill::cmdLookUpCompany_Click()
{
    if (disabled())
        return;
    m_repair->setOutsideRepairMan(std::make_shared<qevClsCompany>());
    setBusy(true);
    if (m_chooseCompany)
        m_chooseCompany(*this);
    setBusy(false);
    const qevClsCompany& company = *m_repair->outsideRepairMan();
    if (company.companyid != -1 && company.companyid != 0)
        m_txtCompanyName->setText(company.companyName);
    else
        m_txtCompanyName->clear();
}

void qevFrmRepairBill::partChanged(fuvCtlNumberBox* changed)
{
    const double product = m_numPartPrice->value() * m_numPartQuantity->value();
    if (product > m_numPartsTotal->Max()) {
        MessageBox::error(QStringLiteral("The maximum allowed for total is ") +
                          ValueText::fromDouble(m_numPartsTotal->Max()));
        changed->setValue(0);
        return;
    }
    m_numPartsTotal->setValue(fuvModMath::roundTo(product, 2));
    updateAddPart();
}

void qevFrmRepairBill::updateAddPart()
{
    m_cmdAddPart->setEnabled(m_numPartPrice->value() != 0 && m_numPartQuantity->value() != 0 &&
                             !m_txtPartDescription->text().isEmpty());
}

void qevFrmRepairBill::addPartLine(const QString& description, const QStringList& figures,
                                   const QString& key)
{
    m_lstParts[0]->addItem(description);
    for (int column = 1; column < 5; ++column)
        m_lstParts[column]->addItem(figures.value(column - 1));
    m_lstID->addItem(key);
}

void qevFrmRepairBill::cmdAddPart_Click()
{
    if (disabled())
        return;
    if (m_lstID->count() >= kMaxLines) {
        MessageBox::error(QStringLiteral("No more parts are allowed"));
        return;
    }
    const QString description = m_txtPartDescription->text();
    const double price = m_numPartPrice->value();
    const auto quantity = qint32(m_numPartQuantity->value());
    // The key is the table's line count; after a removal that count can be
    // the key of a part still on the bill, and then the next free number
    // is taken.
    int keyNumber = m_lstID->count();
    QString key;
    qevClsRepairParts::Item part;
    do {
        key = QString::number(keyNumber++);
        part = m_repair->parts()->Add(m_txtPartNumber->text(), description, price, quantity, key);
    } while (!part);
    m_numParts->setValue(cents(m_repair->parts()->total()));
    QStringList figures{m_txtPartNumber->text(), ValueText::fromDouble(quantity),
                        ValueText::fromDouble(price), ValueText::fromDouble(part->total())};
    for (qsizetype at = 0; at < qMax<qsizetype>(description.size(), 1); at += kPartPieceLength) {
        addPartLine(description.mid(at, kPartPieceLength), figures, key);
        figures = QStringList{QString(), QString(), QString(), QString()};
        m_numPartQuantity->setValue(0);
        m_txtPartNumber->setText(QStringLiteral("0"));
        m_numPartPrice->setValue(0);
    }
    m_txtPartDescription->clear();
    const bool scrolls = m_lstID->count() >= 4;
    if (scrolls) {
        scrollParts(1);
        scrollParts(-1);
    }
    m_cmdUp->setEnabled(scrolls);
    m_cmdDown->setEnabled(scrolls);
}

void qevFrmRepairBill::scrollParts(int step)
{
    for (QListWidget* list : m_lstParts) {
        QScrollBar* bar = list->verticalScrollBar();
        bar->setValue(bar->value() + step);
    }
}

void qevFrmRepairBill::cmdUp_Click()
{
    if (!disabled())
        scrollParts(-1);
}

void qevFrmRepairBill::cmdDown_Click()
{
    if (!disabled())
        scrollParts(1);
}

void qevFrmRepairBill::selectPartLine(int line)
{
    if (line < 0)
        return;
    for (QListWidget* list : m_lstParts)
        if (list->currentRow() != line)
            list->setCurrentRow(line);
    m_lstID->setCurrentRow(line);
}

void qevFrmRepairBill::removePartAt(int line)
{
    if (line < 0 || line >= m_lstID->count())
        return;
    const QString key = m_lstID->item(line)->text();
    // A key the bill no longer holds is passed over: the lines still go.
    m_repair->parts()->Remove(key);
    m_numParts->setValue(cents(m_repair->parts()->total()));
    for (int index = m_lstID->count() - 1; index >= 0; --index) {
        if (m_lstID->item(index)->text() != key)
            continue;
        for (QListWidget* list : m_lstParts)
            delete list->takeItem(index);
        delete m_lstID->takeItem(index);
    }
    scrollParts(1);
    scrollParts(-1);
}

void qevFrmRepairBill::addServiceLine(const QString& text)
{
    m_lstServices->addItem(text);
    m_repair->services()->Add(text, 0);
}

void qevFrmRepairBill::cmdAddService_Click()
{
    if (disabled())
        return;
    if (m_lstServices->count() >= kMaxLines) {
        MessageBox::error(QStringLiteral("No more descriptions may be entered."));
        return;
    }
    QString text = m_txtService->text();
    while (text.size() > kServicePieceLength) {
        addServiceLine(text.left(kServicePieceLength));
        text = text.mid(kServicePieceLength);
    }
    if (!text.isEmpty())
        addServiceLine(text);
    m_txtService->clear();
}

void qevFrmRepairBill::editServiceAt(int line)
{
    if (line < 0 || line >= m_lstServices->count())
        return;
    if (m_txtService->text().isEmpty())
        m_txtService->setText(m_lstServices->item(line)->text());
    delete m_lstServices->takeItem(line);
    m_repair->services()->Remove(line + 1);
}

void qevFrmRepairBill::repairMadeChanged()
{
    if (qevFrmRepairBillParts::leadingNumber(m_mskRepairMade->text()) > 0)
        m_mskRepairMade->clear();
}

void qevFrmRepairBill::cmdOK_Click()
{
    if (disabled() || m_stored)
        return;
    setBusy(true);
    if (m_mskRepairMade->text().isEmpty())
        m_mskRepairMade->setText(QStringLiteral("Repair"));
    qevClsRepair& bill = *m_repair;
    bill.charge = !m_chkDontCharge->isChecked();
    if (!bill.charge)
        bill.tsalesTax()->setTaxID(0);
    bill.description = m_mskRepairMade->text();
    bill.remark = m_mskRemarks->text();
    bill.PickUpDate = m_dtpPickUpDate->date();
    bill.repairDate = m_dtpRepairDate->date();
    if (!m_chkOutside->isChecked())
        bill.outsideRepairMan()->companyid = 0;
    if (!m_chkOurRepairMan->isChecked())
        bill.ourRepairMan()->setId(-1);

    qevClsErrorMsgs errors;
    const qint32 company = bill.outsideRepairMan()->companyid;
    const qint32 employee = bill.ourRepairMan()->id();
    if ((company == -1 || company == 0) && employee == -1)
        errors.Add(QStringLiteral("Please choose a repairman."));
    if (bill.laborCost != 0 && employee == -1)
        errors.Add(QStringLiteral(
            "If you assign a value to labor, you must choose a repairman from the Company"));
    if (bill.outSideCost != 0 && company == 0)
        errors.Add(QStringLiteral("If you assign a value to outside repair cost, you must choose "
                                  "an outside repair Company."));
    if (bill.total() == 0)
        errors.Add(QStringLiteral("Repair cannot be 0 "));
    if (bill.salesReciept && m_payer->id() == -1)
        errors.Add(QStringLiteral("Payer must be selected, please click do not charge customer "
                                  "and pick a payer."));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        setBusy(false);
        return;
    }
    if (company == -1)
        bill.outsideRepairMan()->companyid = 0;
    if (!MessageBox::confirm(QStringLiteral("You wish to add a repair in the amount of ") +
                             ValueText::fromDouble(bill.total()) + QStringLiteral(", Correct?"))) {
        setBusy(false);
        return;
    }
    if (bill.salesReciept && bill.stocknum == 0 && !takePayment(bill)) {
        errors.Add(QStringLiteral("Error with payment, please try again."));
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
        setBusy(false);
        return;
    }
    if (m_client.addRepair(HiddenIdBox::id(*m_numUser), bill, m_payer, errors)) {
        m_stored = true;
        MessageBox::success(QStringLiteral("Repair Bill Entered"));
        // The bill is stored: a second OK would store it again.
        m_cmdOK->setEnabled(false);
        m_cmdOK->setDefault(false);
        m_cmdExit->setDefault(true);
        m_cmdExit->setText(QStringLiteral("Exit"));
        if (bill.salesReciept)
            m_cmdPrintReciept->show();
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    setBusy(false);
}

bool qevFrmRepairBill::takePayment(qevClsRepair& bill)
{
    qevClsPaymentGroup& group = *bill.Payment();
    // Without a payment window the group stays empty and the store refuses
    // the bill, saying why.
    if (m_payments) {
        SalePaymentTaker::Request request;
        request.passTo = SalePaymentTaker::PassTo::Repair;
        request.amount = cents(bill.total());
        request.option = QStringLiteral("Repair");
        request.user = HiddenIdBox::id(*m_numUser);
        request.stockNumber = 0;
        request.customer = m_payer->FullName(false);
        request.car = bill.description;
        // The money is taken on the day of the repair.
        request.paymentDate = bill.repairDate;
        if (!m_payments->takePayment(request, group))
            return false;
    }
    group.paymentType->setId(qevClsPaymentType::repair);
    group.cust.set(m_payer);
    group.deal->setStocknum(0);
    // The payment itself is dated the day the car is picked up.
    group.paymentDate = bill.PickUpDate;
    group.placePaid = bill.repairLocation()->id();
    return true;
}

void qevFrmRepairBill::cmdPrint_Click()
{
    m_repair->repairDate = m_dtpRepairDate->date();
    m_orderPreview->PrintRepairOrder2(std::nullopt, std::nullopt, this);
}

void qevFrmRepairBill::cmdPrintReciept_Click()
{
    if (m_reprint)
        m_reprint(*m_deal);
}
