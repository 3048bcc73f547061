#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceList.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "quickbooks/qevClsTxnItemList.h"

namespace qevClsDealRemove {

// The pay types of the payment taken at the sale: down, wholesale, retail.
const QString salePayTypes = QStringLiteral("(1, 4, 5)");

bool removeEntry(qint32 id)
{
    if (id == -1)
        return true;
    qevClsJournalEntry entry;
    return entry.removeFromDB(id);
}

} // namespace qevClsDealRemove

bool qevClsDeal::removalRefused(qevClsErrorMsgs& errmsgs) const
{
    DbConnection& db = *TransactionScope::ambientConnection();
    if (!m_clientInfoOnly) {
        const Recordset deposited(
            Module1::getDatabase(),
            QStringLiteral("SELECT p.depositid FROM tblPaymentGroup g JOIN tblPayment p ON "
                           "p.paymentGroupID = g.id WHERE g.stocknum = ? AND g.payType IN ") +
                qevClsDealRemove::salePayTypes +
                QStringLiteral(" AND p.depositid IS NOT NULL AND p.depositid <> 0 ORDER BY p.id"),
            {m_stocknum}, Recordset::Access::ReadOnly);
        if (!deposited.eof()) {
            errmsgs.Add(QStringLiteral("The down, or cash sale payment has been deposited. Please "
                                       "remove deposit ") +
                        ValueText::fromLong(deposited.toLong(QStringLiteral("depositid"))) +
                        QStringLiteral("."));
            return true;
        }
    }
    // The deal held by another workstation blocks the removal; its trade-ins
    // block it only when every traded car's deal is held, since one free
    // trade-in still leaves something this workstation may undo.
    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    bool locked = locker.isDealLocked(m_stocknum);
    if (!m_clientInfoOnly && !locked && m_tradeIn->Count() > 0) {
        bool allTradesLocked = true;
        for (const qevClsTradeIn* trade : m_tradeIn->NewEnum())
            allTradesLocked =
                allTradesLocked && locker.isDealLocked(qint32(trade->theTradeIn().stocknum()));
        locked = allTradesLocked;
    }
    if (locked) {
        errmsgs.Add(QStringLiteral("deal is locked, it cannot be deleted."));
        return true;
    }
    if (m_clientInfoOnly)
        return false;
    const qint64 payments =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPaymentGroup WHERE stocknum = ? AND "
                                 "payType IN (2, 3, 6) AND (removed IS NULL OR removed = ?)"),
                  {m_stocknum, false})
            .toLongLong();
    if (payments > 0) {
        errmsgs.Add(QStringLiteral("Payments have been made on this deal."));
        return true;
    }
    if (m_dealType == QStringLiteral("No Deal")) {
        const qint64 deposits =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblPaymentGroup WHERE stocknum = ? "
                                     "AND payType = 7"),
                      {m_stocknum})
                .toLongLong();
        if (deposits > 0) {
            errmsgs.Add(QStringLiteral("One or more deposits have been made on this account.  "
                                       "Please transfer the deposit to another deal."));
            return true;
        }
    }
    return false;
}

bool qevClsDeal::removeFromDB(qevClsDealList& retTrades, const qevClsInvoiceList& invoices,
                              qevClsErrorMsgs& errmsgs, bool backToStock,
                              qevClsTxnItemList* deleteList)
{
    // The caller hears of reopened deals only once the removal is stored.
    QList<qint32> reopened;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (removalRefused(errmsgs))
            return false;
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE Stock_Number = ?"),
                      {m_stocknum})
                .toLongLong() == 0) {
            tx.commit();
            return true;
        }
        if (!m_clientInfoOnly) {
            for (const qevClsJournalEntry* entry :
                 {&depositJE(), &cogsJE(), &closedJEnote(), &closedjear(), &BlueBook(), &tradeJE(),
                  &tradeBad()}) {
                if (!qevClsDealRemove::removeEntry(entry->id))
                    return false;
            }
            db.execute(QStringLiteral("UPDATE tblLate SET Late_Payment = 0 WHERE Stock_Number = ?"),
                       {m_stocknum});
            for (const qevClsInvoiceList::Item& listed : invoices.NewEnum()) {
                qevClsInvoice misc;
                if (!misc.removeFromDB(listed->id))
                    return false;
            }
        }
        bool rowDeleted = false;
        if (backToStock) {
            if (!m_clientInfoOnly) {
                db.execute(QStringLiteral("DELETE FROM tblNote WHERE Stock_Number = ?"),
                           {m_stocknum});
                db.execute(QStringLiteral("DELETE FROM tblStatusChange WHERE Stock_Number = ?"),
                           {m_stocknum});
                QList<qint32> groups;
                Recordset paid(
                    Module1::getDatabase(),
                    QStringLiteral("SELECT g.id AS groupId, p.qbid FROM tblPaymentGroup g "
                                   "LEFT JOIN tblPayment p ON p.paymentGroupID = g.id "
                                   "WHERE g.stocknum = ? AND g.payType IN ") +
                        qevClsDealRemove::salePayTypes + QStringLiteral(" ORDER BY g.id"),
                    {m_stocknum}, Recordset::Access::ReadOnly);
                for (; !paid.eof(); paid.moveNext()) {
                    const qint32 group = paid.toInt(QStringLiteral("groupId"));
                    if (!groups.contains(group))
                        groups.append(group);
                    // 17: the package's number for a received payment.
                    if (deleteList && !paid.isNull(QStringLiteral("qbid")))
                        deleteList->Add(paid.text(QStringLiteral("qbid")), 17);
                }
                // Every removed group takes its payments and their accounting
                // rows along, not only the first one.
                for (const qint32 group : groups) {
                    db.execute(
                        QStringLiteral("DELETE FROM tblPaymentAccounting WHERE paymentid = ?"),
                        {group});
                    db.execute(QStringLiteral("DELETE FROM tblPayment WHERE paymentGroupID = ?"),
                               {group});
                    db.execute(QStringLiteral("DELETE FROM tblPaymentGroup WHERE id = ?"), {group});
                }
                db.execute(QStringLiteral("DELETE FROM tblTradeIns WHERE Stock_Number = ?"),
                           {m_stocknum});
                db.execute(
                    QStringLiteral("DELETE FROM tblMiscContractCharges WHERE Stock_Number = ?"),
                    {m_stocknum});
            }
            db.execute(QStringLiteral("DELETE FROM tblBuyerDeals WHERE Stock_Number = ?"),
                       {m_stocknum});
            if (m_clientInfoOnly && m_location != Module1::getCurrentLocationId()) {
                db.execute(QStringLiteral("DELETE FROM tblDeal WHERE Stock_Number = ?"),
                           {m_stocknum});
                rowDeleted = true;
            } else if (m_clientInfoOnly) {
                db.execute(QStringLiteral("UPDATE tblDeal SET Buyer_1 = NULL, Buyer_2 = NULL, "
                                          "Our_Sell_Day = NULL, Sale_Type = 0, Note_Status = NULL, "
                                          "Insurance_Status = NULL WHERE Stock_Number = ?"),
                           {m_stocknum});
            } else {
                db.execute(
                    QStringLiteral("UPDATE tblDeal SET Buyer_1 = NULL, Buyer_2 = NULL, "
                                   "Our_Sell_Day = NULL, SubsequentDeal = ?, "
                                   "Sales_Tax_Rate_ID = NULL, Inventory_Tax_Rate_ID = NULL, "
                                   "auction_buyer = NULL, cogsjeid = NULL, depositjeid = NULL, "
                                   "invoiceID = NULL, closedjenoteid = NULL, "
                                   "closedjearid = NULL, bluebookid = NULL, tradeinid = NULL, "
                                   "tradebadid = NULL, Price = 0, Sale_Type = 0 "
                                   "WHERE Stock_Number = ?"),
                    {false, m_stocknum});
            }
        } else {
            db.execute(QStringLiteral("DELETE FROM tblDeal WHERE Stock_Number = ?"), {m_stocknum});
        }
        if (!m_clientInfoOnly && !rowDeleted) {
            qint16 attempts = 0;
            acctTable().setStocknum(m_stocknum);
            if (!acctTable().deleteTable(attempts) || !m_miscTable->deleteTable(attempts))
                return false;
        }
        undoTradeIns(reopened, errmsgs);
        if (!m_clientInfoOnly) {
            // The note and ledger rows are cleared once more at the end, so
            // nothing the trade-in handling did can leave them behind.
            qint16 attempts = 0;
            acctTable().setStocknum(m_stocknum);
            acctTable().deleteTable(attempts);
            m_miscTable->deleteTable(attempts);
        }
        tx.commit();
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        return false;
    } catch (const RaisedError& error) {
        errmsgs.Add(error.description());
        return false;
    }
    // Each reopened earlier deal is listed under its stock number.
    for (const qint32 earlier : reopened) {
        qevClsDeal entry;
        entry.setStocknum(earlier);
        retTrades.addDeal(entry, ValueText::fromLong(earlier));
    }
    return true;
}

void qevClsDeal::undoTradeIns(QList<qint32>& retTrades, qevClsErrorMsgs& errmsgs)
{
    DbConnection& db = *TransactionScope::ambientConnection();
    for (qevClsTradeIn* trade : m_tradeIn->NewEnum()) {
        const qevClsCar& traded = trade->theTradeIn();
        const qint32 tradedStock = qint32(traded.stocknum());
        qint32 earlier = -1;
        const qint16 code = trade->removeCode();
        if (code == 1 || code == 2) {
            Recordset stays(
                Module1::getDatabase(),
                QStringLiteral("SELECT DISTINCT Stock_Number FROM tblDeal WHERE "
                               "Vehicle_Identification_Number = ? AND Stock_Number <= ? "
                               "ORDER BY Stock_Number DESC"),
                {traded.Vin(), tradedStock}, Recordset::Access::ReadOnly);
            if (stays.eof())
                return;
            stays.moveNext();
            if (stays.eof())
                return;
            earlier = stays.toInt(QStringLiteral("Stock_Number"));
            if (!m_clientInfoOnly) {
                db.execute(
                    QStringLiteral("DELETE FROM tblStatusChange WHERE Status_ID = (SELECT "
                                   "MAX(Status_ID) FROM tblStatusChange WHERE Stock_Number = "
                                   "? AND New_Status_Type = 9)"),
                    {earlier});
                // Open again, the account has no closing date: a note shows
                // 1/1/2075 as every open note does, so the monthly reports
                // count it in progress again.
                const bool note =
                    db.scalar(
                          QStringLiteral("SELECT Sale_Type FROM tblDeal WHERE Stock_Number = ?"),
                          {earlier})
                        .toInt() == 3;
                db.execute(
                    QStringLiteral("UPDATE tblDeal SET restocked = ?, closed_date = ? WHERE "
                                   "Stock_Number = ?"),
                    {false,
                     note ? QVariant(EmptyDates::notSet()) : QVariant(QMetaType(QMetaType::QDate)),
                     earlier});
            } else {
                db.execute(
                    QStringLiteral("UPDATE tblDeal SET Note_Status = ? WHERE Stock_Number = ? "
                                   "AND Note_Status = 9"),
                    {trade->oldStatusID(), earlier});
            }
        }
        if ((code == 0 || code == 2) && tradedStock != m_stocknum) {
            db.execute(QStringLiteral("DELETE FROM tblDeal WHERE Stock_Number = ?"), {tradedStock});
            if (m_clientInfoOnly || earlier == -1)
                continue;
            const Recordset row(
                Module1::getDatabase(),
                QStringLiteral("SELECT closedpaymentid, closedjenoteid, closedjearid "
                               "FROM tblDeal WHERE Stock_Number = ?"),
                {earlier}, Recordset::Access::ReadOnly);
            if (row.eof())
                continue;
            retTrades.append(earlier);
            if (!row.isNull(QStringLiteral("closedpaymentid")))
                trade->setPaymentID(row.toInt(QStringLiteral("closedpaymentid")));
            if (trade->paymentID() != -1) {
                qevClsPaymentGroup closing;
                closing.id = trade->paymentID();
                closing.fromID();
                // A closing payment that cannot be taken back (it was
                // banked, say) leaves its message for the user; the sale
                // itself is still removed.
                closing.removeFromDB(errmsgs);
                db.execute(QStringLiteral("UPDATE tblDeal SET closedpaymentid = NULL WHERE "
                                          "Stock_Number = ?"),
                           {earlier});
            }
            const qint32 noteEntry = row.isNull(QStringLiteral("closedjenoteid"))
                                         ? -1
                                         : row.toInt(QStringLiteral("closedjenoteid"));
            const qint32 arEntry = row.isNull(QStringLiteral("closedjearid"))
                                       ? -1
                                       : row.toInt(QStringLiteral("closedjearid"));
            qevClsDealRemove::removeEntry(noteEntry);
            qevClsDealRemove::removeEntry(arEntry);
            db.execute(
                QStringLiteral("UPDATE tblDeal SET closedjenoteid = NULL, closedjearid = NULL "
                               "WHERE Stock_Number = ?"),
                {earlier});
        }
    }
}

bool qevClsDeal::updateExcelID(const QString& newId)
{
    if (!m_clientInfoOnly)
        return false;
    qevClsErrorMsgs ownErrors;
    TransactionScope tx;
    Recordset row(tx.connection(), QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"),
                  {m_stocknum});
    if (row.eof())
        return false;
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, ownErrors))
        return false;
    row.edit();
    row.setValue(QStringLiteral("Old_System_ID"), newId);
    row.update();
    locker.unLockCurrentRecord(row, ownErrors, false);
    tx.commit();
    return true;
}

bool qevClsDeal::AddOldIdToNotesummary(const QString& oldId, qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        Recordset row(tx.connection(),
                      QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"), {m_stocknum});
        if (row.eof()) {
            errmsgs.Add(ValueText::fromLong(m_stocknum) + QStringLiteral(" is NOT a note deal"));
            return false;
        }
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false;
        try {
            row.edit();
            row.setValue(QStringLiteral("Old_System_ID"), oldId);
            row.update();
        } catch (const DbException&) {
            errmsgs.Add(QStringLiteral("A duplicate System ID was encountered for this deal."));
            return false;
        }
        locker.unLockCurrentRecord(row, errmsgs, false);
        tx.commit();
    } catch (const DbException&) {
        errmsgs.Add(QStringLiteral("tblDeal is locked."));
        return false;
    }
    return true;
}
