#include "accounting/ui/qevFrmJournalEntry.h"

#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryCheck.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/ui/AccountingServices.h"
#include "accounting/ui/qevCtlQBGrid.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmFindChecks.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/qevCtrlDate.h"
#include "platform/MessageBox.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

qevFrmJournalEntry::qevFrmJournalEntry(AccountingServices& services, JournalPartyChooser* chooser,
                                       QWidget* parent)
    : QDialog(parent), je(std::make_shared<qevClsJournalEntry>()),
      jeList(std::make_shared<qevClsJournalEntryList>()), m_services(services)
{
    setObjectName(u"qevFrmJournalEntry"_s);
    setWindowTitle(u"Journal Entry"_s);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(u"Date"_s, this));
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(u"dtpDate"_s);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(u"M/d/yyyy"_s);
    top->addWidget(m_date);
    top->addStretch();
    top->addWidget(new QLabel(u"Deal"_s, this));
    m_txtDeal = new QLineEdit(this);
    m_txtDeal->setObjectName(u"txtDeal"_s);
    top->addWidget(m_txtDeal);
    auto* cmdGetDeal = new QPushButton(u"Get Deal"_s, this);
    cmdGetDeal->setObjectName(u"cmdGetDeal"_s);
    cmdGetDeal->setAutoDefault(false);
    top->addWidget(cmdGetDeal);
    outer->addLayout(top);

    m_grid = new qevCtlQBGrid(this);
    m_grid->setObjectName(u"grdQB"_s);
    m_grid->setPartyChooser(chooser);
    m_grid->setMinimumSize(720, 380);
    outer->addWidget(m_grid, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_cmdSaveNew = button(u"cmdSaveNew"_s, u"&Save and New"_s);
    m_cmdSaveClose = button(u"cmdSaveClose"_s, u"&Save and Close"_s);
    m_cmdDelete = button(u"cmdDelete"_s, u"Delete"_s);
    m_cmdFind = button(u"cmdFind"_s, u"Find"_s);
    m_cmdClear = button(u"cmdClear"_s, u"Clear"_s);
    outer->addLayout(buttons);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"prgProgress"_s);
    m_progress->setTextVisible(false);
    outer->addWidget(m_progress);

    // Find needs the search services the opener hands in.
    m_cmdFind->setEnabled(false);
    m_cmdDelete->setEnabled(false);
    connect(m_cmdSaveNew, &QPushButton::clicked, this, [this] { saveNew(); });
    connect(m_cmdSaveClose, &QPushButton::clicked, this, &qevFrmJournalEntry::saveClose);
    connect(m_cmdDelete, &QPushButton::clicked, this, &qevFrmJournalEntry::deleteEntry);
    connect(m_cmdClear, &QPushButton::clicked, this, &qevFrmJournalEntry::clearEntry);
    connect(m_cmdFind, &QPushButton::clicked, this, &qevFrmJournalEntry::findClicked);
    modMainForm::installBusyCloseGuard(this);

    m_grid->je = je;
    m_grid->loadCtrl();
}

qevFrmJournalEntry::~qevFrmJournalEntry() = default;

void qevFrmJournalEntry::fromJE()
{
    m_grid->Clear();
    m_grid->je = std::make_shared<qevClsJournalEntry>();
    m_grid->je->copy(*je);
    m_grid->fromJE();
    m_date->setDate(je->tDate);
    m_cmdDelete->setEnabled(true);
    m_cmdSaveClose->setEnabled(false);
    m_cmdSaveNew->setEnabled(false);
}

void qevFrmJournalEntry::clearEntry()
{
    je = std::make_shared<qevClsJournalEntry>();
    m_grid->Clear();
    m_grid->je = je;
    m_txtDeal->clear();
    m_cmdDelete->setEnabled(false);
    m_cmdSaveClose->setEnabled(true);
    m_cmdSaveNew->setEnabled(true);
}

bool qevFrmJournalEntry::saveNew()
{
    if (modMainForm::isBusy(this))
        return false;
    const auto lines = m_grid->getList();
    je->setList(lines);
    je->tDate = m_date->date();

    // Lines of amount 0 are left out of what is stored, not out of the
    // grid, so a refused save leaves the rows and lines in step.
    qevClsJournalEntry toStore;
    qevClsJournalEntryCheck::copyWithoutZeroLines(*je, toStore);
    toStore.internal = false;
    qevClsErrorMsgs errmsgs;
    if (!qevClsJournalEntryCheck::verify(toStore, errmsgs)) {
        MessageBox::show(errmsgs.Display(), MessageBox::programTitle());
        return false;
    }
    // Busy until the facade's answer has been told, so neither a second
    // press nor closing the window comes in between.
    modMainForm::beginBusy(this);
    const bool stored = m_services.addJournalEntry(toStore, errmsgs);
    if (stored) {
        MessageBox::success(u"Journal Entry Added"_s);
        clearEntry();
    } else {
        MessageBox::show(errmsgs.Display(), MessageBox::programTitle());
    }
    modMainForm::endBusy(this);
    return stored;
}

void qevFrmJournalEntry::saveClose()
{
    if (modMainForm::isBusy(this))
        return;
    // The window closes whatever the save did; its messages have been
    // shown by then.
    saveNew();
    accept();
}

void qevFrmJournalEntry::deleteEntry()
{
    if (je->internal) {
        MessageBox::error(u"This journal entry cannot be removed, it is a neccesary part of a deal "
                          u"or other transaction."_s);
        return;
    }
    qevClsErrorMsgs errmsgs;
    modMainForm::beginBusy(this);
    const bool removed = m_services.deleteJE(je->id, errmsgs);
    modMainForm::endBusy(this);
    if (removed) {
        je->id = -1;
        clearEntry();
        return;
    }
    MessageBox::error(errmsgs.Display());
    if (onceOnly)
        reject();
}

void qevFrmJournalEntry::setFindChecks(FindChecksServices* services)
{
    m_find = services;
    m_cmdFind->setEnabled(services != nullptr);
}

void qevFrmJournalEntry::findClicked()
{
    if (!m_find)
        return;
    // The entries' search has no payee or vehicle to choose.
    qevFrmFindChecks window(*m_find, {}, this);
    window.setTransaction(qevFrmFindChecks::JournalEntries);
    window.journal = this;
    if (minAmt != -1)
        window.amountBox()->setValue(minAmt);
    if (maxAmt != -1)
        window.maxAmountBox()->setValue(maxAmt);
    for (const auto& [date, box] :
         {std::pair{minDate, window.minDateBox()}, std::pair{maxDate, window.maxDateBox()}}) {
        if (date == EmptyDates::noDate())
            continue;
        box->setValue(date);
        box->setDatepicked(true);
    }
    if (acctid != -1)
        window.accountBox()->setListIndex(acctid);
    window.jeList = jeList;
    window.showResults();
    window.exec();
}
