#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"

#include <initializer_list>
#include <utility>

namespace qevClsRepairStore {

// tblRepairParts keeps a part's description in 50 characters.
constexpr qsizetype kPartNameLength = 50;

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The stored deal of the stock number; false when it could not be read.
bool loadDeal(qevClsDeal& deal, qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    const qint32 before = errmsgs.Count();
    deal.fromStock(stockNumber, errmsgs, false);
    return errmsgs.Count() == before;
}

// A bill paid at once: its invoice is stored for stock number 0 and paid
// on the spot by the bill's group, each payment's first line paying it.
bool payAtOnce(const std::shared_ptr<qevClsInvoice>& invoice, qevClsPaymentGroup& group,
               qevClsErrorMsgs& errmsgs)
{
    invoice->setCust(group.cust.ptr());
    if (!invoice->addToDB(0, errmsgs))
        return false;
    for (const auto& payment : group.paymentList->NewEnum()) {
        if (payment->list->Count() > 0)
            payment->list->item(1)->setInvoice(invoice);
    }
    double lateFee = 0;
    QDate lateDate;
    qint32 miscId = -1;
    double overCharge = 0;
    qevClsAccountPaymentList paid;
    return group.addToDB(lateFee, lateDate, miscId, paid, errmsgs, false, overCharge, false);
}

} // namespace qevClsRepairStore

bool qevClsRepair::addToDB(qevClsErrorMsgs& errmsgs)
{
    // The charge is built on an invoice of its own and handed to the bill
    // only once everything is stored, so a refused save can be tried again
    // without the invoice carrying the lines of the first attempt.
    auto charged = std::make_shared<qevClsInvoice>();
    const qint32 oldRepairman = m_ourRepairMan->id();
    const qint32 oldGroup = m_payment->id;
    const QDate oldGroupPosted = m_payment->postDate;
    const auto giveBack = [&] {
        m_ourRepairMan->setId(oldRepairman);
        // A group posted before a later step failed was taken back with the
        // rest.
        m_payment->id = oldGroup;
        m_payment->postDate = oldGroupPosted;
    };
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const bool paidAtOnce = salesReciept && stocknum == 0;
        // The bill's number is taken before anything is stored.
        const auto number = qint32(
            NextId::of(db, QStringLiteral("tblRepairs"), QStringLiteral("Transaction_Number")));
        // The deal without its detailed parts; stock number 0 has none.
        qevClsDeal deal;
        if (stocknum != 0 && !qevClsRepairStore::loadDeal(deal, stocknum, errmsgs))
            return false;
        if (charge && !paidAtOnce && deal.isNoteDeal() && !deal.acctTable().Status().Active()) {
            errmsgs.Add(QStringLiteral("Repairs cannot be made to closed accounts."));
            return false;
        }
        if (charge) {
            const double tax = totalTax();
            if (!charged->addRepair(fuvModMath::roundTo(total() - tax, 2), errmsgs, QString()))
                return false;
            charged->dueDate = repairDate;
            charged->tDate = repairDate;
            if (!charged->addRepairTax(fuvModMath::roundTo(tax, 2), errmsgs))
                return false;
            // The charge goes on the deal as it stands now, read again.
            if (stocknum != 0) {
                qevClsDeal charging;
                if (!qevClsRepairStore::loadDeal(charging, stocknum, errmsgs) ||
                    !charging.addMiscCharge(*charged, errmsgs, false))
                    return false;
            }
            if (stocknum == 0 && !qevClsRepairStore::payAtOnce(charged, *m_payment, errmsgs))
                return false;
        }
        const bool storedCharge = charge;
        // The row is appended holding only its number and is locked while
        // its other columns are written.
        Recordset row(tx.connection(),
                      QStringLiteral("SELECT Transaction_Number, Stock_Number, Date, Repair_Made, "
                                     "Parts_Amount, Labor_Amount, Outside_Repair_Amount, towing, "
                                     "Sales_Tax_ID, Our_Repairman, Outside_Repairman, Remarks, "
                                     "Charged, Pickupdate, salesReciept, invoiceID, groupID, "
                                     "Locked_By FROM tblRepairs WHERE Transaction_Number = ?"),
                      {number});
        row.addNew();
        row.setValue(QStringLiteral("Transaction_Number"), number);
        row.update();
        const clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs)) {
            giveBack();
            return false;
        }
        if (m_ourRepairMan->id() == -1)
            m_ourRepairMan->setId(0);
        row.edit();
        const std::initializer_list<std::pair<const char*, QVariant>> columns{
            {"Stock_Number", stocknum},
            {"Date", repairDate},
            {"Repair_Made", description},
            {"Parts_Amount", m_parts->total()},
            {"Labor_Amount", laborCost},
            {"Outside_Repair_Amount", outSideCost},
            {"towing", towingCost},
            {"Sales_Tax_ID", m_tsalesTax->TaxID()},
            {"Our_Repairman", m_ourRepairMan->id()},
            {"Outside_Repairman", m_outsideRepairMan->companyid},
            {"Remarks", remark},
            {"Charged", charge},
            {"Pickupdate", PickUpDate},
            {"salesReciept", salesReciept},
            {"invoiceID", storedCharge ? charged->id : -1},
            {"groupID", m_payment->id}};
        for (const auto& [name, value] : columns)
            row.setValue(QString::fromLatin1(name), value);
        row.update();
        // A lock that cannot be released is reported; the bill stays stored.
        locker.unLockCurrentRecord(row, errmsgs, true);
        for (const auto& service : m_services->NewEnum())
            db.execute(QStringLiteral("INSERT INTO tblRepairDescriptions (Repairid, Repairmade) "
                                      "VALUES (?, ?)"),
                       {number, service->value()});
        auto partId =
            qint32(NextId::of(db, QStringLiteral("tblRepairParts"), QStringLiteral("Part_ID")));
        for (const auto& part : m_parts->NewEnum())
            db.execute(QStringLiteral("INSERT INTO tblRepairParts (Part_ID, Repair_ID, "
                                      "Part_number, Part_Description, Part_Price, Quanity) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {partId++, number, qevClsRepairStore::textOrNull(part->partNumber()),
                        part->partName().left(qevClsRepairStore::kPartNameLength),
                        part->partprice(), part->quantity()});
        tx.commit();
        id = number;
        if (storedCharge)
            m_invoice = charged;
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.message());
    } catch (const RaisedError& failure) {
        errmsgs.Add(failure.description());
    }
    giveBack();
    return false;
}

bool qevClsRepair::removeFromDB(qint32 miscChargeNumber, const qevClsTxnItemList& /*txnItems*/,
                                qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        qint32 invoiceId = m_invoice->id;
        qint32 groupId = m_payment->id;
        {
            Recordset stored(tx.connection(),
                             QStringLiteral("SELECT invoiceID, groupID FROM tblRepairs WHERE "
                                            "Transaction_Number = ?"),
                             {id});
            if (stored.eof()) {
                errmsgs.Add(QStringLiteral("Repair not found."));
                return false;
            }
            // The bill's own row names its invoice and its group.
            if (!stored.isNull(QStringLiteral("invoiceID")))
                invoiceId = stored.toInt(QStringLiteral("invoiceID"));
            if (!stored.isNull(QStringLiteral("groupID")))
                groupId = stored.toInt(QStringLiteral("groupID"));
        }
        // The payment of a bill paid at once is taken back first; a group
        // that was never stored has nothing to take back.
        if (groupId > 0) {
            if (m_payment->id != groupId || m_payment->paymentList->Count() == 0) {
                m_payment->id = groupId;
                m_payment->fromID();
            }
            if (!m_payment->removeFromDB(errmsgs))
                return false;
        }
        // The lines go with the invoice, so no line is left behind pointing
        // at an invoice that is gone.
        if (invoiceId != -1) {
            db.execute(QStringLiteral("DELETE FROM tblMiscInvoiceLines WHERE invoiceID = ?"),
                       {invoiceId});
            db.execute(QStringLiteral("DELETE FROM tblMiscInvoices WHERE id = ?"), {invoiceId});
        }
        if (miscChargeNumber != -1 && stocknum != 0) {
            qevClsMiscTable table;
            table.setStocknum(stocknum);
            const qint32 rowId = table.getidFromNum(miscChargeNumber, errmsgs, false);
            QString qbid;
            if (rowId == -1 || !table.removeMiscCharge(rowId, errmsgs, qbid))
                return false;
        }
        db.execute(QStringLiteral("DELETE FROM tblRepairParts WHERE Repair_ID = ?"), {id});
        db.execute(QStringLiteral("DELETE FROM tblRepairDescriptions WHERE Repairid = ?"), {id});
        db.execute(QStringLiteral("DELETE FROM tblRepairs WHERE Transaction_Number = ?"), {id});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.message());
    } catch (const RaisedError& failure) {
        errmsgs.Add(failure.description());
    }
    return false;
}
