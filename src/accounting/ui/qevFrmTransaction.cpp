#include "accounting/ui/qevFrmTransaction.h"

#include "accounting/RegisterVehicleRules.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/CheckServices.h"
#include "accounting/ui/JournalPartyChooser.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmPendingChecks.h"
#include "accounting/ui/qevFrmPrintChecks.h"
#include "accounting/ui/qevFrmTransactionTexts.h"
#include "app/qevClsPreferences.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "controls/qevCtrlDate.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmConfirmRemove.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "printing/Module1Printing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmTransactionTexts {

QString cityLine(const qevClsAddress& address)
{
    return address.City() + u",  "_s + address.State() + u" "_s + address.zip();
}

} // namespace qevFrmTransactionTexts

qevFrmTransaction::qevFrmTransaction(CheckServices& checks, AccountingServices* journal,
                                     JournalPartyChooser* chooser, qevClsPreferences* prefs,
                                     QWidget* parent)
    : QDialog(parent), Transaction(std::make_shared<qevClsTransaction>()),
      savedTransaction(std::make_shared<qevClsTransaction>()),
      pendingChecks(std::make_shared<qevClsPendingCheckList>()),
      unPrintedChecks(std::make_shared<qevClsTransactionList>()),
      foundChecks(std::make_shared<qevclsAccountDetailList>()),
      deal(std::make_shared<qevClsDeal>()), m_checks(checks), m_journal(journal),
      m_chooser(chooser), m_prefs(prefs)
{
    setObjectName(u"qevFrmTransaction"_s);
    setWindowTitle(u"Write Check"_s);
    buildFace();
    buildButtons();
    modMainForm::installBusyCloseGuard(this);
    m_grid->setCheck(std::make_shared<qevClsTransaction>());
    m_grid->loadCtrl();
    m_grid->setRowsVisible(6);
    button(u"cmdVoid"_s)->setEnabled(false);
    button(u"cmdDelete"_s)->setEnabled(false);
    m_account->acctTypeList.Add(qevFrmTransactionTexts::bankType, QString(), 0);
    m_account->fillCombo();
    const qint32 last = m_prefs ? m_prefs->lastCheckAccount() : 0;
    if (last != 0) {
        m_account->selectItem(last, true, false);
        if (m_account->acct())
            loadCheckInfo(last, true);
    }
}

qevFrmTransaction::~qevFrmTransaction() = default;

QString qevFrmTransaction::wordsOf(double amount)
{
    // The words stop below a billion: the box refuses such a total anyway.
    const QString words = amount > 0 && amount < qevFrmTransactionTexts::wordsLimit
                              ? Module1::amountInWords(amount, true)
                              : QString();
    return words.size() >= 74 ? words : words + QString(74 - words.size(), u'*');
}

void qevFrmTransaction::setAction(int value)
{
    m_action = value;
    if (value != 1)
        return;
    setWindowTitle(u"Credit Card Transaction"_s);
    m_account->creditFrom = true;
    m_account->checkback = false;
    m_account->acctTypeList.Clear();
    m_account->fillCombo();
    m_toBePrinted->setChecked(false);
    m_toBePrinted->hide();
    m_toPrintFrame->hide();
    m_checkNumber->hide();
    m_checkNumberLabel->hide();
    m_account->setListIndex(-1);
    const qint32 last = m_prefs ? m_prefs->lastCreditAccount() : 0;
    if (last != 0)
        m_account->selectItem(last, true, false);
}

void qevFrmTransaction::loadCheckInfo(qint32 accountId, bool loading)
{
    qevClsErrorMsgs errmsgs;
    qint16 count = 0;
    if (!m_checks.getCheckInfo(*unPrintedChecks, count, errmsgs, accountId)) {
        MessageBox::error(errmsgs.Display());
        // Print asks only once, also after a failure; loading leaves it to
        // the first Print.
        if (loading)
            return;
    }
    m_checkInfoLoaded = true;
    // A count of none leaves the label as it stands.
    if (count > 0)
        showPendingCount(count);
}

void qevFrmTransaction::showPendingCount(qint32 count)
{
    m_pendingCount->setVisible(count > 0);
    m_pendingCount->setText(count > 0 ? QString::number(count) + u" checks pending"_s : QString());
}

bool qevFrmTransaction::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_payee && payeeEvent(event))
        return true;
    // The box puts its editing text in when it gets the focus: the
    // selection is made after that.
    if (watched == m_total->textBox() && event->type() == QEvent::FocusIn && m_selectTotalOnFocus) {
        m_selectTotalOnFocus = false;
        QMetaObject::invokeMethod(
            this, [this] { selectTotal(); }, Qt::QueuedConnection);
    }
    // The amount is typed into the number box's own text box, which is what
    // loses the focus; a window change or the box's own pop-up is no leaving.
    if ((watched == m_total || watched == m_total->textBox()) &&
        event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            totalLeft();
    }
    return QDialog::eventFilter(watched, event);
}

bool qevFrmTransaction::payeeEvent(QEvent* event)
{
    if (m_payeeClick.completes(*event, *m_payee) && !m_choosingPayee)
        choosePayee();
    switch (event->type()) {
    case QEvent::FocusIn:
        m_payee->selectAll();
        return false;
    case QEvent::FocusOut:
        // A chooser opening over the window takes the focus only for a
        // while; the box is left when the user moves elsewhere in it.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            m_choosingPayee = false;
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) {
            // Only the box: the payee of the transaction stays.
            m_payee->clear();
            return true;
        }
        // Every key that types a character is a request for the chooser,
        // Enter, Escape and Ctrl+letter too; Tab moves on, and Alt+letter
        // belongs to the buttons.
        const QString text = key->text();
        if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->modifiers().testFlag(Qt::AltModifier))
            return false;
        m_typedKey = text.left(1);
        m_choosingPayee = false;
        choosePayee();
        return true;
    }
    default:
        return false;
    }
}

void qevFrmTransaction::totalLeft()
{
    if (m_total->value() < 0) {
        MessageBox::show(u"You cannot record a negative transaction"_s, QString());
        // The amount is not taken: the dealer goes back into the box, its
        // whole text selected, once the focus change under way is done. A
        // window that the message box left inactive selects it when it is
        // given back.
        m_selectTotalOnFocus = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                QLineEdit* box = m_total->textBox();
                if (!isActiveWindow()) {
                    box->setFocus(Qt::OtherFocusReason);
                    return;
                }
                m_selectTotalOnFocus = false;
                box->setFocus(Qt::OtherFocusReason);
                selectTotal();
            },
            Qt::QueuedConnection);
        return;
    }
    m_grid->setCheckTotal(m_total->value());
}

void qevFrmTransaction::selectTotal()
{
    m_total->setSelStart(0);
    m_total->setSelLength(int(m_total->Text().size()));
}

void qevFrmTransaction::fromTransaction()
{
    qevClsTransaction& shown = *Transaction;
    m_warning->clear();
    m_warning->hide();
    roomForWarning(false);
    m_date->setDate(shown.transactiondate.date());
    m_checkNumber->setText(shown.CheckNumber);
    if (shown.id != -1) {
        m_toBePrinted->setChecked(shown.toPrint);
        if (shown.toPrint)
            m_checkNumber->clear();
    }
    if (shown.account().id != -1)
        m_account->selectItem(shown.account().id, true, false);
    const QString payee = shown.Payee();
    m_payee->setText(payee.isEmpty() ? qevFrmTransactionTexts::choosePayee : payee);
    m_memo->setText(shown.memo);
    auto edited = std::make_shared<qevClsTransaction>();
    edited->copy(shown);
    m_grid->setCheck(edited);
    m_grid->fromTransaction();
    m_voidStamp->setVisible(shown.Void);
    button(u"cmdClear"_s)->setText(shown.id == -1 ? u"Clear"_s : u"Revert"_s);
    m_total->setValue(shown.total());
    m_words->setText(shown.total() > 0 ? wordsOf(shown.total()) : QString());
    savedTransaction = std::make_shared<qevClsTransaction>();
    savedTransaction->copy(shown);
    button(u"cmdVoid"_s)->setText(shown.Void ? u"Un-void"_s : u"Void"_s);
    button(u"cmdVoid"_s)->setEnabled(true);
    button(u"cmdDelete"_s)->setEnabled(true);
    if (!shown.Void)
        showSoldWarning();
}

void qevFrmTransaction::showSoldWarning()
{
    qevClsErrorMsgs warnings;
    QSet<qint32> seen;
    qint32 position = 0;
    for (const auto& line : Transaction->list()) {
        ++position;
        const qint32 stock = line->stockNum();
        if (stock <= 0 || seen.contains(stock))
            continue;
        seen.insert(stock);
        try {
            // The same sale the save corrects the cost-of-goods entry of.
            if (RegisterVehicleRules::saleOf(stock) != RegisterVehicleRules::Sale::Sold)
                continue;
        } catch (const DbException&) {
            // The warning is advice; a failed look-up shows none.
            continue;
        }
        if (warnings.Count() == 0) {
            warnings.Add(u"Warning!"_s);
            warnings.Add(u"The following lines have vehicles which have been sold since the "
                         u"check was written. Modifying them will result in a journal entry "
                         u"being automatically edited."_s);
        }
        warnings.Add(u"Line "_s + QString::number(position) + u": Vehicle "_s +
                     line->deal->car().carInfo());
    }
    if (warnings.Count() == 0)
        return;
    // Two opening messages and five vehicles at most.
    if (warnings.Count() > 7) {
        while (warnings.Count() > 7)
            warnings.Remove(warnings.Count());
        warnings.Add(u"...list truncated..."_s);
    }
    m_warning->setText(warnings.Display());
    m_warning->show();
    roomForWarning(true);
}

void qevFrmTransaction::roomForWarning(bool warning)
{
    // The window's own height, and 1740 twips more (9150 against 7410) while
    // the warning shows below the grid.
    if (m_ownHeight == 0)
        m_ownHeight =
            isVisible() || testAttribute(Qt::WA_Resized) ? height() : sizeHint().height();
    // The smallest height follows the warning shown or hidden just now.
    layout()->activate();
    resize(width(), m_ownHeight + (warning ? fuvModControls::twipsToPixelsY(9150 - 7410) : 0));
}

void qevFrmTransaction::clearForm()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    Transaction = std::make_shared<qevClsTransaction>();
    savedTransaction = std::make_shared<qevClsTransaction>();
    m_warning->clear();
    m_warning->hide();
    roomForWarning(false);
    m_words->clear();
    m_grid->Clear();
    m_payee->clear();
    for (QLineEdit* line : m_lines)
        line->clear();
    m_memo->clear();
    m_total->setValue(0);
    button(u"cmdClear"_s)->setText(u"Clear"_s);
    m_voidStamp->hide();
    button(u"cmdVoid"_s)->setEnabled(false);
    button(u"cmdDelete"_s)->setEnabled(false);
    modMainForm::endBusy(this);
}

void qevFrmTransaction::choosePayee()
{
    m_choosingPayee = true;
    qevClsTransaction& check = *Transaction;
    // The chosen payee replaces the other two kinds.
    auto company = std::make_shared<qevClsCompany>();
    auto person = std::make_shared<qevClsPerson>();
    auto other = std::make_shared<qevClsOtherName>();
    QString shown;
    bool vendorChosen = false;
    const qevClsAddress* address = nullptr;
    if (m_other->isChecked()) {
        other->copy(check.paymentToOther());
        if (!otherNameChooser || !otherNameChooser(this, other) || !other || other->id() == -1) {
            m_choosingPayee = false;
            return;
        }
        shown = other->FullName(false);
        address = other->address().get();
    } else if (m_chooser && m_vendor->isChecked()) {
        company->copy(check.PaymentTo());
        if (!m_chooser->choosePayeeVendor(this, *company, m_typedKey) || company->companyid == -1) {
            m_choosingPayee = false;
            return;
        }
        vendorChosen = true;
        address = company->address().get();
    } else if (m_chooser && m_customer->isChecked()) {
        person->copy(check.paymenttoCust());
        if (!m_chooser->chooseCustomer(this, *person) || person->id() == -1) {
            m_choosingPayee = false;
            return;
        }
        shown = person->FullName(false);
        address = person->address().get();
    } else {
        return;
    }
    check.setPaymentTo(company);
    check.setPaymenttoCust(person);
    check.setPaymentToOther(other);
    // A vendor shows as the check's payee, which passes over company 1.
    if (vendorChosen)
        shown = check.Payee();
    m_payee->setText(shown);
    m_lines[0]->setText(check.Payee());
    m_lines[1]->setText(address->Street());
    m_lines[2]->setText(qevFrmTransactionTexts::cityLine(*address));
}

void qevFrmTransaction::voidClicked()
{
    if (modMainForm::isBusy(this))
        return;
    qevClsTransaction& check = *Transaction;
    check.Void = !check.Void;
    m_voidStamp->setVisible(check.id != -1 && check.Void);
    if (!check.Void) {
        button(u"cmdVoid"_s)->setText(u"Void"_s);
        return;
    }
    button(u"cmdVoid"_s)->setText(u"Un-void"_s);
    // The check's own memo, as shown or last saved, is the one voided.
    check.memo = QString(u"VOID:"_s + check.memo).right(100);
    m_grid->voidTransaction();
    m_words->clear();
    m_memo->setText(check.memo);
    m_total->setValue(0);
}

void qevFrmTransaction::clearClicked()
{
    if (modMainForm::isBusy(this))
        return;
    if (Transaction->id == -1) {
        clearForm();
    } else {
        modMainForm::beginBusy(this);
        Transaction = std::make_shared<qevClsTransaction>();
        Transaction->copy(*savedTransaction);
        fromTransaction();
        modMainForm::endBusy(this);
    }
    m_payee->setFocus();
}

void qevFrmTransaction::clearSplits()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    m_grid->Clear();
    modMainForm::endBusy(this);
}

void qevFrmTransaction::deleteClicked()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errmsgs;
    const bool removed = m_checks.deleteTransaction(*Transaction, *unPrintedChecks, errmsgs);
    modMainForm::endBusy(this);
    if (!removed) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    Transaction->id = -1;
    clearForm();
}

bool qevFrmTransaction::readForm(int& answer, bool ask)
{
    qevClsTransaction& check = *Transaction;
    answer = 0;
    const auto chosen = m_account->acct();
    auto account = std::make_shared<qevClsAccount>();
    if (chosen)
        account->copy(*chosen);
    check.setAccount(account);
    qevClsTransactionLineList& lines = m_grid->getList();
    auto kept = std::make_shared<qevClsTransactionLineList>();
    for (const auto& line : lines) {
        if (check.Void || line->amount != 0)
            kept->addLine(*line);
    }
    check.setList(kept);
    m_total->setValue(check.total());
    check.toPrint = m_toBePrinted->isChecked();
    if (!check.toPrint)
        check.CheckNumber = m_checkNumber->text();
    if (check.total() > 0)
        m_words->setText(wordsOf(check.total()));
    check.memo = m_memo->text();
    check.setTransactionDay(m_date->date());
    if (m_noQB->isChecked())
        check.doNotAddToQB = true;
    if (check.id == -1 && ask && !confirmed) {
        if (check.total() == 0 && !check.Void) {
            answer = 2;
            return true;
        }
        if (check.total() != 0) {
            const auto reply = MessageBox::show(qevFrmTransactionTexts::notRecorded, QString(),
                                                MessageBox::Buttons::YesNoCancel);
            if (reply == MessageBox::Answer::Cancel) {
                answer = 1;
                return false;
            }
            if (reply == MessageBox::Answer::No) {
                answer = 2;
                return true;
            }
        }
    }
    if (check.id == -1 || confirmed) {
        confirmed = true;
        return true;
    }
    if (check.compare(*savedTransaction) == 0) {
        answer = 2;
        return true;
    }
    const auto reply = MessageBox::show(qevFrmTransactionTexts::changed, QString(),
                                        MessageBox::Buttons::YesNoCancel);
    if (reply == MessageBox::Answer::Cancel) {
        answer = 1;
        return false;
    }
    if (reply == MessageBox::Answer::No) {
        Transaction = savedTransaction;
        answer = 2;
        return true;
    }
    confirmed = true;
    return true;
}

bool qevFrmTransaction::saveTransaction(bool ask)
{
    if (modMainForm::isBusy(this))
        return false;
    confirmed = false;
    int answer = 0;
    if (!readForm(answer, ask))
        return false;
    reportHasDeal();
    if (answer != 0)
        return true;
    if (Transaction->id == -1 && Transaction->Payee().isEmpty() && Transaction->total() == 0)
        return true;
    qevClsErrorMsgs errmsgs;
    if (!Transaction->verifyClass(errmsgs)) {
        if (errmsgs.Count() == 1 && Transaction->total() < 0)
            return offerJournalEntry(errmsgs.Display());
        MessageBox::error(errmsgs.Display());
        return false;
    }
    return record();
}

bool qevFrmTransaction::record()
{
    qevClsTransaction& check = *Transaction;
    unPrintedChecks = std::make_shared<qevClsTransactionList>();
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errmsgs;
    QString next;
    const bool isVoid = check.Void;
    const bool stored = isVoid ? m_checks.voidTransaction(check, *unPrintedChecks, next, errmsgs)
                               : m_checks.addTransaction(check, *unPrintedChecks, next, errmsgs);
    modMainForm::endBusy(this);
    confirmed = false;
    if (!stored) {
        MessageBox::error(errmsgs.Display());
        return false;
    }
    if (isVoid) {
        m_voidStamp->show();
    } else {
        reportHasDeal();
        pendingChecks->removeKey(check.pendingID);
        showPendingCount(pendingChecks->Count());
        m_atLastCheck = false;
        m_atFirstCheck = false;
    }
    m_checkNumber->setText(next);
    savedTransaction = std::make_shared<qevClsTransaction>();
    savedTransaction->copy(check);
    return true;
}

void qevFrmTransaction::reportHasDeal()
{
    if (passHasDealToRemoveConfirm && removeConfirm)
        removeConfirm->hasDeal = Transaction->hasDeal(stocknum);
}

bool qevFrmTransaction::offerJournalEntry(const QString& messages)
{
    if (!m_journal ||
        MessageBox::show(u"To enter a negative transaction, you should do a journal "
                         u"entry.  Would you like to go to journal entry?"_s,
                         u"Error."_s, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
        MessageBox::show(messages, QString());
        return false;
    }
    const qevClsTransaction& check = *Transaction;
    qevFrmJournalEntry journal(*m_journal, m_chooser, parentWidget());
    // Each line brings its account, its amount and its side; the memos stay
    // with the check.
    for (const auto& line : check.list())
        journal.je->list()->Add(-1, std::abs(line->amount), line->amount < 0, line->account,
                                nullptr, nullptr, QString());
    auto paidFrom = std::make_shared<qevClsAccount>();
    paidFrom->copy(check.account());
    journal.je->list()->Add(-1, std::abs(check.total()), false, paidFrom, nullptr, nullptr,
                            QString());
    journal.je->tDate = check.transactiondate.date();
    journal.fromJE();
    journal.cmdSaveNew()->setEnabled(true);
    journal.cmdSaveClose()->setEnabled(true);
    journal.cmdDelete()->setEnabled(false);
    journal.setFindChecks(m_find);
    m_handedToJournal = true;
    // Out of sight while the journal entry is open, without ending this
    // window's own modal run (a dialog's hide would): Save + New comes back
    // to it for the next check.
    QWidget::setVisible(false);
    journal.exec();
    if (m_savingNew) {
        clearForm();
        m_handedToJournal = false;
        show();
    } else {
        done(QDialog::Rejected);
    }
    return true;
}

void qevFrmTransaction::saveNew()
{
    confirmed = false;
    m_savingNew = true;
    if (saveTransaction(false))
        clearForm();
    m_savingNew = false;
    m_payee->setFocus();
}

void qevFrmTransaction::saveClose()
{
    m_saveOnClose = true;
    confirmed = false;
    close();
}

void qevFrmTransaction::closeEvent(QCloseEvent* event)
{
    if (modMainForm::isBusy(this)) {
        event->ignore();
        return;
    }
    if (m_handedToJournal) {
        event->accept();
        QDialog::reject();
        return;
    }
    // Save + Close, once pressed, stays the way this window closes.
    if (!saveTransaction(!m_saveOnClose)) {
        event->ignore();
        return;
    }
    writePreferences();
    event->accept();
    QDialog::reject();
}

void qevFrmTransaction::reject()
{
    close();
}

void qevFrmTransaction::writePreferences()
{
    const auto chosen = m_account->acct();
    if (!m_prefs || !chosen)
        return;
    if (m_action == 1)
        m_prefs->setLastCreditAccount(chosen->id);
    else
        m_prefs->setLastCheckAccount(chosen->id);
    try {
        m_prefs->SaveReg(fuvModRegistry::RootKey::ClassesRoot,
                         fuvModRegistry::programPreferencesKey(), qevClsPreferences::valueName(),
                         true);
    } catch (const std::exception&) {
        // The account is only remembered for next time; closing goes on.
    }
}
