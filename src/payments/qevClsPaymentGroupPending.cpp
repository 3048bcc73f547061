#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

namespace qevClsPaymentGroupPending {

constexpr qint32 kMakePayment = 16;
constexpr qint32 kRemovePayment = 40;

} // namespace qevClsPaymentGroupPending

qint32 qevClsPaymentGroup::addPending(qevClsErrorMsgs& errmsgs, qint32 Command,
                                      qint32 serverGroupID, const QString& permID, bool isVoid,
                                      bool Remove, bool update, bool markCommited)
{
    const bool isDeposit = paymentType->id() == qevClsPaymentType::deposit;
    if (Command == qevClsPaymentGroupPending::kMakePayment && isDeposit &&
        !deal->updateSalesman(casher->id(), errmsgs))
        return -1;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        // A request with a permanent id is known by it, not by the session
        // it went under: two removals sent under one held session are two.
        // The same one queued again, or another try at removing the same
        // group, is one.
        const QString sameRequest = permID.isEmpty() ? QStringLiteral("Transaction_Number = ?")
                                                     : QStringLiteral("PermID = ?");
        const QVariant queued =
            db.scalar(QStringLiteral("SELECT MIN(ID) FROM tblPendingTransactions WHERE ") +
                          sameRequest + QStringLiteral(" OR (Command = ? AND Server_Group_ID = ?)"),
                      {permID.isEmpty() ? QVariant(transactionID) : QVariant(permID), Command,
                       serverGroupID});
        if (!queued.isNull())
            return queued.toInt();
        const qint32 newId =
            qint32(NextId::of(db, QStringLiteral("tblPendingTransactions"), QStringLiteral("ID")));
        id = newId;
        db.execute(
            QStringLiteral("INSERT INTO tblPendingTransactions (ID, Command, Server_Group_ID, "
                           "stock_Number, cust_id, permId, Transaction_Number, needs_Update, "
                           "Commited, payment, isDeposit, doRemove, dovoid) VALUES (?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {newId, Command, serverGroupID == -1 ? QVariant() : QVariant(serverGroupID),
             deal->stocknum(), cust->id(), permID.isEmpty() ? QVariant() : QVariant(permID),
             transactionID == -1 ? QVariant() : QVariant(transactionID), update, markCommited,
             ToString(), isDeposit, Remove, isVoid});
        tx.commit();
        return newId;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return -1;
    }
}

void qevClsPaymentGroup::upDatePending(bool commited, qint32 serverGroupID, qint32 payerID)
{
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    const QString columns = QStringLiteral(
        "SELECT ID, Command, Server_Group_ID, payment FROM tblPendingTransactions WHERE ");
    const QVariant count = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM tblPendingTransactions WHERE Transaction_Number = ? "
                       "OR ID = ?"),
        {transactionID, id});
    if (count.toInt() == 0)
        return;
    // Several rows: the one of the transaction number is meant.
    const Recordset rows(
        Module1::getDatabase(),
        count.toInt() > 1 ? columns + QStringLiteral("Transaction_Number = ? ORDER BY ID")
                          : columns + QStringLiteral("Transaction_Number = ? OR ID = ? ORDER "
                                                     "BY ID"),
        count.toInt() > 1 ? QVariantList{transactionID} : QVariantList{transactionID, id},
        Recordset::Access::ReadOnly);
    if (rows.eof())
        return;
    const qint32 row = rows.toInt(QStringLiteral("ID"));
    const qint32 command = rows.toInt(QStringLiteral("Command"));
    const qint32 storedServer = rows.isNull(QStringLiteral("Server_Group_ID"))
                                    ? 0
                                    : rows.toInt(QStringLiteral("Server_Group_ID"));
    FromString(rows.text(QStringLiteral("payment")));
    if (!commited && paymentType->id() == qevClsPaymentType::deposit) {
        db.execute(QStringLiteral("DELETE FROM tblPendingTransactions WHERE ID = ?"), {row});
        tx.commit();
        return;
    }
    if (command == qevClsPaymentGroupPending::kMakePayment)
        db.execute(QStringLiteral("UPDATE tblPendingTransactions SET cust_id = ? WHERE ID = ?"),
                   {payerID, row});
    db.execute(QStringLiteral("UPDATE tblPendingTransactions SET Transaction_Number = NULL, "
                              "Commited = ?, needs_Update = ? WHERE ID = ?"),
               {commited, false, row});
    if (storedServer == 0 && serverGroupID != -1)
        db.execute(QStringLiteral("UPDATE tblPendingTransactions SET Server_Group_ID = ? WHERE "
                                  "ID = ?"),
                   {serverGroupID, row});
    tx.commit();
}

void qevClsPaymentGroup::setPendingTransactionID(qint32 transID, bool& undo, qint32& serverid,
                                                 qint32& tStockNum, QString& perlocID)
{
    const auto db = Module1::getDatabase();
    const Recordset row(db, QStringLiteral("SELECT * FROM tblPendingTransactions WHERE ID = ?"),
                        {transID}, Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    if (id != -1)
        db->execute(
            QStringLiteral("UPDATE tblPendingTransactions SET Transaction_Number = ? WHERE ID = ?"),
            {id, transID});
    if (!row.isNull(QStringLiteral("permId")))
        perlocID = row.text(QStringLiteral("permId"));
    tStockNum =
        row.isNull(QStringLiteral("stock_Number")) ? 0 : row.toInt(QStringLiteral("stock_Number"));
    serverid = row.isNull(QStringLiteral("Server_Group_ID"))
                   ? 0
                   : row.toInt(QStringLiteral("Server_Group_ID"));
    undo = row.toInt(QStringLiteral("Command")) == qevClsPaymentGroupPending::kRemovePayment;
    FromString(row.text(QStringLiteral("payment")));
    if (paymentType->id() == qevClsPaymentType::deposit) {
        const QVariant salesman =
            db->scalar(QStringLiteral("SELECT Salesman FROM tblDeal WHERE Stock_Number = ?"),
                       {deal->stocknum()});
        if (!salesman.isNull())
            casher->setId(salesman.toInt());
    }
}

bool qevClsPaymentGroup::outstandingTransaction() const
{
    const QVariant found = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM tblPendingTransactions WHERE Transaction_Number = ?"),
        {transactionID});
    return found.toInt() > 0;
}

std::vector<qevClsPaymentGroup::WaitingRequest> qevClsPaymentGroup::waitingRequests()
{
    Recordset rows(
        Module1::getDatabase(),
        QStringLiteral("SELECT ID, Command, Server_Group_ID, stock_Number, permId, payment, "
                       "dovoid, doRemove FROM tblPendingTransactions WHERE needs_Update = ? AND "
                       "Commited = ? AND permId IS NOT NULL AND (Command = ? OR Command = ?) "
                       "ORDER BY ID"),
        {true, false, qevClsPaymentGroupPending::kMakePayment,
         qevClsPaymentGroupPending::kRemovePayment},
        Recordset::Access::ReadOnly);
    std::vector<WaitingRequest> waiting;
    for (; !rows.eof(); rows.moveNext()) {
        WaitingRequest request;
        request.id = rows.toInt(QStringLiteral("ID"));
        request.command = rows.toInt(QStringLiteral("Command"));
        request.serverGroupID = rows.isNull(QStringLiteral("Server_Group_ID"))
                                    ? -1
                                    : rows.toInt(QStringLiteral("Server_Group_ID"));
        request.stockNumber = rows.isNull(QStringLiteral("stock_Number"))
                                  ? 0
                                  : rows.toInt(QStringLiteral("stock_Number"));
        request.permID = rows.text(QStringLiteral("permId"));
        request.payment = rows.text(QStringLiteral("payment"));
        request.isVoid = rows.toBool(QStringLiteral("dovoid"));
        request.remove = rows.toBool(QStringLiteral("doRemove"));
        waiting.push_back(request);
    }
    return waiting;
}

void qevClsPaymentGroup::awaitAnswer(qint32 pendingID)
{
    Module1::getDatabase()->execute(
        QStringLiteral("UPDATE tblPendingTransactions SET needs_Update = ? WHERE ID = ? AND "
                       "Commited = ?"),
        {true, pendingID, false});
}
