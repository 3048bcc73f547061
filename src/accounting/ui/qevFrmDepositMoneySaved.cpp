// The deposit window's saved deposits: reloaded to be corrected or removed,
// shown for the accounts window, and appended to.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/ui/DepositChoosers.h"
#include "accounting/ui/DepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/MessageBox.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmDepositMoneySavedParts {

const QString noExistingDeposits = u"There are no existing bank deposits."_s;

QString depositCaption(const QString& lead, const qevClsAccountDeposit& deposit)
{
    return lead + QString::number(deposit.DepositNumber) + u" On "_s +
           ValueText::fromDate(deposit.DepositDate);
}

// The saved deposit the user picks from the list, loaded in full; null when
// nothing was picked.
std::shared_ptr<qevClsAccountDeposit> pickSavedDeposit(QWidget* parent, DepositChoosers* choosers,
                                                       qint32 purpose,
                                                       std::shared_ptr<qevClsAccountDeposits> list)
{
    if (!choosers)
        return nullptr;
    return choosers->chooseSavedDeposit(parent, purpose, std::move(list));
}

} // namespace qevFrmDepositMoneySavedParts

void qevFrmDepositMoney::loadExistingDeposit()
{
    using namespace qevFrmDepositMoneySavedParts;
    if (!existingDepositList || existingDepositList->Count() == 0 || !existingListLoaded) {
        qevClsErrorMsgs errmsgs;
        auto list = m_services.getaccountDepositList(cards(), !cards(), QString(), errmsgs);
        // The messages are read with the ordinary pointer.
        modMainForm::endBusy(this);
        if (errmsgs.Count() > 0) {
            MessageBox::error(errmsgs.Display());
            return;
        }
        if (!list || list->Count() == 0) {
            MessageBox::show(noExistingDeposits, QString());
            return;
        }
        existingDepositList = std::move(list);
        existingListLoaded = true;
        modMainForm::beginBusy(this);
    }
    if (auto chosen =
            pickSavedDeposit(this, m_choosers, DepositChoosers::showDeposit, existingDepositList))
        accountDeposit = std::move(chosen);
    if (accountDeposit->DepositNumber == -1)
        return;
    showSavedDeposit();
}

void qevFrmDepositMoney::showActualAmounts()
{
    const auto& deposit = *accountDeposit;
    if (deposit.totalCreditCard() > 0)
        numberBox(u"numActualCredit"_s)
            ->setValue(deposit.totalCreditCard() + deposit.surplusAmount);
    else
        numberBox(u"numOtherMoney"_s)->setValue(deposit.totalCash() + deposit.surplusAmount);
}

void qevFrmDepositMoney::showSide(const qevClsAccountDeposit& side)
{
    m_updating = true;
    numberBox(u"numTotalCash"_s)->setValue(side.totalCash());
    numberBox(u"numTotalCheck"_s)->setValue(side.totalCheckAndMoneyorder());
    numberBox(u"numTotalCreditCard"_s)->setValue(side.totalCreditCard());
    numberBox(u"numTotalCollected"_s)->setValue(side.totalCash() + side.totalCheckAndMoneyorder());
    m_updating = false;
}

void qevFrmDepositMoney::showSavedDeposit()
{
    using namespace qevFrmDepositMoneySavedParts;
    m_removeDeposit->setEnabled(true);
    showRemoveFrame(true);
    clearTally();
    redraw();
    showSide(*accountDeposit);
    numberBox(u"numActualCredit"_s)->setValue(accountDeposit->totalCreditCard());
    showActualAmounts();
    m_depositDate->setDate(accountDeposit->DepositDate);
    setWindowTitle(depositCaption(u"Bank Deposit info for Deposit "_s, *accountDeposit));
    for (const auto& name : {u"cmdUpdateDeposit"_s, u"cmdRemoveRecieptNumber"_s, u"cmdRemove"_s})
        findChild<QPushButton*>(name)->setEnabled(true);
    m_bankAccount->selectItem(accountDeposit->depositTo().id, true, false);
    m_print->setEnabled(true);
    m_notice->hide();
    m_grid->show();
    recomputeTally();
}

void qevFrmDepositMoney::fromAccountDeposit()
{
    // The deposit's figures only: the deposit type, the panel and the
    // surplus box stay as the window had them.
    m_bankAccount->selectItem(accountDeposit->depositTo().id, true, false);
    showActualAmounts();
    redraw();
    m_notice->hide();
    m_grid->show();
    showSide(*accountDeposit);
    m_depositDate->setDate(accountDeposit->DepositDate);
}

void qevFrmDepositMoney::openForSavedDeposit(std::shared_ptr<qevClsAccountDeposit> deposit)
{
    accountDeposit = std::move(deposit);
    fromAccountDeposit();
    onceOnly = true;
    m_removeDeposit->setEnabled(true);
    findChild<QPushButton*>(u"cmdLoadUndepositedPayments"_s)->setEnabled(false);
}

void qevFrmDepositMoney::chooseExistingDeposit()
{
    using namespace qevFrmDepositMoneySavedParts;
    if (modMainForm::isBusy(this))
        return;
    m_showTogether->setEnabled(false);
    m_switchView->setEnabled(false);
    colourForKind(cards());
    if (accountDeposit->DepositNumber != -1) {
        MessageBox::show(u"You have an existing bank deposit loaded.\nPlease load undposited "
                         u"payments to use this option."_s,
                         QString());
        return;
    }
    if (accountDeposit->reciepts().Count() == 0 && accountDeposit->cashedChecks().Count() == 0) {
        MessageBox::error(
            u"Please load undeposited recieved payments first, then choose this option."_s);
        return;
    }
    modMainForm::beginBusy(this);
    existingDeposit = std::make_shared<qevClsAccountDeposit>();
    m_existingText->clear();
    qevClsErrorMsgs errmsgs;
    std::shared_ptr<qevClsAccountDeposits> list =
        m_services.getaccountDepositList(cards(), !cards(), accountDeposit->location, errmsgs);
    modMainForm::endBusy(this);
    if (errmsgs.Count() > 0) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    if (!list || list->Count() == 0) {
        MessageBox::show(noExistingDeposits, QString());
        return;
    }
    modMainForm::beginBusy(this);
    if (auto chosen = pickSavedDeposit(this, m_choosers, DepositChoosers::appendToDeposit, list))
        existingDeposit = std::move(chosen);
    if (existingDeposit->DepositNumber != -1) {
        if (!accountDeposit->location.isEmpty() &&
            accountDeposit->location != existingDeposit->location) {
            MessageBox::error(u"You must choose an exiting deposit from "_s +
                              accountDeposit->location + u" to append to."_s);
            existingDeposit = std::make_shared<qevClsAccountDeposit>();
            modMainForm::endBusy(this);
            return;
        }
        m_showTogether->setEnabled(true);
        m_switchView->setEnabled(true);
        paymentsToAppend = accountDeposit;
        const QString loadedFrom = paymentsToAppend->location;
        paymentsToAppend->location = existingDeposit->location;
        paymentsToAppend->DepositNumber = existingDeposit->DepositNumber;
        if (!showTogether()) {
            // The loaded payments stay a deposit of their own, not one to be
            // stored under the saved deposit's number.
            paymentsToAppend->location = loadedFrom;
            paymentsToAppend->DepositNumber = -1;
            paymentsToAppend = std::make_shared<qevClsAccountDeposit>();
            existingDeposit = std::make_shared<qevClsAccountDeposit>();
            m_showTogether->setEnabled(false);
            m_switchView->setEnabled(false);
            modMainForm::endBusy(this);
            return;
        }
        m_existingText->setText(QString::number(existingDeposit->DepositNumber) + u' ' +
                                ValueText::fromDate(existingDeposit->DepositDate) + u' ' +
                                existingDeposit->location);
    }
    modMainForm::endBusy(this);
}

bool qevFrmDepositMoney::showTogether()
{
    using namespace qevFrmDepositMoneySavedParts;
    auto together = std::make_shared<qevClsAccountDeposit>();
    try {
        for (const auto* side : {paymentsToAppend.get(), existingDeposit.get()})
            for (const auto& payment : side->reciepts())
                together->reciepts().AddItem(*payment);
        // A check on both sides (banked from another desk since the payments
        // were loaded) cannot be listed twice.
        for (const auto* side : {paymentsToAppend.get(), existingDeposit.get()})
            for (const auto& check : side->cashedChecks())
                together->cashedChecks().addCashedCheck(*check);
    } catch (const RaisedError& failure) {
        MessageBox::error(u"An Error Has Occured: "_s + failure.description());
        return false;
    }
    showRemoveFrame(false);
    numberBox(u"numRecieptNum"_s)->setValue(0);
    findChild<QLineEdit*>(u"txtRecieptDate"_s)->clear();
    m_selectedIndex = -1;
    together->location = existingDeposit->location;
    together->DepositNumber = existingDeposit->DepositNumber;
    together->DepositDate = existingDeposit->DepositDate;
    together->creditCardsOnly = paymentsToAppend->creditCardsOnly;
    together->checkCashMoneyOrderOnly = paymentsToAppend->checkCashMoneyOrderOnly;
    accountDeposit = std::move(together);
    redraw();
    // The bill counts start afresh; what else was typed stays.
    clearCounts();
    numberBox(u"numOtherMoney"_s)->setValue(existingDeposit->ActualCashDeposited);
    m_depositDate->setDate(existingDeposit->DepositDate);
    setWindowTitle(
        depositCaption(u"Appending to Bank Deposit info for Deposit "_s, *existingDeposit));
    for (const auto& name : {u"cmdUpdateDeposit"_s, u"cmdRemoveRecieptNumber"_s, u"cmdRemove"_s})
        findChild<QPushButton*>(name)->setEnabled(true);
    showSide(*accountDeposit);
    numberBox(u"numActualCredit"_s)->setValue(accountDeposit->totalCreditCard());
    m_bankAccount->selectItem(existingDeposit->depositTo().id, true, false);
    m_notice->hide();
    m_grid->show();
    // The union is a copy: its entries are trimmed on either side instead.
    m_removeFrame->setEnabled(false);
    recomputeTally();
    return true;
}

void qevFrmDepositMoney::switchView()
{
    using namespace qevFrmDepositMoneySavedParts;
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    showRemoveFrame(false);
    numberBox(u"numRecieptNum"_s)->setValue(0);
    findChild<QLineEdit*>(u"txtRecieptDate"_s)->clear();
    m_removeFrame->setEnabled(true);
    m_selectedIndex = -1;
    if (m_existingView->isChecked()) {
        accountDeposit = paymentsToAppend;
        m_existingView->setChecked(false);
        redraw();
        m_switchView->setText(u"Show Deposit to Add To"_s);
        setWindowTitle(u"Undeposited payments"_s);
    } else {
        accountDeposit = existingDeposit;
        m_existingView->setChecked(true);
        redraw();
        m_switchView->setText(u"Show Payments To Append"_s);
        setWindowTitle(
            depositCaption(u"Appending to Bank Deposit info for Deposit "_s, *existingDeposit));
    }
    showSide(*accountDeposit);
    numberBox(u"numActualCredit"_s)->setValue(accountDeposit->actualCreditCardDeposited);
    numberBox(u"numTotalCreditCard"_s)->setValue(accountDeposit->totalCreditCard());
    modMainForm::endBusy(this);
}

void qevFrmDepositMoney::removeThisDeposit()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errmsgs;
    if (!m_services.removeAccountDeposit(*accountDeposit, errmsgs)) {
        MessageBox::error(u"An Error Has Occured: "_s + errmsgs.Display());
        modMainForm::endBusy(this);
        return;
    }
    accountDeposit = std::make_shared<qevClsAccountDeposit>();
    m_notice->show();
    m_grid->hide();
    numberBox(u"numTotalCheck"_s)->setValue(0);
    numberBox(u"numTotalCash"_s)->setValue(0);
    MessageBox::success(u"Deposit removed!"_s);
    modMainForm::endBusy(this);
    if (onceOnly)
        accept();
}
