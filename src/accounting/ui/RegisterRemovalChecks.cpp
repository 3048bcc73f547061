#include "accounting/ui/RegisterRemovalChecks.h"

#include "accounting/qevClsTransaction.h"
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
    qevFrmConfirmRemove window(*this, QApplication::activeWindow());
    window.setChecks(checks, stockNumber, message);
    window.passForm = this;
    confirmed = false;
    window.exec();
    return confirmed;
}

std::shared_ptr<qevClsTransaction> RegisterRemovalChecks::loadCheck(qint32 checkId,
                                                                    qevClsErrorMsgs& errmsgs)
{
    VoreCheckServices checks(m_client, m_currentUser());
    return checks.loadCheck(checkId, errmsgs);
}

void RegisterRemovalChecks::editCheck(const std::shared_ptr<qevClsTransaction>& check,
                                      qint64 stocknum, qevFrmConfirmRemove& confirm)
{
    VoreCheckServices checks(m_client, m_currentUser());
    VoreAccountingServices journal(m_client, m_currentUser());
    qevFrmTransaction window(checks, &journal, m_chooser,
                             m_currentPrefs ? m_currentPrefs() : nullptr, &confirm);
    window.Transaction = check;
    window.fromTransaction();
    window.grid()->pickVehicle = RegisterPickers::splitLineVehicle(m_client, m_currentUser());
    window.otherNameChooser = RegisterPickers::checkOtherName(m_client, m_currentUser());
    // Locked to this one check.
    for (const QString& name :
         {u"cmdPrevious"_s, u"cmdPending"_s, u"cmdNext"_s, u"cmdSaveNew"_s, u"cmdFind"_s})
        window.button(name)->setEnabled(false);
    window.passHasDealToRemoveConfirm = true;
    window.stocknum = qint32(stocknum);
    window.removeConfirm = &confirm;
    window.exec();
}
