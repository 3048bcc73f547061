#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/CheckServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmPendingChecks.h"
#include "accounting/ui/qevFrmPrintChecks.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "accounting/ui/qevFrmTransactionTexts.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/qevCtrlDate.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// The Write Check window's paging through an account's checks and the
// windows it opens beside it: pending checks, printing and the search.

void qevFrmTransaction::nextClicked()
{
    page(true);
}

void qevFrmTransaction::previousClicked()
{
    page(false);
}

void qevFrmTransaction::page(bool next)
{
    if (modMainForm::isBusy(this))
        return;
    // Next wants an account before it records the shown check; Previous
    // records it first and wants the account after.
    auto chosen = m_account->acct();
    if (next && !chosen) {
        MessageBox::show(qevFrmTransactionTexts::chooseAccount, QString());
        return;
    }
    if (!saveTransaction(true) || (next ? m_atLastCheck : m_atFirstCheck))
        return;
    (next ? m_atFirstCheck : m_atLastCheck) = false;
    chosen = m_account->acct();
    if (!chosen) {
        MessageBox::show(qevFrmTransactionTexts::chooseAccount, QString());
        return;
    }
    const bool ofAccount = Transaction->id != -1 && Transaction->account().id == chosen->id;
    const QString number = ofAccount ? Transaction->CheckNumber : u"99999999"_s;
    qint32 id = -1;
    if (m_action == 1)
        id = ofAccount ? Transaction->id : (next ? 99999999 : 999999999);
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errmsgs;
    auto found = next ? m_checks.LoadNextCheck(number, chosen->id, errmsgs, id)
                      : m_checks.loadPrevCheck(number, chosen->id, errmsgs, id);
    if (found->id == -1 && !next) {
        m_atFirstCheck = true;
        modMainForm::endBusy(this);
        return;
    }
    const bool atEnd = found->id == -1;
    if (atEnd)
        found->account().copy(*chosen);
    // The found check is shown before the window takes clicks again.
    Transaction = std::move(found);
    fromTransaction();
    if (atEnd)
        m_atLastCheck = true;
    modMainForm::endBusy(this);
}

void qevFrmTransaction::pendingClicked()
{
    Transaction->pendingID = -1;
    if (pendingChecks->Count() == 0) {
        qevClsErrorMsgs errmsgs;
        pendingChecks = m_checks.getPendingChecks(errmsgs);
        if (!pendingChecks)
            pendingChecks = std::make_shared<qevClsPendingCheckList>();
    }
    if (pendingChecks->Count() == 0) {
        MessageBox::error(u"There are no pending checks"_s);
        return;
    }
    qevFrmPendingChecks window(
        m_checks, pendingChecks,
        [this](const qevClsPendingCheck& chosen) {
            Transaction = chosen.checkPtr;
            fromTransaction();
        },
        this);
    window.exec();
    showPendingCount(pendingChecks->Count());
}

void qevFrmTransaction::printClicked()
{
    if (modMainForm::isBusy(this))
        return;
    const auto chosen = m_account->acct();
    if (!chosen) {
        MessageBox::show(qevFrmTransactionTexts::chooseAccount, QString());
        return;
    }
    modMainForm::beginBusy(this);
    // Fetched once; afterwards every recording, void and removal refills it
    // for the account of its transaction.
    if (!m_checkInfoLoaded)
        loadCheckInfo(chosen->id, false);
    qevClsErrorMsgs errmsgs;
    const QString next = m_checks.loadNextCheckNum(chosen->id, errmsgs);
    qevFrmPrintChecks window(m_checks, this);
    window.checks = unPrintedChecks;
    window.accountBox()->selectItem(chosen->id, true, false);
    if (!next.isEmpty())
        window.firstNumber()->setValue(next.toDouble());
    window.loadChecks();
    if (printer)
        window.print = printer;
    window.exec();
    modMainForm::endBusy(this);
}

void qevFrmTransaction::setFindChecks(FindChecksServices* services,
                                      qevFrmFindChecks::Choosers choosers)
{
    m_find = services;
    m_findChoosers = std::move(choosers);
    button(u"cmdFind"_s)->setEnabled(services != nullptr);
}

void qevFrmTransaction::findClicked()
{
    if (!m_find)
        return;
    qevFrmFindChecks window(*m_find, m_findChoosers, this);
    qevCtrlAcctListCombo& bank = *window.bankAccountBox();
    if (m_action == 1) {
        // The card accounts, listed as this window lists them.
        bank.acctTypeList.Clear();
        bank.creditFrom = true;
        bank.fillCombo();
    }
    window.setTransaction(qevFrmFindChecks::Checks);
    window.checkWriter = this;
    const auto chosen = m_account->ListIndex() == -1 ? nullptr : m_account->acct();
    if (!chosen)
        return;
    // Both pickers list the same accounts in the same order.
    bank.setListIndex(m_account->ListIndex());
    if (foundChecks->Count() > 0 && chosen->id == acctid) {
        for (const auto& [date, box] :
             {std::pair{minDate, window.minDateBox()}, std::pair{maxDate, window.maxDateBox()}}) {
            if (date == EmptyDates::noDate())
                continue;
            box->setValue(date);
            box->setDatepicked(true);
        }
        if (minAmount != -1)
            window.amountBox()->setValue(minAmount);
        if (maxAmount != -1)
            window.maxAmountBox()->setValue(maxAmount);
        if (!minCheckNum.isEmpty())
            window.checkNoBox()->setText(minCheckNum);
        if (!maxchecknum.isEmpty())
            window.maxCheckNumBox()->setText(maxchecknum);
        if (!Payee.isEmpty())
            window.payeeBox()->setText(Payee);
        if (intoID != -1)
            window.accountBox()->selectItem(intoID, true, false);
        if (deal && deal->stocknum() != -1) {
            window.deal = deal;
            window.vehicleBox()->setText(deal->buyer().FullBuyer() + u" "_s +
                                         deal->car().carInfo());
        }
        if (vendID != -1)
            window.vend->companyid = vendID;
        if (custID != -1)
            window.cust->setId(custID);
        if (OtherId != -1)
            window.other->setId(OtherId);
        window.checkList = foundChecks;
        window.showResults();
    }
    window.exec();
}
