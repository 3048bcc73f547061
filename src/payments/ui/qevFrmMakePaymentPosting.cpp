#include "payments/ui/qevFrmMakePayment.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentAccounting.h"
#include "payments/PaymentResultFigures.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentKindFrame.h"
#include "payments/ui/PaymentStateFrames.h"
#include "payments/ui/WayPaidFrame.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// Receiving the payment: the entry checked and confirmed, the group built
// and posted (or handed back to the sale that asked for it), the account's
// new position shown, and the payment taken back again.

bool qevFrmMakePayment::buildGroup(qevClsPaymentGroup& group, qevClsErrorMsgs& errors)
{
    // The group is prepared on a copy of the lines: the preparation takes the
    // change off them, and a press after a failed posting starts again from
    // the lines as the cashier entered them.
    auto lines = std::make_shared<qevClsPaymentList>();
    lines->FromString(m_wayPaid->paymentList()->ToString());
    group.paymentList.set(lines);
    std::shared_ptr<qevClsTransaction> change;
    if (const auto account = m_wayPaid->changeAccount()) {
        change = std::make_shared<qevClsTransaction>();
        // A line "change" of each way the change is given, on the clearing
        // account and tied to no car.
        const auto clearing = PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole);
        for (const double amount : {m_wayPaid->cashChange(), m_wayPaid->checkChange()})
            if (amount > 0)
                change->list().Add(amount, QStringLiteral("change"), clearing, -1);
        change->transactiondate = m_dtpPaymentDate->date().startOfDay();
        change->account().takeLoaded(*account);
        // Change handed out of a bank account is a check still to print.
        change->toPrint = account->accountType()->accountType == 2;
        change->setPaymenttoCust(payer);
    }
    group.paymentType->setId(PaymentEntryCheck::payType(m_fmePaymentType->kind()));
    group.paymentDate = m_dtpPaymentDate->date();
    paymentType->setId(group.paymentType->id());
    group.casher->setId(user());
    group.cust.set(payer);
    group.deal.set(deal);
    qevClsErrorMsgs ignored;
    group.placePaid = m_client.getCurrentLocationId(ignored);
    auto discount = m_wayPaid->discountAccount();
    double cashChange = m_wayPaid->cashChange();
    return group.getInitial(cashChange, m_wayPaid->checkChange(), errors, change,
                            discount ? discount : std::make_shared<qevClsAccount>());
}

void qevFrmMakePayment::receivePayment()
{
    if (modMainForm::isBusy(this))
        return;
    const WindowBusySpan busy(this);
    const auto& lines = *m_wayPaid->paymentList();
    PaymentEntryCheck::Entry entry;
    entry.kind = m_fmePaymentType->kind();
    entry.linesTotal = lines.total();
    entry.hasLines = lines.Count() > 0;
    entry.firstPaymentTotal = lines.Count() > 0 ? lines.item(1)->total() : 0;
    entry.creditTotal = lines.totalCredits();
    entry.smallestTotal = m_wayPaid->smallestTotal();
    entry.applied = m_wayPaid->applied();
    entry.cashChange = m_wayPaid->cashChange();
    entry.checkChange = m_wayPaid->checkChange();
    entry.changeTotal = m_wayPaid->changeTotal();
    entry.paymentDate = m_dtpPaymentDate->date();
    entry.wayPaidChosen = m_wayPaid->wayPaidChosen();
    entry.discountAccountChosen = m_wayPaid->discountAccount() != nullptr;
    entry.changeAccountChosen = m_wayPaid->changeAccount() != nullptr;
    entry.customer = m_txtCustomerInformation->text();
    entry.salesperson = m_cboSalesPerson->currentText();
    qevClsErrorMsgs errors;
    PaymentEntryCheck::check(entry, QDate::currentDate(), errors);
    if (m_fmePaymentType->kind() == Kind::Other && !entry.customer.isEmpty())
        payer->setLastName(entry.customer);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    if (tableLocked) {
        const QString question =
            PaymentEntryCheck::overpaymentQuestion(entry.applied, numberIn(m_txtPayoff));
        if (!question.isEmpty() && !askYesNo(question, QStringLiteral("Confirmation Required.")))
            return;
    }
    const bool spanish = LanguageSwitch::isSpanish();
    if (!askYesNo((spanish ? QStringLiteral("Pago a recibir por la cantidad de ")
                           : QStringLiteral("Payment to be made in the amount of ")) +
                      ValueText::fromDouble(entry.applied),
                  spanish ? QStringLiteral("Confirmacion de Pago")
                          : QStringLiteral("Confirm Payment Amount")))
        return;
    m_cmdMakePayment->setEnabled(false);
    m_cmdCalculatePayoff->setEnabled(false);
    qevClsAccountList clearing;
    clearing.fillList(nullptr, false, false, false, false, false, {}, -1, 15);
    if (clearing.Count() == 0) {
        MessageBox::error(QStringLiteral("You must designate an account as change.\r\nPlease goto "
                                         "accounts and set an account as change."));
        return;
    }
    setVisibleFrame(frameWaiting);
    auto group = std::make_shared<qevClsPaymentGroup>();
    if (!buildGroup(*group, errors)) {
        MessageBox::error(errors.Display());
        m_cmdMakePayment->setEnabled(true);
        return;
    }
    if (m_passTo != 0) {
        const QString wrong = PaymentEntryCheck::requiredAmountMessage(entry.applied, PassedAmt);
        if (!wrong.isEmpty()) {
            MessageBox::inform(wrong);
            m_cmdMakePayment->setEnabled(true);
            return;
        }
        m_handedBack = group;
        // The window goes at once, as any closing does; the busy state ends
        // first, so that the closing is not refused.
        modMainForm::endBusy(this);
        done(QDialog::Accepted);
        return;
    }
    const double noteDue = m_frames->totalDue() - m_miscListBeforePayment->total();
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords miscAfter;
    if (!m_client.makePayment(user(), *group, position, miscAfter, *m_miscListBeforePayment,
                              noteDue, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display() +
                          QStringLiteral("\r\nPayment NOT made."));
        m_cmdMakePayment->setEnabled(true);
        return;
    }
    // The posting gave the account's rows back. A posting that came back
    // with messages lets go of them here only when the facade holds a lock
    // id for them.
    if (errors.Count() == 0 || m_client.lockedID != -1) {
        tableLocked = false;
        m_client.lockedID = -1;
    }
    m_cmdCancel->setText(spanish ? QStringLiteral("Salir") : QStringLiteral("Exit"));
    if (errors.Count() == 0) {
        m_txtGroupIDFromServer->setText(ValueText::fromLong(group->id));
        m_txtgroupid->setText(ValueText::fromLong(group->id));
    }
    m_cmdRemoveLastPayment->setEnabled(errors.Count() == 0);
    setVisibleFrame(errors.Count() == 0 ? frameResults : frameUnableToConnect);
    if (errors.Count() == 0 && !position.paidOff)
        fillPosition(position.nextPayment, position.nextDueDate, position.balance,
                     m_contractPayment, position.behindAhead, miscAfter, false);
    if (m_fmePaymentType->kind() == Kind::Deposit) {
        setVisibleFrame(frameDepositHistory);
        showDepositHistory(errors.Count() > 0);
        // Messages with the posting: the deposits are listed, but the
        // window ends on the notice that no figures can be given.
        if (errors.Count() > 0)
            setVisibleFrame(frameUnableToConnect);
    }
    m_cmdPrintReciept->setVisible(errors.Count() == 0);
    m_frames->showPaymentMade();
    m_cmdCancel->setDefault(true);
}

void qevFrmMakePayment::fillPosition(double nextPayment, const QDate& nextDueDate, double balance,
                                     double contractPayment, double behindAhead,
                                     const qevClsMiscRecords& misc, bool removal)
{
    PaymentResultFigures::After after;
    after.contractPayment = contractPayment;
    after.nextPayment = nextPayment;
    after.miscTotal = misc.total();
    after.behindAhead = behindAhead;
    m_frames->showResults(removal ? PaymentResultFigures::afterRemoval(after)
                                  : PaymentResultFigures::afterPayment(after),
                          nextDueDate, balance, misc);
}

void qevFrmMakePayment::removeLastPayment()
{
    if (modMainForm::isBusy(this) || postedGroupId() == -1)
        return;
    setVisibleFrame(frameWaiting);
    const WindowBusySpan busy(this);
    qevClsVoreClient::DeskPosition position;
    bool lockFlag = false;
    qevClsErrorMsgs errors;
    if (!m_client.removepayment(user(), postedGroupId(), deal->stocknum(), position,
                                *m_miscListBeforePayment, lockFlag, false, true, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display() +
                          QStringLiteral(" Payment not removed."));
        return;
    }
    if (errors.Count() > 0) {
        setVisibleFrame(frameUnableToConnect);
    } else {
        m_cmdRemoveLastPayment->setEnabled(false);
        setVisibleFrame(frameResults);
        if (!position.paidOff)
            fillPosition(position.nextPayment, position.nextDueDate, position.balance,
                         position.contractPayment, position.behindAhead, *m_miscListBeforePayment,
                         true);
        if (m_fmePaymentType->kind() == Kind::Deposit)
            showDepositHistory(false);
    }
    // The posted group's id stays: a removal that came back with messages
    // leaves the button enabled, and pressing it again lets the facade say
    // what became of the group.
    DeskControls::paymentRemoved();
    m_cmdCancel->setDefault(true);
}
