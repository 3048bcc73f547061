#include "deal/ui/qevFrmSchedule.h"

#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "controls/fuvModNumberText.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/ui/WidgetNames.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qevFrmScheduleParts {

constexpr int startDates = 30;
constexpr int rowsShown = 7;

QDate dateOf(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("M/d/yyyy"));
}

} // namespace qevFrmScheduleParts

qevFrmSchedule::Scheduler qevFrmSchedule::facadeScheduler(qevClsVoreClient& client, qint32 user,
                                                          qint32 stockNumber, qint32 id,
                                                          qint32 paymentNumber)
{
    return [&client, user, stockNumber, id,
            paymentNumber](const qevClsArray& dates, const qevClsArray& amounts,
                           qevClsMiscRecords& rows, qevClsErrorMsgs& errmsgs) {
        return client.scheduleMiscCharge(user, stockNumber, id, paymentNumber, dates, amounts, rows,
                                         errmsgs);
    };
}

qevFrmSchedule::qevFrmSchedule(Scheduler scheduler, const Charge& charge, QWidget* parent)
    : QDialog(parent), m_scheduler(std::move(scheduler)), m_charge(charge),
      m_miscAccount(std::make_unique<qevClsMiscRecords>())
{
    build();
    modMainForm::installBusyCloseGuard(this);
    filldates();
    m_txtPaymentFor->setText(charge.paymentFor);
    m_txtTotalPayment->setText(MiscChargeSchedule::amountText(std::abs(charge.amount)));
    m_optNumberOfPayments->setChecked(true);
    chooseByCount(true);
    updateTotal();
}

qevFrmSchedule::~qevFrmSchedule() = default;

void qevFrmSchedule::build()
{
    setObjectName(QStringLiteral("qevFrmSchedule"));
    setWindowTitle(QStringLiteral("Schedule Misc Charge"));
    auto* layout = new QGridLayout(this);
    m_txtPaymentFor = named(new QLineEdit(this), "txtPaymentFor");
    m_txtPaymentFor->setReadOnly(true);
    m_txtTotalPayment = named(new QLineEdit(this), "txtTotalPayment");
    m_txtTotalPayment->setReadOnly(true);
    m_cmbStartDate = named(new QComboBox(this), "cmbStartDate");
    EditablePickList::makeEditable(m_cmbStartDate);
    fuvModControls::installDropDownOnFocus(m_cmbStartDate);
    m_numNumberofDaysApart = named(new fuvCtlNumberBox(this), "numNumberofDaysApart");
    m_numNumberofDaysApart->setFixedHeight(24);
    m_numNumberofDaysApart->setMin(0);
    m_optNumberOfPayments =
        named(new QRadioButton(QStringLiteral("Number of Payments"), this), "optNumberOfPayments");
    m_optMaxPayemntAmount = named(new QRadioButton(QStringLiteral("Maximum Payment Amount"), this),
                                  "optMaxPayemntAmount");
    m_txtNumberofPayments = named(new fuvCtlNumberBox(this), "txtNumberofPayments");
    m_txtNumberofPayments->setFixedHeight(24);
    m_txtNumberofPayments->setMin(0);
    m_txtNumberofPayments->setMax(MiscChargeSchedule::maximumPayments);
    m_txtMaximumPaymentAmount = named(new fuvCtlNumberBox(this), "txtMaximumPaymentAmount");
    m_txtMaximumPaymentAmount->setFixedHeight(24);
    m_txtMaximumPaymentAmount->setMin(0);
    m_txtMaximumPaymentAmount->setMax(MiscChargeSchedule::maximumPaymentAmount);
    m_cmdCalculatePaymentSchedule =
        named(new QPushButton(QStringLiteral("Calculate Payment Schedule"), this),
              "cmdCalculatePaymentSchedule");
    m_lstScheduleDate = named(new QListWidget(this), "lstScheduleDate");
    m_lstScheduleAmt = named(new QListWidget(this), "lstScheduleAmt");
    for (QListWidget* list : {m_lstScheduleDate, m_lstScheduleAmt})
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cmdUp = named(new QPushButton(QStringLiteral("up"), this), "cmdUp");
    m_cmdDown = named(new QPushButton(QStringLiteral("down"), this), "cmdDown");
    m_lblTotal = named(new QLabel(QStringLiteral("Total:"), this), "lblTotal");
    m_txtTotal = named(new QLineEdit(this), "txtTotal");
    m_txtTotal->setReadOnly(true);
    m_cmbDate = named(new QComboBox(this), "cmbDate");
    // The box shows the instalment's own date, which its list of free days
    // between the neighbours leaves out.
    EditablePickList::makeEditable(m_cmbDate);
    m_txtAmount = named(new QLineEdit(this), "txtAmount");
    m_cmdEditPayment =
        named(new QPushButton(QStringLiteral("Edit Payment"), this), "cmdEditPayment");
    m_cmdSetSchedule =
        named(new QPushButton(QStringLiteral("Set Schedule"), this), "cmdSetSchedule");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    m_prgSet = named(new QProgressBar(this), "prgSet");
    m_prgSet->setValue(0);
    m_prgSet->setTextVisible(false);

    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("Payment For"), this), row, 0);
    layout->addWidget(m_txtPaymentFor, row++, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Total Payment"), this), row, 0);
    layout->addWidget(m_txtTotalPayment, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Start Date"), this), row, 0);
    layout->addWidget(m_cmbStartDate, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Number of Days Apart"), this), row, 0);
    layout->addWidget(m_numNumberofDaysApart, row++, 1);
    layout->addWidget(m_optNumberOfPayments, row, 0);
    layout->addWidget(m_txtNumberofPayments, row++, 1);
    layout->addWidget(m_optMaxPayemntAmount, row, 0);
    layout->addWidget(m_txtMaximumPaymentAmount, row++, 1);
    layout->addWidget(m_cmdCalculatePaymentSchedule, row++, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Payment Schedule"), this), row, 0);
    layout->addWidget(new QLabel(QStringLiteral("Double Click to edit the date or amount"), this),
                      row++, 1, 1, 3);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_lstScheduleDate);
    lists->addWidget(m_lstScheduleAmt);
    auto* scroll = new QVBoxLayout;
    scroll->addWidget(m_cmdUp);
    scroll->addWidget(m_cmdDown);
    scroll->addStretch();
    lists->addLayout(scroll);
    layout->addLayout(lists, row++, 0, 1, 4);
    layout->addWidget(m_lblTotal, row, 0);
    layout->addWidget(m_txtTotal, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("Date"), this), row, 0);
    layout->addWidget(m_cmbDate, row, 1);
    layout->addWidget(new QLabel(QStringLiteral("Amount"), this), row, 2);
    layout->addWidget(m_txtAmount, row++, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdEditPayment);
    buttons->addStretch();
    buttons->addWidget(m_cmdSetSchedule);
    buttons->addWidget(m_cmdExit);
    layout->addLayout(buttons, row++, 0, 1, 4);
    layout->addWidget(m_prgSet, row, 0, 1, 4);

    m_cmdUp->setEnabled(false);
    m_cmdDown->setEnabled(false);
    m_cmbDate->setEnabled(false);
    m_txtAmount->setEnabled(false);
    m_cmdEditPayment->setEnabled(false);

    SelectionClick::onChosen(m_optNumberOfPayments, this, [this] { chooseByCount(true); });
    SelectionClick::onChosen(m_optMaxPayemntAmount, this, [this] { chooseByCount(false); });
    connect(m_cmdCalculatePaymentSchedule, &QPushButton::clicked, this, &qevFrmSchedule::calculate);
    connect(m_lstScheduleDate, &QListWidget::currentRowChanged, m_lstScheduleAmt,
            qOverload<int>(&QListWidget::setCurrentRow));
    connect(m_lstScheduleAmt, &QListWidget::currentRowChanged, m_lstScheduleDate,
            qOverload<int>(&QListWidget::setCurrentRow));
    for (QListWidget* list : {m_lstScheduleDate, m_lstScheduleAmt})
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list] { editRow(list->currentRow()); });
    const auto scrollBy = [this](int step) {
        for (QListWidget* list : {m_lstScheduleDate, m_lstScheduleAmt})
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + step);
    };
    connect(m_cmdUp, &QPushButton::clicked, this, [scrollBy] { scrollBy(-1); });
    connect(m_cmdDown, &QPushButton::clicked, this, [scrollBy] { scrollBy(1); });
    connect(m_cmdEditPayment, &QPushButton::clicked, this, &qevFrmSchedule::putEditedBack);
    connect(m_cmdSetSchedule, &QPushButton::clicked, this, &qevFrmSchedule::setSchedule);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void qevFrmSchedule::filldates()
{
    m_cmbStartDate->clear();
    for (int day = 0; day < qevFrmScheduleParts::startDates; ++day)
        m_cmbStartDate->addItem(ValueText::fromDate(m_charge.dueDate.addDays(day)));
    m_cmbStartDate->setCurrentText(ValueText::fromDate(m_charge.dueDate));
}

void qevFrmSchedule::chooseByCount(bool byCount)
{
    fuvCtlNumberBox* off = byCount ? m_txtMaximumPaymentAmount : m_txtNumberofPayments;
    fuvCtlNumberBox* on = byCount ? m_txtNumberofPayments : m_txtMaximumPaymentAmount;
    off->setValue(0);
    off->setEnabled(false);
    off->setBackColor(0xE0E0E0);
    on->setEnabled(true);
    on->setBackColor(0xFFFFFF);
}

void qevFrmSchedule::calculate()
{
    if (modMainForm::isBusy(this))
        return;
    qevClsErrorMsgs errors;
    const QDate start = qevFrmScheduleParts::dateOf(m_cmbStartDate->currentText());
    if (!start.isValid())
        errors.Add(QStringLiteral("Please choose a start date."));
    const double daysApart = m_numNumberofDaysApart->value();
    const double payments = m_txtNumberofPayments->value();
    const double maximum = m_txtMaximumPaymentAmount->value();
    if (daysApart == 0)
        errors.Add(QStringLiteral("Please choose the number of days apart."));
    if (maximum == 0 && payments == 0)
        errors.Add(QStringLiteral("Please choose the maximum payment amount, or number of "
                                  "payments."));
    // A negative count would schedule nothing and a negative maximum would
    // never end.
    if (daysApart < 0 || payments < 0 || maximum < 0)
        errors.Add(QStringLiteral("The number of days apart, the number of payments and the "
                                  "maximum payment amount cannot be below 0."));
    const double total = std::abs(m_charge.amount);
    if (errors.isEmpty() && m_optNumberOfPayments->isChecked() && payments > 0 &&
        !MiscChargeSchedule::canCarry(total, int(payments)))
        errors.Add(QStringLiteral("A charge of %1 cannot be split into %2 payments.")
                       .arg(MiscChargeSchedule::amountText(total))
                       .arg(int(payments)));
    if (!errors.isEmpty()) {
        MessageBox::error(errors.Display());
        return;
    }
    m_rows = m_optNumberOfPayments->isChecked()
                 ? MiscChargeSchedule::byNumberOfPayments(total, int(payments), start, daysApart)
                 : MiscChargeSchedule::byMaximumAmount(total, maximum, start, daysApart);
    m_editing = -1;
    showRows();
    if (!m_rows.isEmpty())
        m_lstScheduleDate->setCurrentRow(0);
    // The total starts again from the charge; edits then move it by what
    // they take out and put back.
    setTotal(fuvModNumberText::leadingNumber(m_txtTotalPayment->text()));
}

void qevFrmSchedule::showRows()
{
    m_lstScheduleDate->clear();
    m_lstScheduleAmt->clear();
    for (const auto& row : m_rows) {
        m_lstScheduleDate->addItem(ValueText::fromDate(row.due));
        m_lstScheduleAmt->addItem(MiscChargeSchedule::amountText(row));
    }
    for (QListWidget* list : {m_lstScheduleDate, m_lstScheduleAmt}) {
        list->setEnabled(true);
        list->setStyleSheet(QStringLiteral("background-color: #E0E0E0;"));
    }
    enableScroll();
}

void qevFrmSchedule::enableScroll()
{
    if (m_lstScheduleDate->count() <= qevFrmScheduleParts::rowsShown)
        return;
    m_cmdUp->setEnabled(true);
    m_cmdDown->setEnabled(true);
}

void qevFrmSchedule::setTotal(double total)
{
    m_txtTotal->setText(ValueText::fromDouble(total));
    updateTotal();
}

void qevFrmSchedule::updateTotal()
{
    // The total as its box shows it against the charge as its box shows it,
    // whatever is out for editing.
    const bool matches = !m_txtTotal->text().isEmpty() &&
                         fuvModNumberText::leadingNumber(m_txtTotal->text()) ==
                             fuvModNumberText::leadingNumber(m_txtTotalPayment->text());
    QFont font = m_txtTotal->font();
    font.setBold(matches);
    m_txtTotal->setFont(font);
    m_lblTotal->setFont(font);
    m_cmdSetSchedule->setEnabled(matches);
}

void qevFrmSchedule::editRow(int row)
{
    if (row < 0 || row >= m_rows.size() || m_editing >= 0)
        return;
    const QDate start = qevFrmScheduleParts::dateOf(m_cmbStartDate->currentText());
    const QList<QDate> dates = MiscChargeSchedule::editableDates(m_rows, row, start);
    if (dates.isEmpty()) {
        MessageBox::error(
            QStringLiteral("This payment cannot be edited with the current configuration."));
        for (QWidget* control :
             {static_cast<QWidget*>(m_lstScheduleDate), static_cast<QWidget*>(m_lstScheduleAmt),
              static_cast<QWidget*>(m_cmdUp), static_cast<QWidget*>(m_cmdDown)})
            control->setEnabled(true);
        return;
    }
    m_cmbDate->clear();
    for (const QDate& day : dates)
        m_cmbDate->addItem(ValueText::fromDate(day));
    m_cmbDate->setCurrentIndex(0);
    m_cmbDate->setEditText(ValueText::fromDate(m_rows.at(row).due));
    m_txtAmount->setText(MiscChargeSchedule::amountText(m_rows.at(row)));
    const double out = m_rows.at(row).amount;
    m_editing = row;
    m_rows.removeAt(row);
    m_lstScheduleDate->takeItem(row);
    m_lstScheduleAmt->takeItem(row);
    for (QWidget* list :
         {static_cast<QWidget*>(m_lstScheduleDate), static_cast<QWidget*>(m_lstScheduleAmt),
          static_cast<QWidget*>(m_cmdUp), static_cast<QWidget*>(m_cmdDown)})
        list->setEnabled(false);
    m_cmdEditPayment->setEnabled(true);
    m_txtAmount->setEnabled(true);
    m_cmbDate->setEnabled(true);
    for (QWidget* box : {static_cast<QWidget*>(m_txtAmount), static_cast<QWidget*>(m_cmbDate)})
        box->setStyleSheet(QStringLiteral("background-color: #E0E0E0;"));
    setTotal(fuvModNumberText::leadingNumber(m_txtTotal->text()) - out);
    m_txtAmount->setFocus();
    m_txtAmount->selectAll();
}

void qevFrmSchedule::putEditedBack()
{
    if (modMainForm::isBusy(this) || m_editing < 0)
        return;
    double amount = 0;
    if (!MiscChargeSchedule::readAmount(m_txtAmount->text(), amount)) {
        MessageBox::error(QStringLiteral("Payments must be a number."));
        return;
    }
    if (amount < 0) {
        MessageBox::error(QStringLiteral("Payments must be zero or greater"));
        return;
    }
    const QDate due = qevFrmScheduleParts::dateOf(m_cmbDate->currentText());
    if (!due.isValid()) {
        MessageBox::error(QStringLiteral("Please choose a date for this payment."));
        return;
    }
    m_rows.insert(m_editing, {due, amount, m_txtAmount->text()});
    const int row = m_editing;
    m_editing = -1;
    showRows();
    m_lstScheduleDate->setCurrentRow(row);
    m_cmdEditPayment->setEnabled(false);
    m_txtAmount->setEnabled(false);
    m_cmbDate->setEnabled(false);
    for (QWidget* box : {static_cast<QWidget*>(m_txtAmount), static_cast<QWidget*>(m_cmbDate)})
        box->setStyleSheet(QString());
    m_cmbDate->clear();
    m_txtAmount->clear();
    setTotal(fuvModNumberText::leadingNumber(m_txtTotal->text()) + amount);
}

void qevFrmSchedule::setSchedule()
{
    if (modMainForm::isBusy(this) || !m_cmdSetSchedule->isEnabled())
        return;
    qevClsArray dates;
    qevClsArray amounts;
    for (const auto& row : m_rows) {
        dates.AddItem(ValueText::fromDate(row.due));
        amounts.AddItem(MiscChargeSchedule::amountText(row));
    }
    if (!MessageBox::confirm(QStringLiteral("You wish to schedule this payment, correct?")))
        return;
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errors;
    qevClsMiscRecords rows;
    const bool scheduled = m_scheduler(dates, amounts, rows, errors);
    modMainForm::endBusy(this);
    if (!scheduled) {
        MessageBox::error(QStringLiteral("Misc Charge Not Updated.  An error occurred: ") +
                          errors.Display());
        return;
    }
    m_miscAccount->FromString(rows.ToString());
    MessageBox::success(QStringLiteral("Misc charge updated!"));
    accept();
}

void qevFrmSchedule::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    QDialog::done(result);
}
