#include "accounting/ui/RegisterRemovalChecks.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/RegisterPickers.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/ui/qevFrmConfirmRemove.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

RegisterRemovalChecks::RegisterRemovalChecks(qevClsVoreClient& client,
                                             std::function<qint32()> currentUser,
                                             JournalPartyChooser* chooser,
                                             std::function<qevClsPreferences*()> currentPrefs)
    : m_client(client), m_currentUser(std::move(currentUser)), m_chooser(chooser),
      m_currentPrefs(std::move(currentPrefs))
{}

bool RegisterRemovalChecks::confirmChecks(const qevclsAccountDetailList& checks, qint32 stockNumber,
                                          const QString& message)
{
    bool confirmed = false;
    qevFrmConfirmRemove window(confirmed, *this, QApplication::activeWindow());
    window.setChecks(checks, stockNumber, message);
    window.exec();
    return confirmed;
}

CheckEditor::Outcome RegisterRemovalChecks::editCheck(qint32 checkId, qint64 stocknum,
                                                      QWidget* parent)
{
    Outcome outcome;
    VoreCheckServices checks(m_client, m_currentUser());
    VoreAccountingServices journal(m_client, m_currentUser());
    qevClsErrorMsgs errmsgs;
    auto loaded = checks.loadCheck(checkId, errmsgs);
    if (loaded->id == -1) {
        outcome.errorText = errmsgs.Count() > 0 ? errmsgs.Display() : u"Check not found."_s;
        return outcome;
    }
    {
        qevFrmTransaction window(checks, &journal, m_chooser,
                                 m_currentPrefs ? m_currentPrefs() : nullptr, parent);
        window.Transaction = std::move(loaded);
        window.fromTransaction();
        window.grid()->pickVehicle = RegisterPickers::splitLineVehicle(m_client, m_currentUser());
        window.passHasDealToRemoveConfirm = true;
        window.stocknum = qint32(stocknum);
        // Locked to this one check.
        for (const QString& name :
             {u"cmdPrevious"_s, u"cmdNext"_s, u"cmdSaveNew"_s, u"cmdFind"_s, u"cmdPending"_s})
            window.button(name)->setEnabled(false);
        window.exec();
    }
    outcome.loaded = true;
    const auto now = checks.loadCheck(checkId, errmsgs);
    outcome.id = now->id;
    outcome.namesCar = now->id != -1 && now->hasDeal(qint32(stocknum));
    outcome.lineCount = now->list().Count();
    if (now->list().Count() > 0)
        outcome.lineAccount = now->list().item(1)->account->acctName;
    outcome.number = now->CheckNumber;
    outcome.payee = now->Payee();
    outcome.total = now->total();
    outcome.date = now->transactiondate.date();
    return outcome;
}
