#include "accounting/ui/qevFrmBankDeposit.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/ui/DepositChoosers.h"
#include "accounting/ui/DepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlDeposit.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

qevFrmBankDeposit::qevFrmBankDeposit(DepositServices& services, QWidget* parent,
                                     DepositChoosers* choosers)
    : QDialog(parent), Deposit(std::make_shared<qevClsBankDeposit>()),
      list(std::make_shared<qevClsBankDepositList>()), m_services(services)
{
    setObjectName(u"qevFrmBankDeposit"_s);
    setWindowTitle(u"Bank Deposit"_s);
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_depositTo = new qevCtrlAcctListCombo(this);
    m_depositTo->setObjectName(u"cboDepositTo"_s);
    m_depositTo->canDepositTo = true;
    m_depositTo->fillCombo();
    form->addRow(u"Deposit To"_s, m_depositTo);
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(u"dtpDate"_s);
    form->addRow(u"Date"_s, m_date);
    outer->addLayout(form);
    m_lines = new qevCtrlDeposit(this);
    m_lines->setObjectName(u"grdDeposit"_s);
    m_lines->setMinimumSize(620, 260);
    if (choosers)
        m_lines->choosePayer = [choosers](QWidget* parent) {
            choosers->choosePayer(parent);
        };
    outer->addWidget(m_lines, 1);
    auto* buttons = new QHBoxLayout;
    const QList<std::pair<QString, QString>> captions{{u"cmdSaveAndNEw"_s, u"Save + New"_s},
                                                      {u"cmdSaveAndClose"_s, u"Save + Close"_s},
                                                      {u"cmdFind"_s, u"Find"_s},
                                                      {u"cmdDelete"_s, u"Delete"_s},
                                                      {u"cmdClear"_s, u"Clear"_s}};
    for (const auto& [name, caption] : captions) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    // The window's progress bar; the saves and removals it calls report no
    // progress, so it stays empty.
    auto* progress = new QProgressBar(this);
    progress->setObjectName(u"prgProgress"_s);
    progress->setTextVisible(false);
    progress->setValue(0);
    outer->addWidget(progress);
    const auto button = [this](const QString& name) {
        return findChild<QPushButton*>(name);
    };
    connect(button(u"cmdSaveAndNEw"_s), &QPushButton::clicked, this,
            &qevFrmBankDeposit::saveAndNew);
    connect(button(u"cmdSaveAndClose"_s), &QPushButton::clicked, this,
            &qevFrmBankDeposit::saveAndClose);
    connect(button(u"cmdDelete"_s), &QPushButton::clicked, this, &qevFrmBankDeposit::deleteDeposit);
    connect(button(u"cmdClear"_s), &QPushButton::clicked, this, &qevFrmBankDeposit::clearForm);
    connect(button(u"cmdFind"_s), &QPushButton::clicked, this, [this] {
        if (m_findOpener)
            m_findOpener(*this);
    });
    // Enabled once the opener of the find window is given.
    button(u"cmdFind"_s)->setEnabled(false);
    modMainForm::installBusyCloseGuard(this);
    clearForm();
}

qevFrmBankDeposit::~qevFrmBankDeposit() = default;

void qevFrmBankDeposit::setFindOpener(std::function<void(qevFrmBankDeposit&)> opener)
{
    m_findOpener = std::move(opener);
    findChild<QPushButton*>(u"cmdFind"_s)->setEnabled(bool(m_findOpener));
}

void qevFrmBankDeposit::setStored(bool stored)
{
    findChild<QPushButton*>(u"cmdSaveAndNEw"_s)->setEnabled(!stored);
    findChild<QPushButton*>(u"cmdSaveAndClose"_s)->setEnabled(!stored);
    findChild<QPushButton*>(u"cmdDelete"_s)->setEnabled(stored);
}

void qevFrmBankDeposit::clearForm()
{
    m_lines->Clear();
    Deposit = std::make_shared<qevClsBankDeposit>();
    setStored(false);
}

void qevFrmBankDeposit::fromDeposit()
{
    m_lines->Clear();
    m_lines->Deposit = Deposit;
    m_lines->fromDeposit();
    m_date->setDate(Deposit->tDate);
    m_depositTo->fillCombo(Deposit->account->id, true, false);
    setStored(true);
}

bool qevFrmBankDeposit::saveDeposit()
{
    qevClsErrorMsgs errmsgs;
    if (m_depositTo->ListIndex() < 0)
        errmsgs.Add(u"Please choose an account to deposit to."_s);
    // The deposit is built afresh from the rows: a line of amount 0 is left
    // out, so what is stored is exactly what the grid shows with an amount.
    auto made = std::make_shared<qevClsBankDeposit>();
    made->tDate = m_date->date();
    if (m_depositTo->ListIndex() >= 0)
        made->account = m_depositTo->acct();
    for (const auto& line : m_lines->getList()) {
        if (line->amount != 0)
            made->list->addLine(*line);
    }
    made->verifyClass(errmsgs);
    if (errmsgs.Count() == 0 && m_services.addBankDeposit(*made, errmsgs)) {
        Deposit = made;
        return true;
    }
    MessageBox::error(errmsgs.Display());
    return false;
}

void qevFrmBankDeposit::saveAndNew()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    const bool saved = saveDeposit();
    if (saved)
        clearForm();
    modMainForm::endBusy(this);
}

void qevFrmBankDeposit::saveAndClose()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    const bool saved = saveDeposit();
    modMainForm::endBusy(this);
    if (saved)
        accept();
}

void qevFrmBankDeposit::deleteDeposit()
{
    // Asks nothing and runs whatever the busy mark says: the button is only
    // offered for a stored deposit.
    qevClsErrorMsgs errmsgs;
    if (!m_services.removeBankDeposit(Deposit->id, errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    clearForm();
    if (onceOnly)
        accept();
}
