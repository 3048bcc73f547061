// The deposit window's "Cashed Checks" tab: a customer's check cashed at a
// location is recorded, found again, edited or deleted.
#include "accounting/DepositPostingRoles.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/DepositChoosers.h"
#include "accounting/ui/DepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmDepositMoneyChecksParts {

const QString cashedCheckItem = u"Cashed Check"_s;

fuvCtlNumberBox* amountBox(QWidget* parent, const QString& name)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setDataFormat(u"\"$\"#,##0.00"_s);
    box->setMinimumHeight(24);
    return box;
}

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace qevFrmDepositMoneyChecksParts

QWidget* qevFrmDepositMoney::buildCashedChecksTab()
{
    using namespace qevFrmDepositMoneyChecksParts;
    auto* tab = new QWidget(m_tabs);
    auto* layout = new QHBoxLayout(tab);

    auto* add = new QGroupBox(u"Add Cashed Check"_s, tab);
    add->setObjectName(u"fmeAddCashedCheck"_s);
    auto* addForm = new QFormLayout(add);
    m_cashAccount = new qevCtrlAcctListCombo(add);
    m_cashAccount->setObjectName(u"cboCashAccount"_s);
    m_cashAccount->cashBack = true;
    m_cashAccount->fillCombo(-1, true, true);
    auto* accountLabel = new QLabel(u"Account"_s, add);
    accountLabel->setObjectName(u"lblAccount(0)"_s);
    addForm->addRow(accountLabel, m_cashAccount);
    m_checkNumber = new QLineEdit(add);
    m_checkNumber->setObjectName(u"txtCheckNum"_s);
    addForm->addRow(u"Check Num"_s, m_checkNumber);
    auto* from = new QHBoxLayout;
    m_checkFrom = new QLineEdit(add);
    m_checkFrom->setObjectName(u"txtCheckFrom"_s);
    m_checkFrom->setReadOnly(true);
    m_checkFrom->setEnabled(false);
    from->addWidget(m_checkFrom, 1);
    from->addWidget(button(add, u"cmdSelectCustomer"_s, u"Select Customer"_s));
    addForm->addRow(u"Check From"_s, from);
    m_checkLocation = new QComboBox(add);
    m_checkLocation->setObjectName(u"cboCheckLocation"_s);
    addForm->addRow(u"Location"_s, m_checkLocation);
    m_checkDate = dateBox(add, u"dtpCheckDate"_s);
    addForm->addRow(u"Check Date"_s, m_checkDate);
    addForm->addRow(u"Check Amount"_s, amountBox(add, u"numCheckAmount"_s));
    m_deleteCashedCheck = new QCheckBox(u"Delete Cashed Check"_s, add);
    m_deleteCashedCheck->setObjectName(u"chKDeleteCashedCheck"_s);
    m_deleteCashedCheck->hide();
    addForm->addRow(m_deleteCashedCheck);
    m_addCashedCheck = button(add, u"cmdAddCashedCheck"_s, u"Add Cashed Check"_s);
    addForm->addRow(m_addCashedCheck);
    layout->addWidget(add);

    auto* look = new QGroupBox(u"Look Up Cashed Check"_s, tab);
    look->setObjectName(u"fmeLookUpCashedCheck"_s);
    auto* lookGrid = new QGridLayout(look);
    m_useDate = new QCheckBox(u"Use Date"_s, look);
    m_useDate->setObjectName(u"chkUseDate"_s);
    lookGrid->addWidget(m_useDate, 0, 0, 1, 4);
    m_minDate = dateBox(look, u"dtpMinDate"_s);
    m_maxDate = dateBox(look, u"dtpMaxDate"_s);
    lookGrid->addWidget(new QLabel(u"Between"_s, look), 1, 0);
    lookGrid->addWidget(m_minDate, 1, 1);
    lookGrid->addWidget(new QLabel(u"And"_s, look), 1, 2);
    lookGrid->addWidget(m_maxDate, 1, 3);
    m_useAmount = new QCheckBox(u"Use Amount"_s, look);
    m_useAmount->setObjectName(u"chkUseAmt"_s);
    lookGrid->addWidget(m_useAmount, 2, 0, 1, 4);
    lookGrid->addWidget(new QLabel(u"Between"_s, look), 3, 0);
    lookGrid->addWidget(amountBox(look, u"numMinAmt"_s), 3, 1);
    lookGrid->addWidget(new QLabel(u"And"_s, look), 3, 2);
    lookGrid->addWidget(amountBox(look, u"numMaxAmt"_s), 3, 3);
    auto* note = new QLabel(
        u"If you wish to search by customer, location or account, select the values below"_s, look);
    note->setObjectName(u"Label1"_s);
    note->setWordWrap(true);
    lookGrid->addWidget(note, 4, 0, 1, 4);
    lookGrid->addWidget(button(look, u"cmdSelectCashedCheck"_s, u"Select Cashed Check"_s), 5, 0, 1,
                        4);
    lookGrid->setRowStretch(6, 1);
    layout->addWidget(look);
    layout->addStretch(1);
    return tab;
}

void qevFrmDepositMoney::setEditCashedCheck(bool edit)
{
    m_editCashedCheck = edit;
    m_addCashedCheck->setText(edit ? u"Edit Cashed Check"_s : u"Add Cashed Check"_s);
    m_deleteCashedCheck->setVisible(edit);
    if (!edit)
        m_deleteCashedCheck->setChecked(false);
}

void qevFrmDepositMoney::selectCustomer()
{
    if (modMainForm::isBusy(this))
        return;
    cashedCheckFrom = std::make_shared<qevClsPerson>();
    m_checkFrom->clear();
    if (!m_choosers)
        return;
    modMainForm::beginBusy(this);
    auto chosen = std::make_shared<qevClsPerson>();
    if (m_choosers->chooseCustomer(this, *chosen))
        cashedCheckFrom = chosen;
    modMainForm::endBusy(this);
    if (cashedCheckFrom->id() == -1)
        return;
    m_checkFrom->setText(cashedCheckFrom->FullName(false));
}

void qevFrmDepositMoney::addCashedCheck()
{
    using namespace qevFrmDepositMoneyChecksParts;
    if (modMainForm::isBusy(this))
        return;
    const bool remove = m_deleteCashedCheck->isChecked();
    auto clearingList = std::make_shared<qevClsAccountList>();
    try {
        clearingList->fillList(nullptr, false, false, false, false, false, QDate(), -1,
                               qint16(DepositPostingRoles::clearingAccount));
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    // The deposit shown may lose or gain this check: the next Load shows it.
    accountDeposit = std::make_shared<qevClsAccountDeposit>();
    m_notice->show();
    m_grid->hide();
    auto& check = *cashedCheck;
    if (m_cashAccount->ListIndex() >= 0)
        check.setAccountID(m_cashAccount->acct()->id);
    check.location = m_checkLocation->currentText();
    if (!m_checkNumber->text().isEmpty())
        check.CheckNumber = m_checkNumber->text();
    const double amount = numberBox(u"numCheckAmount"_s)->value();
    const auto clearing = clearingList->Count() > 0 ? clearingList->item(1) : nullptr;
    auto& lines = check.Transaction().list();
    if (lines.Count() == 0) {
        lines.Add(amount, cashedCheckItem, clearing ? clearing : std::make_shared<qevClsAccount>(),
                  -1);
    } else {
        // A check found again keeps its one line, set to the amount entered.
        while (lines.Count() > 1)
            lines.Remove(lines.Count());
        lines.item(1)->amount = amount;
    }
    const QDate picked = m_checkDate->date();
    check.setCashedCheckDate(picked == QDate::currentDate() ? QDateTime::currentDateTime()
                                                            : picked.startOfDay());
    check.setCustCasher(cashedCheckFrom);
    qevClsErrorMsgs problems;
    check.verifyClass(problems);
    if (problems.Count() > 0) {
        MessageBox::error(problems.Display());
        return;
    }
    modMainForm::beginBusy(this);
    check.Transaction().setPaymenttoCust(check.sharedPerson());
    qevClsErrorMsgs errmsgs;
    const bool stored = m_services.addCashedCheck(check, remove, errmsgs);
    modMainForm::endBusy(this);
    if (!stored) {
        MessageBox::error(u"An Error Has Occured: "_s + errmsgs.Display());
        return;
    }
    MessageBox::success(m_editCashedCheck ? qevModMessages::editedMessage(cashedCheckItem)
                                          : qevModMessages::addedMessage(cashedCheckItem));
}

void qevFrmDepositMoney::selectCashedCheck()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    setEditCashedCheck(true);
    const QDate minDate = m_useDate->isChecked() ? m_minDate->date() : EmptyDates::noDate();
    const QDate maxDate = m_useDate->isChecked() ? m_maxDate->date() : EmptyDates::noDate();
    const double minAmt = m_useAmount->isChecked() ? numberBox(u"numMinAmt"_s)->value() : -1;
    const double maxAmt = m_useAmount->isChecked() ? numberBox(u"numMaxAmt"_s)->value() : -1;
    qevClsErrorMsgs errmsgs;
    const std::shared_ptr<qevClsCashedChecks> found =
        m_services.getCashedCheckList(minDate, maxDate, minAmt, maxAmt, errmsgs);
    if (!found || found->Count() == 0) {
        MessageBox::error(errmsgs.Count() > 0 ? errmsgs.Display() : u"No cashed checks found"_s);
        modMainForm::endBusy(this);
        return;
    }
    if (found->Count() == 1) {
        cashedCheck = found->item(1);
    } else if (m_choosers) {
        if (auto chosen = m_choosers->chooseCashedCheck(this, found))
            cashedCheck = std::move(chosen);
    }
    if (cashedCheck->id != -1) {
        numberBox(u"numCheckAmount"_s)->setValue(cashedCheck->amount());
        m_checkFrom->setText(cashedCheck->custCasher().FullName(false));
        cashedCheckFrom = cashedCheck->sharedPerson();
        m_checkDate->setDate(cashedCheck->CashedCheckDate().date());
        m_cashAccount->selectItem(cashedCheck->accountID(), true, false);
        m_checkNumber->setText(cashedCheck->CheckNumber);
    }
    modMainForm::endBusy(this);
}
