#include "deal/qevClsDiscount.h"

#include "accounting/qevClsAccount.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

qevClsDiscount::qevClsDiscount() = default;
qevClsDiscount::~qevClsDiscount() = default;

const std::shared_ptr<qevClsAccount>& qevClsDiscount::account() const
{
    if (!m_account)
        m_account = std::make_shared<qevClsAccount>();
    return m_account;
}

void qevClsDiscount::setAccount(std::shared_ptr<qevClsAccount> account)
{
    m_account = std::move(account);
}

bool qevClsDiscount::addToDB(qevClsErrorMsgs& /*errmsgs*/)
{
    // A database failure reaches the caller; the transaction takes the
    // deletion of the group's earlier row back with it.
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    db.execute(u"DELETE FROM tblDiscounts WHERE groupid = ?"_s, {groupID});
    const qint32 newId = qint32(NextId::of(db, u"tblDiscounts"_s, u"id"_s));
    db.execute(u"INSERT INTO tblDiscounts (id, groupid, accountID, amount, date) "
               u"VALUES (?, ?, ?, ?, ?)"_s,
               {newId, groupID, account()->id, amount, tDate});
    tx.commit();
    id = newId;
    return true;
}

void qevClsDiscount::removeFromDB(qint32 tgroupID)
{
    if (tgroupID != -1)
        groupID = tgroupID;
    TransactionScope tx;
    tx.connection()->execute(u"DELETE FROM tblDiscounts WHERE groupid = ?"_s, {groupID});
    tx.commit();
}
