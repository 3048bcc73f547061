#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "common/ValueText.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Selecting an entry of the grid and trimming the deposit by it.

void qevFrmDepositMoney::selectInGrid()
{
    if (modMainForm::isBusy(this) || m_grid->isHidden())
        return;
    takeSelection();
}

void qevFrmDepositMoney::takeSelection()
{
    showRemoveFrame(false);
    m_selectedIndex = -1;
    const int row = m_grid->currentRow();
    const int payments = accountDeposit->reciepts().Count();
    const int checks = accountDeposit->cashedChecks().Count();
    auto* number = numberBox(u"numRecieptNum"_s);
    auto* date = findChild<QLineEdit*>(u"txtRecieptDate"_s);
    if (row >= 1 && row <= payments) {
        const auto payment = accountDeposit->reciepts().item(row);
        m_selectedIsCashedCheck = false;
        m_selectedIndex = row;
        number->setValue(payment->id);
        date->setText(ValueText::fromDateTime(payment->payDate));
        showRemoveFrame(true);
    } else if (row > payments + 2 && row <= payments + 2 + checks) {
        const auto check = accountDeposit->cashedChecks().item(row - (payments + 2));
        m_selectedIsCashedCheck = true;
        m_selectedIndex = row - (payments + 2);
        showRemoveFrame(true);
        date->setText(ValueText::fromDateTime(check->CashedCheckDate()));
        editCashedCheckFrom = check->sharedPerson();
        number->setValue(check->id);
    }
}

bool qevFrmDepositMoney::selectionListed() const
{
    const qint32 entries = m_selectedIsCashedCheck ? accountDeposit->cashedChecks().Count()
                                                   : accountDeposit->reciepts().Count();
    return m_selectedIndex >= 1 && m_selectedIndex <= entries;
}

void qevFrmDepositMoney::removeRecieptNumber()
{
    // A selection left behind by another deposit names nothing here.
    if (modMainForm::isBusy(this) || !selectionListed())
        return;
    modMainForm::beginBusy(this);
    showNotice(true);
    QCoreApplication::processEvents();
    if (m_selectedIsCashedCheck)
        accountDeposit->cashedChecks().Remove(m_selectedIndex);
    else
        accountDeposit->reciepts().Remove(m_selectedIndex);
    // The redraw empties the grid; its current row is kept, or the last
    // row when the grid became shorter, and names the selection again.
    const int row = m_grid->currentRow();
    const int column = std::max(m_grid->currentColumn(), 0);
    redraw();
    if (row >= 0 && m_grid->rowCount() > 0)
        m_grid->setCurrentCell(std::min(row, m_grid->rowCount() - 1), column);
    showTotals();
    takeSelection();
    showNotice(false);
    m_grid->setFocus();
    modMainForm::endBusy(this);
}

void qevFrmDepositMoney::removeAfterDate()
{
    if (modMainForm::isBusy(this) || !selectionListed())
        return;
    modMainForm::beginBusy(this);
    showNotice(true);
    // The selected entry stays (it is not dated after itself), but entries
    // before it may go: the selection follows it to its new position.
    const auto positionOf = [](const auto& list, const auto& entry) {
        return qint32(std::find(list.begin(), list.end(), entry) - list.begin()) + 1;
    };
    if (m_selectedIsCashedCheck) {
        auto& checks = accountDeposit->cashedChecks();
        const auto check = checks.item(m_selectedIndex);
        checks.removeAfterDate(check->CashedCheckDate());
        m_selectedIndex = positionOf(checks, check);
    } else {
        auto& payments = accountDeposit->reciepts();
        const auto payment = payments.item(m_selectedIndex);
        payments.removeAfterReciptDate(payment->payDate);
        m_selectedIndex = positionOf(payments, payment);
    }
    redraw();
    showTotals();
    showNotice(false);
    m_grid->setFocus();
    modMainForm::endBusy(this);
}

void qevFrmDepositMoney::showNotice(bool shown)
{
    m_notice->setVisible(shown);
    m_grid->setVisible(!shown);
}
