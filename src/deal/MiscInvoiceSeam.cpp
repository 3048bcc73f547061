#include "deal/MiscInvoiceSeam.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

double MiscInvoice::total() const
{
    double sum = 0;
    for (const MiscInvoiceLine& line : lines)
        sum += line.amount;
    return sum;
}

bool MiscInvoice::isRepair() const
{
    for (const MiscInvoiceLine& line : lines) {
        if (line.bucket == kRepairBucket)
            return true;
    }
    return false;
}

void MiscInvoiceSeam::fromMiscID(qint32 stockNumber, qint32 miscId, MiscInvoice& invoice)
{
    if (miscId != -1)
        invoice.miscID = miscId;
    Recordset head(Module1::getDatabase(),
                   u"SELECT * FROM tblMiscInvoices WHERE stockNum = ? AND miscID = ? ORDER BY id"_s,
                   {stockNumber, miscId}, Recordset::Access::ReadOnly);
    if (head.eof())
        return;
    invoice.id = qint32(head.toLong(u"id"_s));
    invoice.tDate = head.toDate(u"date"_s);
    invoice.dueDate = head.toDate(u"dueDate"_s);
    invoice.custId = head.isNull(u"custID"_s) ? -1 : qint32(head.toLong(u"custID"_s));
    invoice.miscID = qint32(head.toLong(u"miscID"_s));
    invoice.groupId = head.isNull(u"groupID"_s) ? -1 : qint32(head.toLong(u"groupID"_s));
    invoice.qbid = head.text(u"qbid"_s);
    invoice.lines.clear();
    Recordset lines(Module1::getDatabase(),
                    u"SELECT * FROM tblMiscInvoiceLines WHERE invoiceID = ? ORDER BY id"_s,
                    {invoice.id}, Recordset::Access::ReadOnly);
    for (; !lines.eof(); lines.moveNext()) {
        MiscInvoiceLine line;
        line.id = qint32(lines.toLong(u"id"_s));
        line.amount = lines.toDouble(u"amount"_s);
        line.accountId = qint32(lines.toLong(u"fromAccount"_s));
        invoice.accountTo = qint32(lines.toLong(u"toAccount"_s));
        invoice.lines.append(line);
    }
}

bool MiscInvoiceSeam::addToDB(MiscInvoice& invoice, qint32 stockNumber, qevClsErrorMsgs& errors)
{
    if (invoice.doNotAdd)
        return true;
    if (invoice.lines.isEmpty()) {
        errors.Add(u"No line items for invoice."_s);
        return false;
    }
    errors.Clear();
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    if (invoice.id != -1) {
        db.execute(u"DELETE FROM tblMiscInvoiceLines WHERE invoiceID = ?"_s, {invoice.id});
        db.execute(u"DELETE FROM tblMiscInvoices WHERE id = ?"_s, {invoice.id});
    } else {
        invoice.id = qint32(NextId::of(db, u"tblMiscInvoices"_s, u"id"_s));
    }
    const auto noneAsNull = [](qint32 value) {
        return value == -1 ? QVariant() : QVariant(value);
    };
    db.execute(
        u"INSERT INTO tblMiscInvoices (id, date, dueDate, custID, stockNum, miscID, groupID, "
        u"added) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {invoice.id, invoice.tDate, invoice.dueDate, noneAsNull(invoice.custId),
         noneAsNull(stockNumber), noneAsNull(invoice.miscID), noneAsNull(invoice.groupId), false});
    for (MiscInvoiceLine& line : invoice.lines) {
        line.id = qint32(NextId::of(db, u"tblMiscInvoiceLines"_s, u"id"_s));
        db.execute(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, "
                   u"invoiceID) VALUES (?, ?, ?, ?, ?)"_s,
                   {line.id, invoice.accountTo, line.accountId, line.amount, invoice.id});
    }
    tx.commit();
    return true;
}

void MiscInvoiceSeam::removeForCharge(qint32 stockNumber, qint32 miscId)
{
    const auto db = Module1::getDatabase();
    db->execute(u"DELETE FROM tblMiscInvoiceLines WHERE invoiceID IN (SELECT id FROM "
                u"tblMiscInvoices WHERE stockNum = ? AND miscID = ?)"_s,
                {stockNumber, miscId});
    db->execute(u"DELETE FROM tblMiscInvoices WHERE stockNum = ? AND miscID = ?"_s,
                {stockNumber, miscId});
}
