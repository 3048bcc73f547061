#include "payments/ui/qevFrmAddMiscPayment.h"

#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/MiscChargeDeskRules.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmAddMiscPaymentParts {

using DeskControls::named;

QGroupBox* notice(const QString& text, const char* frame, const char* label, QWidget* parent)
{
    return DeskControls::notice(frame, label, text, parent);
}

// The entry fields' backgrounds: light grey when the window opens, white
// while an account has them open, the system window colour once reset.
constexpr quint32 lightGreyBack = 0x00E0E0E0;
constexpr quint32 whiteBack = 0x00FFFFFF;

void paintEntry(QWidget* field, quint32 color)
{
    if (auto* number = qobject_cast<fuvCtlNumberBox*>(field)) {
        number->setBackColor(color);
        number->setDisabledBackColor(color);
        return;
    }
    fuvModControls::setBackColorIf(field, true, color, color);
}

QString errorOccurred()
{
    return QStringLiteral("An Error Has Occured: ");
}

} // namespace qevFrmAddMiscPaymentParts

qevFrmAddMiscPayment::qevFrmAddMiscPayment(qevClsVoreClient& client,
                                           PaymentDeskNavigator& navigator, qint32 user,
                                           QWidget* parent)
    : QDialog(parent), deal(std::make_shared<qevClsDeal>()), m_client(client),
      m_navigator(navigator), m_miscAccount(std::make_unique<qevClsMiscRecords>())
{
    using namespace qevFrmAddMiscPaymentParts;
    setObjectName(QStringLiteral("qevFrmAddMiscPayment"));
    setWindowTitle(QStringLiteral("Miscellaneous Payment"));
    m_numUser = DeskControls::hiddenUserNumber(user, this);
    m_txtDueDate = named(new QLineEdit(this), "txtDueDate");
    m_txtNumber = named(new QLineEdit(this), "txtNumber");
    // 135 by 15 twips.
    m_Label1 = named(new QLabel(this), "Label1");
    m_Label1->setFixedSize(9, 1);
    for (QWidget* unused : std::initializer_list<QWidget*>{m_txtDueDate, m_txtNumber, m_Label1})
        unused->hide();

    auto* cmdChooseAccount =
        named(new QPushButton(QStringLiteral("Choose account"), this), "cmdChooseAccount");
    cmdChooseAccount->setAutoDefault(false);
    m_fmeNoAcctChosen = notice(QStringLiteral("No Account Has been chosen"), "fmeNoAcctChosen",
                               "lblNoAcctChosen", this);
    m_fmeNoCurrentMiscCharges =
        notice(QStringLiteral("There are currently no misc charges on this account"),
               "fmeNoCurrentMiscCharges", "lblNoMiscCharges", this);
    m_grdMiscTable = DeskControls::readOnlyGrid("grdMiscTable", this);
    m_grdMiscTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdMiscTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdMiscTable->setMinimumSize(640, 160);

    auto* fmeMiscPymtInformation = named(
        new QGroupBox(QStringLiteral("Misc Payment Information"), this), "fmeMiscPymtInformation");
    auto* entry = new QGridLayout(fmeMiscPymtInformation);
    m_txtFor = named(new QLineEdit(fmeMiscPymtInformation), "txtFor");
    m_numAmount = named(new fuvCtlNumberBox(fmeMiscPymtInformation), "numAmount");
    m_numAmount->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numAmount->setMin(0);
    m_numAmount->setMax(999999.99);
    m_numAmount->setMinimumSize(120, 24);
    m_calDueDate = DeskControls::datePicker("calDueDate", fmeMiscPymtInformation);
    m_cmdAddMiscPayment =
        named(new QPushButton(QStringLiteral("Add Misc Charge"), fmeMiscPymtInformation),
              "cmdAddMiscPayment");
    m_cmdAddMiscPayment->setDefault(true);
    entry->addWidget(new QLabel(QStringLiteral("For"), fmeMiscPymtInformation), 0, 0);
    entry->addWidget(m_txtFor, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("Amount"), fmeMiscPymtInformation), 1, 0);
    entry->addWidget(m_numAmount, 1, 1);
    entry->addWidget(new QLabel(QStringLiteral("Due Date"), fmeMiscPymtInformation), 2, 0);
    entry->addWidget(m_calDueDate, 2, 1);
    entry->addWidget(m_cmdAddMiscPayment, 3, 1);

    auto* fmeChangeCurrentPayment =
        named(new QGroupBox(QStringLiteral("Change Current Payment Amount"), this),
              "fmeChangeCurrentPayment");
    auto* change = new QGridLayout(fmeChangeCurrentPayment);
    m_DTPnewDate = DeskControls::datePicker("DTPnewDate", fmeChangeCurrentPayment);
    m_numNewPaymentAmount =
        named(new fuvCtlNumberBox(fmeChangeCurrentPayment), "numNewPaymentAmount");
    m_numNewPaymentAmount->setMinimumSize(120, 24);
    m_numPaymentNumberToAddTo =
        named(new fuvCtlNumberBox(fmeChangeCurrentPayment), "numPaymentNumberToAddTo");
    m_numPaymentNumberToAddTo->setMin(-1);
    m_numPaymentNumberToAddTo->setValue(-1);
    m_numPaymentNumberToAddTo->setMinimumSize(120, 24);
    m_cmdChangePayment =
        named(new QPushButton(QStringLiteral("Change Payment"), fmeChangeCurrentPayment),
              "cmdChangePayment");
    m_cmdChangePayment->setAutoDefault(false);
    m_cmdChangePayment->setEnabled(false);
    change->addWidget(new QLabel(QStringLiteral("New Due Date"), fmeChangeCurrentPayment), 0, 0);
    change->addWidget(m_DTPnewDate, 0, 1);
    change->addWidget(new QLabel(QStringLiteral("New Payment Amount"), fmeChangeCurrentPayment), 1,
                      0);
    change->addWidget(m_numNewPaymentAmount, 1, 1);
    change->addWidget(
        new QLabel(QStringLiteral("Payment Number to add to"), fmeChangeCurrentPayment), 2, 0);
    change->addWidget(m_numPaymentNumberToAddTo, 2, 1);
    change->addWidget(m_cmdChangePayment, 3, 1);
    m_numNewPaymentAmount->textBox()->installEventFilter(this);
    m_numPaymentNumberToAddTo->textBox()->installEventFilter(this);

    m_cmdSchedulePayment =
        named(new QPushButton(QStringLiteral("Schedule Payment"), this), "cmdSchedulePayment");
    m_cmdRemoveMiscCharge =
        named(new QPushButton(QStringLiteral("Remove Misc Charge"), this), "cmdRemoveMiscCharge");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    for (QPushButton* button : {m_cmdSchedulePayment, m_cmdRemoveMiscCharge, m_cmdExit})
        button->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(cmdChooseAccount);
    top->addStretch();
    auto* ledger = new QGridLayout;
    ledger->addWidget(m_grdMiscTable, 0, 0);
    ledger->addWidget(m_fmeNoCurrentMiscCharges, 0, 0);
    ledger->addWidget(m_fmeNoAcctChosen, 0, 0);
    auto* frames = new QHBoxLayout;
    frames->addWidget(fmeMiscPymtInformation);
    frames->addWidget(fmeChangeCurrentPayment);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSchedulePayment);
    buttons->addWidget(m_cmdRemoveMiscCharge);
    buttons->addStretch();
    buttons->addWidget(m_cmdExit);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(ledger);
    outer->addLayout(frames);
    outer->addLayout(buttons);

    m_grdMiscTable->hide();
    m_fmeNoCurrentMiscCharges->hide();
    resetEntries();
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_txtFor, m_numAmount, m_numNewPaymentAmount, m_numPaymentNumberToAddTo})
        qevFrmAddMiscPaymentParts::paintEntry(field, qevFrmAddMiscPaymentParts::lightGreyBack);

    connect(cmdChooseAccount, &QPushButton::clicked, this, &qevFrmAddMiscPayment::chooseAccount);
    connect(m_cmdAddMiscPayment, &QPushButton::clicked, this, &qevFrmAddMiscPayment::addCharge);
    connect(m_cmdChangePayment, &QPushButton::clicked, this, &qevFrmAddMiscPayment::changeDueDate);
    connect(m_cmdRemoveMiscCharge, &QPushButton::clicked, this,
            &qevFrmAddMiscPayment::removeCharge);
    connect(m_cmdSchedulePayment, &QPushButton::clicked, this,
            &qevFrmAddMiscPayment::scheduleCharge);
    connect(m_cmdExit, &QPushButton::clicked, this, &qevFrmAddMiscPayment::reject);
    modMainForm::installBusyCloseGuard(this);
}

qevFrmAddMiscPayment::~qevFrmAddMiscPayment() = default;

void qevFrmAddMiscPayment::enableEntries(bool enable)
{
    for (QWidget* entry : std::initializer_list<QWidget*>{
             m_numAmount, m_txtFor, m_calDueDate, m_DTPnewDate, m_numNewPaymentAmount,
             m_cmdAddMiscPayment, m_cmdSchedulePayment})
        entry->setEnabled(enable);
    const quint32 back = enable ? qevFrmAddMiscPaymentParts::whiteBack
                                : fuvModControls::SystemWindowBackground;
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_txtFor, m_numAmount, m_numNewPaymentAmount})
        qevFrmAddMiscPaymentParts::paintEntry(field, back);
}

void qevFrmAddMiscPayment::resetEntries()
{
    enableEntries(false);
    m_numNewPaymentAmount->setValue(0);
    m_numPaymentNumberToAddTo->setValue(-1);
    m_numPaymentNumberToAddTo->setEnabled(false);
    qevFrmAddMiscPaymentParts::paintEntry(m_numPaymentNumberToAddTo,
                                          fuvModControls::SystemWindowBackground);
}

bool qevFrmAddMiscPayment::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_numNewPaymentAmount->textBox())
            newAmountLeft();
        else if (watched == m_numPaymentNumberToAddTo->textBox())
            paymentNumberLeft();
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmAddMiscPayment::newAmountLeft()
{
    if (m_numNewPaymentAmount->value() <= 0) {
        m_numPaymentNumberToAddTo->setEnabled(false);
        m_numPaymentNumberToAddTo->setValue(0);
        return;
    }
    m_numPaymentNumberToAddTo->setEnabled(true);
    qevFrmAddMiscPaymentParts::paintEntry(m_numPaymentNumberToAddTo,
                                          qevFrmAddMiscPaymentParts::whiteBack);
    if (m_numPaymentNumberToAddTo->value() != -1)
        m_cmdChangePayment->setEnabled(true);
}

// Once enabled the button stays so for the window's life.
void qevFrmAddMiscPayment::paymentNumberLeft()
{
    if (m_numPaymentNumberToAddTo->value() != -1)
        m_cmdChangePayment->setEnabled(true);
}

bool qevFrmAddMiscPayment::releaseAccount()
{
    if (!m_accountChosen)
        return true;
    qevClsErrorMsgs errors;
    if (!m_client.unlockBuyerTable(stock(), errors)) {
        MessageBox::error(errors.Display());
        return false;
    }
    return true;
}

void qevFrmAddMiscPayment::chooseAccount()
{
    if (modMainForm::isBusy(this))
        return;
    const WindowBusySpan busy(this);
    m_miscAccount = std::make_unique<qevClsMiscRecords>();
    m_grdMiscTable->hide();
    m_fmeNoCurrentMiscCharges->hide();
    m_fmeNoAcctChosen->show();
    if (releaseAccount())
        resetEntries();
    m_accountChosen = false;
    // Without a new choice the account chosen before is loaded again.
    if (auto picked = m_navigator.findSoldDeal(this, user()))
        deal = std::move(picked);
    if (stock() != -1)
        loadAccount(stock());
}

qint32 qevFrmAddMiscPayment::user() const
{
    return DeskControls::userNumberIn(*m_numUser);
}

qint32 qevFrmAddMiscPayment::stock() const
{
    return deal->stocknum();
}

void qevFrmAddMiscPayment::setMiscAccount(const qevClsMiscRecords& rows)
{
    m_miscAccount->FromString(rows.ToString());
    m_miscAccount->stocknum = stock();
    showRows();
}

void qevFrmAddMiscPayment::loadAccount(qint32 stockNumber)
{
    if (deal->stocknum() != stockNumber) {
        deal = std::make_shared<qevClsDeal>();
        deal->setStocknum(stockNumber);
    }
    qevClsErrorMsgs errors;
    qevClsMiscRecords rows = m_client.getMiscAccount(stockNumber, errors);
    if (rows.Count() == 0 && errors.Count() > 0) {
        MessageBox::error(qevFrmAddMiscPaymentParts::errorOccurred() + errors.Display());
        return;
    }
    *m_miscAccount = std::move(rows);
    m_miscAccount->stocknum = stockNumber;
    m_accountChosen = true;
    m_fmeNoAcctChosen->hide();
    showRows();
    enableEntries(true);
}

void qevFrmAddMiscPayment::showRows()
{
    if (m_miscAccount->Count() == 0) {
        m_grdMiscTable->hide();
        m_fmeNoCurrentMiscCharges->show();
        return;
    }
    showGrid();
}

// After a change the grid shows the reloaded rows, its headings alone when
// the change took the last one.
void qevFrmAddMiscPayment::showGrid()
{
    TableWidgetGridSink grid(m_grdMiscTable);
    m_miscAccount->addToGrid(grid);
    m_fmeNoCurrentMiscCharges->hide();
    m_grdMiscTable->show();
}

const qevClsMiscRecord* qevFrmAddMiscPayment::selectedCharge() const
{
    const int row = m_grdMiscTable->currentRow();
    if (!m_accountChosen || row < 1 || row > m_miscAccount->Count() ||
        m_grdMiscTable->selectedItems().isEmpty())
        return nullptr;
    // The first column shows the row's number, which names the ledger row.
    const QTableWidgetItem* number = m_grdMiscTable->item(row, 0);
    for (const auto& charge : m_miscAccount->NewEnum()) {
        if (number && QString::number(charge->Number) == number->text())
            return charge.get();
    }
    return m_miscAccount->item(row).get();
}

void qevFrmAddMiscPayment::addCharge()
{
    if (modMainForm::isBusy(this))
        return;
    qevClsErrorMsgs errors;
    MiscChargeDeskRules::checkNewCharge(m_txtFor->text(), m_numAmount->value(), m_accountChosen,
                                        errors);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    if (!MessageBox::confirm(QStringLiteral("You wish to add a misc fee in the amount ") +
                             ValueText::fromDouble(m_numAmount->value()) +
                             QStringLiteral(" to this account, Correct?")))
        return;
    const WindowBusySpan busy(this);
    if (m_client.addMiscCharge(user(), stock(), m_txtFor->text(), m_numAmount->value(),
                               m_calDueDate->date(), *m_miscAccount, errors)) {
        m_miscAccount->stocknum = stock();
        showGrid();
        m_cmdExit->setText(QStringLiteral("Exit"));
    } else {
        m_miscAccount->stocknum = stock();
        MessageBox::error(QStringLiteral("Misc charge not applied.  An error occurred: ") +
                          errors.Display());
    }
}

void qevFrmAddMiscPayment::changeDueDate()
{
    const qevClsMiscRecord* charge = selectedCharge();
    if (modMainForm::isBusy(this) || !charge)
        return;
    qevClsErrorMsgs errors;
    if (m_client.editMiscCharge(
            user(), stock(), charge->id, charge->Number, qint16(m_numPaymentNumberToAddTo->value()),
            1, m_numNewPaymentAmount->value(), m_DTPnewDate->date(), *m_miscAccount, errors)) {
        m_miscAccount->stocknum = stock();
        showRows();
        MessageBox::success(QStringLiteral("Misc charged edited!"));
    } else {
        MessageBox::error(qevFrmAddMiscPaymentParts::errorOccurred() + errors.Display());
    }
}

void qevFrmAddMiscPayment::removeCharge()
{
    if (modMainForm::isBusy(this))
        return;
    if (!m_accountChosen) {
        MessageBox::show(QStringLiteral("Please Choose An Account."),
                         QStringLiteral("Please Choose."));
        return;
    }
    const qevClsMiscRecord* charge = selectedCharge();
    qevClsErrorMsgs errors;
    MiscChargeDeskRules::checkRemoval(*m_miscAccount, charge, errors);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    const double owed = m_miscAccount->TotalDue(charge->id);
    if (!MessageBox::confirm(QStringLiteral("You wish to remove the misc charge in amount $") +
                             QString::number(owed, 'f', 2)))
        return;
    const qint32 number = charge->Number;
    const WindowBusySpan busy(this);
    if (m_client.removeMiscCharge(user(), stock(), number, *m_miscAccount, errors)) {
        m_miscAccount->stocknum = stock();
        showGrid();
        MessageBox::success(QStringLiteral("removed!"));
    } else {
        m_miscAccount->stocknum = stock();
        MessageBox::error(qevFrmAddMiscPaymentParts::errorOccurred() + errors.Display());
    }
}

void qevFrmAddMiscPayment::scheduleCharge()
{
    if (modMainForm::isBusy(this))
        return;
    const qevClsMiscRecord* charge = selectedCharge();
    qevClsErrorMsgs errors;
    MiscChargeDeskRules::checkSchedule(m_accountChosen, !m_fmeNoCurrentMiscCharges->isHidden(),
                                       charge, errors);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    // The row is copied: the reload below replaces the list it is in.
    qevClsMiscRecord chosen;
    chosen.FromString(charge->ToString());
    const WindowBusySpan busy(this);
    // The account's misc rows come back with the stored schedule.
    qevClsMiscRecords rows;
    if (m_navigator.scheduleMiscCharge(this, user(), stock(), chosen, rows))
        setMiscAccount(rows);
}

void qevFrmAddMiscPayment::reject()
{
    if (modMainForm::isBusy(this))
        return;
    // The window closes even when the account could not be given back.
    releaseAccount();
    m_accountChosen = false;
    QDialog::reject();
}
