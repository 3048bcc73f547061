#include "payments/ui/qevFrmRefund.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsRefundList.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qevFrmRefundParts {

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(QString::fromLatin1(name));
    return caption;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAutoDefault(false);
    return result;
}

} // namespace qevFrmRefundParts

qevFrmRefund::qevFrmRefund(qevClsVoreClient& client, PaymentDeskNavigator& navigator, qint32 user,
                           QWidget* parent)
    : QDialog(parent), Transaction(std::make_shared<qevClsTransaction>()),
      refund(std::make_shared<qevClsRefund>()), m_client(client), m_navigator(navigator),
      m_user(user)
{
    using namespace qevFrmRefundParts;
    setObjectName(QStringLiteral("qevFrmRefund"));
    setWindowTitle(QStringLiteral("Refund"));

    m_fmeChoose = new QWidget(this);
    m_fmeChoose->setObjectName(QStringLiteral("fmeChoose"));
    auto* choose = new QHBoxLayout(m_fmeChoose);
    QPushButton* cmdAddRefund = button(QStringLiteral("Add Refund"), "cmdAddRefund", m_fmeChoose);
    QPushButton* cmdDeleteRefund =
        button(QStringLiteral("Delete Refund"), "cmdDeleteRefund", m_fmeChoose);
    choose->addWidget(cmdAddRefund);
    choose->addWidget(cmdDeleteRefund);

    m_fmeAddRefund = buildAddPage();
    m_fmeDeleteRefund = buildDeletePage();
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_fmeChoose);
    outer->addWidget(m_fmeAddRefund);
    outer->addWidget(m_fmeDeleteRefund);
    m_fmeAddRefund->hide();
    m_fmeDeleteRefund->hide();

    connect(cmdAddRefund, &QPushButton::clicked, this, [this] {
        m_fmeChoose->hide();
        m_fmeAddRefund->show();
    });
    connect(cmdDeleteRefund, &QPushButton::clicked, this, [this] {
        m_fmeChoose->hide();
        m_fmeDeleteRefund->show();
    });
    modMainForm::installBusyCloseGuard(this);
}

qevFrmRefund::~qevFrmRefund() = default;

fuvCtlNumberBox* qevFrmRefund::amountBox(const char* name, double max)
{
    auto* box = new fuvCtlNumberBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setDataFormat(QStringLiteral("$#,##0.00"));
    box->setMax(max);
    box->setMinimumSize(120, 24);
    return box;
}

QWidget* qevFrmRefund::buildAddPage()
{
    using namespace qevFrmRefundParts;
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("fmeAddRefund"));
    auto* grid = new QGridLayout(page);
    m_txtMadePayment = new QLineEdit(page);
    m_txtMadePayment->setObjectName(QStringLiteral("txtMadePayment"));
    m_txtMadePayment->setReadOnly(true);
    m_txtMadePayment->setMinimumWidth(300);
    QPushButton* cmdGetMadePayment =
        button(QStringLiteral("Get Made Payment"), "cmdGetMadePayment", page);
    grid->addWidget(m_txtMadePayment, 0, 0, 1, 3);
    grid->addWidget(cmdGetMadePayment, 0, 3);
    m_numCash = amountBox("numCash", 99999);
    m_numcheck = amountBox("numcheck", 99999);
    m_numMoneyOrder = amountBox("numMoneyOrder", 99999);
    m_numCreditCard = amountBox("numCreditCard", 99999);
    m_numTotalRefund = amountBox("numTotalRefund", 99999 * 4);
    m_numTotalRefund->setEnabled(false);
    const std::pair<const char*, QString> captions[] = {
        {"lblRefund", QStringLiteral("Cash")},
        {"lblCheck", QStringLiteral("Check")},
        {"lblMoneyOrder", QStringLiteral("Money Order")},
        {"lblCreditCard", QStringLiteral("Credit Card")}};
    fuvCtlNumberBox* const boxes[] = {m_numCash, m_numcheck, m_numMoneyOrder, m_numCreditCard};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(label(captions[row].second, captions[row].first, page), row + 1, 0);
        grid->addWidget(boxes[row], row + 1, 1);
        connect(boxes[row], &fuvCtlNumberBox::Change, this, &qevFrmRefund::showTotal);
    }
    // The line under the four amounts, above their total.
    auto* line = new QFrame(page);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 5, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("Total Refund"), "lblTotalRefund", page), 6, 0);
    grid->addWidget(m_numTotalRefund, 6, 1);
    m_dtpRefundDate = DeskControls::datePicker("dtpRefundDate", page);
    grid->addWidget(label(QStringLiteral("Refund Date"), "lblRefundDate", page), 6, 2);
    grid->addWidget(m_dtpRefundDate, 6, 3);
    m_cboAccount = new qevCtrlAcctListCombo(page);
    m_cboAccount->setObjectName(QStringLiteral("cboAccount"));
    m_cboAccount->canDepositTo = true;
    try {
        m_cboAccount->fillCombo();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_cboAccount->setListIndex(-1);
    grid->addWidget(label(QStringLiteral("Deposit To"), "lblDepositTo", page), 7, 0);
    grid->addWidget(m_cboAccount, 7, 1, 1, 3);
    QPushButton* cmdOK = button(QStringLiteral("OK"), "cmdOK", page);
    grid->addWidget(cmdOK, 8, 3);
    connect(cmdGetMadePayment, &QPushButton::clicked, this, &qevFrmRefund::getMadePayment);
    connect(cmdOK, &QPushButton::clicked, this, &qevFrmRefund::recordRefund);
    return page;
}

QWidget* qevFrmRefund::buildDeletePage()
{
    using namespace qevFrmRefundParts;
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("fmeDeleteRefund"));
    auto* grid = new QGridLayout(page);
    m_numMinAmt = amountBox("numMinAmt", 999999.99);
    m_numMaxAmt = amountBox("numMaxAmt", 999999.99);
    m_chkUseAmt = new QCheckBox(QStringLiteral("Use Amoiunt"), page);
    m_chkUseAmt->setObjectName(QStringLiteral("chkUseAmt"));
    grid->addWidget(label(QStringLiteral("Between"), "lblBetween0", page), 0, 0);
    grid->addWidget(m_numMinAmt, 0, 1);
    grid->addWidget(label(QStringLiteral("And"), "lblAnd0", page), 0, 2);
    grid->addWidget(m_numMaxAmt, 0, 3);
    grid->addWidget(m_chkUseAmt, 0, 4);
    m_dtpMinDate = DeskControls::datePicker("dtpMinDate", page);
    m_dtpmaxDate = DeskControls::datePicker("dtpmaxDate", page);
    m_chkUseDate = new QCheckBox(QStringLiteral("Use Date"), page);
    m_chkUseDate->setObjectName(QStringLiteral("chkUseDate"));
    grid->addWidget(label(QStringLiteral("Between"), "lblBetween1", page), 1, 0);
    grid->addWidget(m_dtpMinDate, 1, 1);
    grid->addWidget(label(QStringLiteral("And"), "lblAnd1", page), 1, 2);
    grid->addWidget(m_dtpmaxDate, 1, 3);
    grid->addWidget(m_chkUseDate, 1, 4);
    m_txtRefund = new QLineEdit(page);
    m_txtRefund->setObjectName(QStringLiteral("txtRefund"));
    m_txtRefund->setReadOnly(true);
    QPushButton* cmdRefund = button(QStringLiteral("Get Refund"), "cmdRefund", page);
    grid->addWidget(m_txtRefund, 2, 0, 1, 4);
    grid->addWidget(cmdRefund, 2, 4);
    m_cmdDelete = button(QStringLiteral("Delete"), "cmdDelete", page);
    grid->addWidget(m_cmdDelete, 3, 4);
    connect(m_numMinAmt, &fuvCtlNumberBox::Change, m_chkUseAmt,
            [this] { m_chkUseAmt->setChecked(true); });
    connect(m_numMaxAmt, &fuvCtlNumberBox::Change, m_chkUseAmt,
            [this] { m_chkUseAmt->setChecked(true); });
    connect(m_dtpmaxDate, &QDateEdit::dateChanged, m_chkUseDate,
            [this] { m_chkUseDate->setChecked(true); });
    connect(cmdRefund, &QPushButton::clicked, this, &qevFrmRefund::getRefund);
    connect(m_cmdDelete, &QPushButton::clicked, this, &qevFrmRefund::deleteRefund);
    return page;
}

bool qevFrmRefund::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmRefund::getMadePayment()
{
    Transaction = std::make_shared<qevClsTransaction>();
    m_txtMadePayment->clear();
    if (auto picked = m_navigator.findMadePayment(this, m_user))
        Transaction = std::move(picked);
    showMadePayment();
}

void qevFrmRefund::showMadePayment()
{
    if (Transaction->id == -1)
        return;
    m_txtMadePayment->setText(Transaction->account().acctName + QLatin1Char(' ') +
                              ValueText::fromDouble(Transaction->total()) + QLatin1Char(' ') +
                              ValueText::fromDate(Transaction->transactiondate.date()));
}

void qevFrmRefund::showTotal()
{
    m_numTotalRefund->setValue(m_numCash->value() + m_numcheck->value() + m_numCreditCard->value() +
                               m_numMoneyOrder->value());
}

void qevFrmRefund::recordRefund()
{
    if (modMainForm::isBusy(this))
        return;
    const WindowBusySpan busy(this);
    double trialTotal = 0;
    for (const fuvCtlNumberBox* box : {m_numCash, m_numcheck, m_numCreditCard, m_numMoneyOrder}) {
        if (box->value() > 0)
            trialTotal += box->value();
    }
    qevClsErrorMsgs errors;
    // Money is compared to the cent: 0.10 and 0.20 give back 0.30 whole.
    if (fuvModMath::roundTo(trialTotal, 2) > fuvModMath::roundTo(Transaction->total(), 2))
        errors.Add(QStringLiteral("Refund must be less than or equal to ") +
                   ValueText::fromDouble(Transaction->total()));
    if (trialTotal == 0)
        errors.Add(QStringLiteral("Refund cannot be 0"));
    if (m_cboAccount->ListIndex() == -1)
        errors.Add(QStringLiteral("Please choose an account to deposit to."));
    if (errors.Count() > 0) {
        MessageBox::inform(errors.Display());
        return;
    }
    qevClsRefund added;
    added.separateRefund(*Transaction, m_numCash->value(), m_numMoneyOrder->value(),
                          m_numcheck->value(), m_numCreditCard->value());
    added.tDate = m_dtpRefundDate->date();
    if (const auto account = m_cboAccount->acct())
        added.toAccount = account;
    added.Transaction = Transaction;
    if (m_client.addRefund(m_user, added, errors))
        MessageBox::success(QStringLiteral("Refund Added!"));
    else
        MessageBox::error(errors.Display());
}

void qevFrmRefund::getRefund()
{
    if (modMainForm::isBusy(this))
        return;
    const WindowBusySpan busy(this);
    refund = std::make_shared<qevClsRefund>();
    m_txtRefund->clear();
    double lowest = -1;
    double highest = -1;
    if (m_chkUseAmt->isChecked()) {
        lowest = m_numMinAmt->value();
        highest = m_numMaxAmt->value();
    }
    QDate earliest = EmptyDates::noDate();
    QDate latest = EmptyDates::noDate();
    if (m_chkUseDate->isChecked()) {
        earliest = m_dtpMinDate->date();
        latest = m_dtpmaxDate->date();
    }
    qevClsErrorMsgs errors;
    std::shared_ptr<qevClsRefundList> found =
        m_client.getRefundList(lowest, highest, earliest, latest, errors);
    if (found->Count() == 0) {
        MessageBox::show(errors.Count() > 0 ? errors.Display() : QStringLiteral("No Refunds Found"),
                         QString());
        return;
    }
    if (found->Count() == 1) {
        refund = found->item(1);
    } else if (auto chosen = m_navigator.chooseRefund(this, m_user, std::move(found))) {
        refund = std::move(chosen);
    }
    if (refund->id == -1)
        return;
    m_txtRefund->setText(refund->payer() + QStringLiteral("-") +
                         ValueText::fromDouble(refund->totalRefund()));
}

void qevFrmRefund::deleteRefund()
{
    // With no refund chosen the facade finds nothing to delete and says so.
    qevClsErrorMsgs errors;
    if (m_client.deleteRefund(m_user, *refund, errors))
        MessageBox::success(QStringLiteral("Refund Deleted!"));
    else
        MessageBox::error(errors.Display());
}
