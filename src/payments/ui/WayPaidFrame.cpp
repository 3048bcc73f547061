#include "payments/ui/WayPaidFrame.h"

#include "accounting/qevClsAccount.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "payments/PaymentEntryCheck.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/DeskControls.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ListWidgetSink.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace WayPaidFrameParts {

fuvCtlNumberBox* moneyBox(const char* name, QWidget* parent)
{
    auto* box = DeskControls::named(new fuvCtlNumberBox(parent), name);
    box->setDataFormat(QStringLiteral("$#,##0.00"));
    box->setMax(999999.99);
    box->setMinimumSize(110, 24);
    return box;
}

void fillAccounts(qevCtrlAcctListCombo* picker)
{
    try {
        picker->fillCombo();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    picker->setListIndex(-1);
}

} // namespace WayPaidFrameParts

WayPaidFrame::WayPaidFrame(ChangeWayQuestion changeWay, PayoffShown payoff, QWidget* parent)
    : QGroupBox(QStringLiteral("Way Paid"), parent), m_changeWay(std::move(changeWay)),
      m_payoff(std::move(payoff)), m_paymentList(std::make_shared<qevClsPaymentList>())
{
    using DeskControls::named;
    using WayPaidFrameParts::moneyBox;
    setObjectName(QStringLiteral("fmeWayPaid"));
    auto* grid = new QGridLayout(this);
    m_cboWayPaid = named(new QComboBox(this), "cboWayPaid");
    m_cboWayPaid->setEditable(true);
    m_cboWayPaid->setInsertPolicy(QComboBox::NoInsert);
    // The way typed is taken when the focus leaves the list, not while
    // typing: Enter goes on to Receive Payment, the window's default button.
    m_cboWayPaid->setCompleter(nullptr);
    DeskControls::completeOnLeaving(m_cboWayPaid);
    m_numAmount = moneyBox("numAmount", this);
    // A minus typed into the amount must show, so that Add refuses the
    // amount instead of taking it without its sign.
    m_numAmount->setMin(-m_numAmount->Max());
    auto* cmdAdd = named(new QPushButton(QStringLiteral("Add"), this), "cmdAdd");
    auto* cmdReset = named(new QPushButton(QStringLiteral("Reset"), this), "cmdReset");
    m_lstPayments = named(new QListWidget(this), "lstPayments");
    m_lstPayments->setMaximumHeight(90);
    m_numTotal = moneyBox("numTotal", this);
    m_cmdCalculateChange =
        named(new QPushButton(QStringLiteral("Calculate Change"), this), "cmdCalculateChange");
    m_lblCashChange = named(new QLabel(QStringLiteral("Cash Change"), this), "lblCashChange");
    m_numCashChange = moneyBox("numCashChange", this);
    m_lblCheckChange = named(new QLabel(QStringLiteral("Check Change"), this), "lblCheckChange");
    m_numCheckChange = moneyBox("numCheckChange", this);
    m_numChangeTotal = moneyBox("numChangeTotal", this);
    m_numChangeTotal->hide();
    m_LblAccount = named(new QLabel(QStringLiteral("Change Account"), this), "LblAccount");
    m_cboAccount = named(new qevCtrlAcctListCombo(this), "cboAccount");
    m_lblDiscountAccount =
        named(new QLabel(QStringLiteral("Discount Account"), this), "lblDiscountAccount");
    m_cboDiscountAccount = named(new qevCtrlAcctListCombo(this), "cboDiscountAccount");
    for (QPushButton* button : {cmdAdd, cmdReset, m_cmdCalculateChange})
        button->setAutoDefault(false);
    // The account pickers appear as change or credit is entered: they take
    // the frame's width and do not stretch the window to their longest
    // account name.
    for (qevCtrlAcctListCombo* picker : {m_cboAccount, m_cboDiscountAccount}) {
        picker->combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        picker->combo()->setMinimumContentsLength(12);
    }

    grid->addWidget(named(new QLabel(QStringLiteral("Way Paid"), this), "lblWayPaid"), 0, 0);
    grid->addWidget(m_cboWayPaid, 0, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Amount"), this), "lblAmount"), 1, 0);
    grid->addWidget(m_numAmount, 1, 1);
    grid->addWidget(cmdAdd, 0, 2);
    grid->addWidget(cmdReset, 1, 2);
    grid->addWidget(m_lstPayments, 2, 0, 1, 3);
    grid->addWidget(named(new QLabel(QStringLiteral("Total Payment"), this), "lblTotal"), 3, 0);
    grid->addWidget(m_numTotal, 3, 1);
    grid->addWidget(m_cmdCalculateChange, 3, 2);
    grid->addWidget(m_lblCashChange, 4, 0);
    grid->addWidget(m_numCashChange, 4, 1);
    grid->addWidget(m_lblCheckChange, 5, 0);
    grid->addWidget(m_numCheckChange, 5, 1);
    grid->addWidget(m_LblAccount, 6, 0);
    grid->addWidget(m_cboAccount, 6, 1, 1, 2);
    grid->addWidget(m_lblDiscountAccount, 7, 0);
    grid->addWidget(m_cboDiscountAccount, 7, 1, 1, 2);

    m_cmdCalculateChange->setEnabled(false);
    m_numTotal->setEnabled(false);
    showChange(false);
    m_LblAccount->hide();
    m_cboAccount->hide();
    m_lblDiscountAccount->hide();
    m_cboDiscountAccount->hide();
    // The discount picker offers the whole chart; the change picker is
    // filled by Calculate Change for the way the change is given.
    WayPaidFrameParts::fillAccounts(m_cboDiscountAccount);
    setWaysPaid(true);

    connect(cmdAdd, &QPushButton::clicked, this, &WayPaidFrame::add);
    connect(cmdReset, &QPushButton::clicked, this, &WayPaidFrame::reset);
    connect(m_cmdCalculateChange, &QPushButton::clicked, this, &WayPaidFrame::calculateChange);
    connect(m_numTotal, &fuvCtlNumberBox::Change, this, &WayPaidFrame::clearChange);
}

WayPaidFrame::~WayPaidFrame() = default;

void WayPaidFrame::showEvent(QShowEvent* event)
{
    // The caption column is as wide as its widest caption, shown or not, so
    // the frame (and the window) keeps its width when the change and
    // discount rows appear; the captions may have changed language since
    // the frame was built.
    int widest = 0;
    for (QLabel* caption : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        widest = std::max(widest, caption->sizeHint().width());
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->setColumnMinimumWidth(0, widest);
    QGroupBox::showEvent(event);
}

void WayPaidFrame::setWaysPaid(bool withSpecialCredit)
{
    ComboBoxSink ways(m_cboWayPaid);
    qevClsWayPaid().fillCombo(ways, !withSpecialCredit);
    m_cboWayPaid->setCurrentIndex(-1);
}

bool WayPaidFrame::wayPaidChosen() const
{
    return m_cboWayPaid->currentIndex() >= 0;
}

double WayPaidFrame::applied() const
{
    return m_numTotal->value();
}

double WayPaidFrame::cashChange() const
{
    return m_numCashChange->value();
}

double WayPaidFrame::checkChange() const
{
    return m_numCheckChange->value();
}

double WayPaidFrame::changeTotal() const
{
    return m_numChangeTotal->value();
}

std::shared_ptr<qevClsAccount> WayPaidFrame::changeAccount() const
{
    return m_cboAccount->ListIndex() != -1 ? m_cboAccount->acct() : nullptr;
}

std::shared_ptr<qevClsAccount> WayPaidFrame::discountAccount() const
{
    return m_cboDiscountAccount->acct();
}

double WayPaidFrame::smallestTotal() const
{
    qevClsPaymentGroup group;
    group.paymentList.set(m_paymentList);
    return group.smallestTotal();
}

void WayPaidFrame::refillList()
{
    ListWidgetSink list(m_lstPayments);
    m_paymentList->addToList(list);
}

void WayPaidFrame::refreshTotals()
{
    if (m_calculatingChange)
        return;
    const double most = smallestTotal();
    m_numCashChange->setMax(most);
    m_numCheckChange->setMax(most);
    m_numTotal->setMax(m_paymentList->total());
    m_numTotal->setValue(m_paymentList->total());
}

void WayPaidFrame::add()
{
    qevClsErrorMsgs errors;
    if (!wayPaidChosen())
        errors.Add(QStringLiteral("Please choose a way paid"));
    if (!(m_numAmount->value() > 0))
        errors.Add(QStringLiteral("Amount must be greater thant 0"));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    const qint32 way = m_cboWayPaid->currentData().toInt();
    const double amount = m_numAmount->value();
    const auto line = m_paymentList->addTenderedLine(way, amount);
    refillList();
    for (const auto& payment : m_paymentList->NewEnum())
        payment->totalPayment = payment->total();
    refreshTotals();
    if (m_paymentList->totalSpecialCredit() > 0 && m_payoff.shown && m_payoff.shown()) {
        const bool special = way == qevClsWayPaid::specialCredit;
        if (m_paymentList->total() != m_paymentList->totalSpecialCredit()) {
            m_payoff.show(!special);
            m_paymentList->Remove(m_paymentList->Count());
            refillList();
            refreshTotals();
            MessageBox::error(QStringLiteral("If special credit is used in calculating payoff, it "
                                             "must be used ALONE, special credit effects tax."));
            return;
        }
        m_payoff.show(true);
        if (amount == m_payoff.payoff()) {
            // The line just added takes the payoff with special credit (an
            // earlier special-credit line of the same payment keeps its
            // amount); the payment's stored total stays the amount entered.
            if (line)
                line->amount = m_payoff.payoffWithSpecialCredit();
            refillList();
            m_numAmount->setValue(m_payoff.payoffWithSpecialCredit());
            refreshTotals();
            MessageBox::show(
                QStringLiteral("Payment amount changed to payoff with special credit."),
                QStringLiteral("Alert"));
        }
    }
    const bool changeable =
        m_paymentList->totalCash() + m_paymentList->totalCheckAndMoneyorder() > 0;
    m_cmdCalculateChange->setEnabled(changeable);
    m_numTotal->setEnabled(changeable);
    const bool credit = m_paymentList->totalCredits() > 0;
    m_lblDiscountAccount->setVisible(credit);
    m_cboDiscountAccount->setVisible(credit);
    if (!credit)
        m_cboDiscountAccount->setListIndex(-1);
}

void WayPaidFrame::calculateChange()
{
    if (modMainForm::isBusy(window()))
        return;
    m_calculatingChange = true;
    const PaymentEntryCheck::Change change = PaymentEntryCheck::calculateChange(
        m_paymentList->total(), m_numTotal->value(), smallestTotal(),
        m_numCheckChange->value() + m_numCashChange->value());
    using Outcome = PaymentEntryCheck::Change::Outcome;
    if (change.outcome == Outcome::Refused) {
        MessageBox::inform(change.message);
        m_calculatingChange = false;
        return;
    }
    if (change.outcome == Outcome::Worked) {
        const bool inCash = m_changeWay(change.amount);
        m_numCashChange->setValue(inCash ? change.amount : 0);
        m_numCheckChange->setValue(inCash ? 0 : change.amount);
        showChange(true);
        m_numChangeTotal->setValue(change.amount);
    } else {
        MessageBox::error(change.message);
    }
    m_LblAccount->hide();
    m_cboAccount->hide();
    // Cash change offers the accounts cash is paid out of; check change,
    // applied after it, the accounts a check is written on.
    if (m_numCashChange->value() > 0) {
        m_cboAccount->checkback = false;
        m_cboAccount->cashBack = true;
        m_cboAccount->bucketID = 14;
        showChangeAccounts();
    }
    if (m_numCheckChange->value() > 0) {
        m_cboAccount->cashBack = false;
        m_cboAccount->bucketID = -1;
        m_cboAccount->checkback = true;
        showChangeAccounts();
    }
    m_calculatingChange = false;
}

void WayPaidFrame::showChangeAccounts()
{
    WayPaidFrameParts::fillAccounts(m_cboAccount);
    m_LblAccount->show();
    m_cboAccount->show();
}

void WayPaidFrame::clearChange()
{
    if (m_calculatingChange)
        return;
    m_numCheckChange->setValue(0);
    m_numCashChange->setValue(0);
    showChange(false);
    m_numChangeTotal->setValue(0);
    m_LblAccount->hide();
    m_cboAccount->hide();
    m_cboAccount->setListIndex(-1);
}

void WayPaidFrame::showChange(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_lblCashChange, m_numCashChange,
                                                           m_lblCheckChange, m_numCheckChange})
        widget->setVisible(show);
}

void WayPaidFrame::reset()
{
    m_paymentList->Clear();
    refillList();
    m_cmdCalculateChange->setEnabled(false);
    // Hidden, but still chosen should credit be added again.
    m_lblDiscountAccount->hide();
    m_cboDiscountAccount->hide();
    refreshTotals();
}
