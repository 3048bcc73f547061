// The program's chart of accounts to the accounting package.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"
#include "quickbooks/QbAccountSync.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

bool qevClsQuickBooks::addaccount(qevClsAccountList& accountlist, qevClsErrorMsgs& errmsgs)
{
    QbAccountSync sync(*this, accountlist, errmsgs);
    return sync.run();
}

bool qevClsQuickBooks::addAccountingInfo(qint16, qint16, qevClsErrorMsgs& errmsgs, bool)
{
    // The account this sends is a new one nothing fills in; only its type
    // (Income) is known.
    qevClsAccount account;
    try {
        QbRequestSet& set = requestSet();
        set.clear();
        set.setOnError(1);
        if (account.qbid.isEmpty()) {
            QbRequest& request = set.append(QbRequest::Kind::AccountAdd);
            request.set(QbField::accountType, u"8"_s);
            request.set(QbField::accountNumber, account.Number);
            request.set(QbField::name, account.description);
            request.set(QbField::bankNumber, account.AccountNumber);
        }
        set.setOnError(1);
        const QbResponse response = sendRequests().value(0);
        if (response.statusCode != 0)
            errmsgs.Add(u"error occured: "_s + response.statusMessage);
        if (response.hasRecord()) {
            account.qbid = response.record().value(QbField::listId);
            account.EditSequence = QbSyncSteps::editSequenceOf(response.record());
            account.addToDB(errmsgs, false);
        }
    } catch (const RaisedError& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.description());
        return false;
    } catch (const DbException& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.message());
        return false;
    }
    return true;
}
