#include "quickbooks/QbAccountSync.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

QbAccountSync::QbAccountSync(qevClsQuickBooks& link, qevClsAccountList& list,
                             qevClsErrorMsgs& errmsgs)
    : m_link(link), m_list(list), m_errmsgs(errmsgs)
{}

QbAccountSync::~QbAccountSync() = default;

bool QbAccountSync::run()
{
    try {
        m_set = m_link.createRequestSet();
        if (!m_set)
            throw RaisedError(RaisedError::ObjectNotSet, u"No request set for QuickBooks."_s);
        for (int pass = 1;; ++pass) {
            if (pass > kMaxPasses) {
                m_errmsgs.Add(u"QuickBooks kept refusing the accounts; they were not sent."_s);
                return false;
            }
            if (pass > 1)
                keepDeferred(pass);
            buildPass();
            m_set->setOnError(1);
            if (!m_addStep)
                return true;
            readResponses();
            if (m_deferred.Count() == 0)
                break;
        }
    } catch (const RaisedError& error) {
        m_errmsgs.Add(u"Unexpected error, please contact Trevalin: "_s + error.description());
        return false;
    } catch (const DbException& error) {
        m_errmsgs.Add(u"Unexpected error, please contact Trevalin: "_s + error.message());
        return false;
    }
    // Refusals are in the error list; the passes themselves ended well.
    return true;
}

void QbAccountSync::keepDeferred(int pass)
{
    if (pass == 2)
        m_snapshot = m_list.copy(nullptr, true);
    qevClsAccountList holding;
    for (const auto& deferred : m_deferred.NewEnum()) {
        const qint32 id = deferred->value();
        const auto account = m_list.findItem(id, QString());
        if (!account)
            throw RaisedError(RaisedError::InvalidArgument,
                              u"The account with ID = %1 is not in the list."_s.arg(id));
        holding.addaccount(*account, false, false, nullptr, true);
    }
    m_list.Clear();
    for (const auto& account : holding.NewEnum())
        m_list.addaccount(*account, false, false, nullptr, true);
}

void QbAccountSync::buildPass()
{
    m_deferred.Clear();
    m_requested.clear();
    m_link.requestSet().clear();
    m_link.requestSet().setOnError(1);
    m_set->clear();
    for (qint32 position = m_list.Count(); position >= 1; --position) {
        const auto account = m_list.item(position);
        if (!account->qbid.isEmpty() && !account->ignoreQBUpdate && handLinked(*account))
            continue;
        m_addStep = true;
        if (account->parentID == -1) {
            appendAdd(account);
            continue;
        }
        const auto parent = workingTree().findItem(account->parentID, QString());
        if (!parent)
            throw RaisedError(RaisedError::InvalidArgument, u"The parent of the account "_s +
                                                                account->acctName +
                                                                u" is not in the list."_s);
        if (m_dropped.contains(parent->id)) {
            drop(*account);
        } else if (parent->qbid.isEmpty() && account->id == -1) {
            // Waiting is by record id: one not stored would be found again
            // as some other account.
            m_errmsgs.Add(u"The account "_s + account->acctName +
                          u" is not saved; it was not sent to QuickBooks."_s);
        } else if (parent->qbid.isEmpty()) {
            m_deferred.Add(account->id);
        } else {
            account->parentQBID = parent->qbid;
            appendAdd(account);
        }
    }
}

// True when the package holds the linked account: it is named for editing
// by hand. An account the query did not return (gone from the package, or
// the query refused, whose message is not told) loses its list id in memory
// and is added anew.
bool QbAccountSync::handLinked(qevClsAccount& account)
{
    qevClsErrorMsgs untold;
    const auto found = m_link.getAccountList(untold, account.qbid, true);
    if (found && found->Count() > 0) {
        m_errmsgs.Add(u"Please edit account ["_s + found->item(1)->acctName +
                      u"] by hand in QB to:"_s);
        m_errmsgs.Add(u"Name:"_s + account.acctName + u" Number: "_s + account.Number +
                      u" Bank Number: "_s + account.AccountNumber + u" Type: "_s +
                      account.accountType()->description());
        return true;
    }
    account.qbid.clear();
    return false;
}

void QbAccountSync::appendAdd(const std::shared_ptr<qevClsAccount>& account)
{
    QbRequest& request = m_set->append(QbRequest::Kind::AccountAdd);
    request.set(QbField::accountNumber, account->Number);
    request.set(QbField::accountType, QString::number(account->accountType()->accountType));
    request.set(QbField::name, account->acctName);
    request.set(QbField::bankNumber, account->AccountNumber);
    request.set(QbField::isActive, u"true"_s);
    if (!account->parentQBID.isEmpty())
        request.set(QbField::parentListId, account->parentQBID);
    m_requested.append(account);
}

void QbAccountSync::readResponses()
{
    // Sent even when every account of the pass was left out.
    const QList<QbResponse> responses = m_link.sendSet(*m_set);
    for (qsizetype i = 0; i < responses.size() && i < m_requested.size(); ++i) {
        const QbResponse& response = responses.at(i);
        if (response.statusCode != 0) {
            m_errmsgs.Add(response.statusMessage);
            m_dropped.append(m_requested.at(i)->id);
        }
        if (!response.hasRecord())
            continue;
        const QString name = response.record().value(QbField::name);
        const QString key = name.section(u':', -1);
        const auto account = workingTree().item(key);
        if (!account)
            throw RaisedError(RaisedError::InvalidArgument, u"QuickBooks returned the account "_s +
                                                                name +
                                                                u", which is not in the list."_s);
        account->qbid = response.record().value(QbField::listId);
        account->EditSequence = QbSyncSteps::editSequenceOf(response.record());
        account->addToDB(m_errmsgs, false);
    }
}

qevClsAccountList& QbAccountSync::workingTree() const
{
    return m_snapshot ? *m_snapshot : m_list;
}

void QbAccountSync::drop(const qevClsAccount& account)
{
    m_dropped.append(account.id);
    m_errmsgs.Add(u"The account "_s + account.acctName +
                  u" was not sent to QuickBooks: its parent account was refused."_s);
}
