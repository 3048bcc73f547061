// Reconciliation of the received payments and the misc invoices with the
// accounting package: reports only, nothing is changed on either side.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbReconciliation.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksReconcile {

using namespace QbReconciliation;

constexpr qint16 kNotesReceivableRole = 22;

// The rows of a reconciliation: the listed transaction ids, the ids the
// rows name and, per record id, what the run compares.
struct StoredRows {
    qevClsStringList list;
    QSet<QString> qbids;
    QHash<qint32, double> amounts;
};

double sumOfLines(const QbRecord& record, std::initializer_list<QString> fields)
{
    double sum = 0;
    for (const auto& line : record.lines)
        for (const QString& field : fields)
            sum += line.value(field).toDouble();
    return sum;
}

StoredRows paymentRows()
{
    StoredRows rows;
    Recordset row(Module1::getDatabase(),
                  u"SELECT qbid, id, totalPayment FROM tblPayment WHERE toAccount IS NOT NULL "
                  u"AND toAccount <> 0 ORDER BY id"_s,
                  {}, Recordset::Access::ReadOnly);
    for (; !row.eof(); row.moveNext()) {
        const qint32 id = row.toInt(u"id"_s);
        listRecord(rows.list, row.value(u"qbid"_s), id);
        if (!row.isNull(u"qbid"_s))
            rows.qbids.insert(row.value(u"qbid"_s).toString());
        if (!rows.amounts.contains(id))
            rows.amounts.insert(id, row.toDouble(u"totalPayment"_s));
    }
    return rows;
}

// Each invoice with lines, its lines added up; one invoice only for a
// stock number other than -1 (the invoice of its deal).
StoredRows invoiceRows(qint32 stocknum)
{
    StoredRows rows;
    QString statement = u"SELECT inv.qbid, inv.id, il.invoiceid, il.amount FROM tblMiscInvoices "
                        u"inv JOIN tblMiscInvoiceLines il ON il.invoiceid = inv.id"_s;
    QVariantList values;
    if (stocknum != -1) {
        statement += u" WHERE inv.id IN (SELECT invoiceid FROM tblDeal WHERE stock_number = ?)"_s;
        values.append(stocknum);
    }
    statement += u" ORDER BY il.invoiceid"_s;
    Recordset row(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    for (; !row.eof(); row.moveNext()) {
        const qint32 id = row.toInt(u"id"_s);
        listRecord(rows.list, row.value(u"qbid"_s), id);
        if (!row.isNull(u"qbid"_s))
            rows.qbids.insert(row.value(u"qbid"_s).toString());
        rows.amounts[id] += row.toDouble(u"amount"_s);
    }
    return rows;
}

} // namespace qevClsQuickBooksReconcile

using namespace qevClsQuickBooksReconcile;

QbResponse qevClsQuickBooks::queryTransactions(qint32 queryKind, const QString& txnId)
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& query = set.append(QbRequest::Kind(queryKind));
    query.set(QbField::includeLineItems, u"1"_s);
    if (!txnId.isEmpty())
        query.txnIds.append(txnId);
    return sendRequests().value(0);
}

void qevClsQuickBooks::lookUpEach(ProgressSink& prg, const qevClsStringList& list, qint32 queryKind,
                                  const QString& missingNoun,
                                  const std::function<void(const QbResponse&, qint32)>& refused,
                                  const std::function<void(const QbRecord&, qint32)>& compare)
{
    const qint32 count = list.Count();
    prg.setMaximum(count + 1);
    for (qint32 position = 1; position <= count; ++position) {
        prg.setValue(position);
        const auto item = list.item(position);
        const QbResponse response = queryTransactions(queryKind, item->value());
        if (response.statusCode != 0) {
            refused(response, item->id());
            continue;
        }
        if (!response.hasRecord()) {
            box(missingNoun + item->value() + u" is not in qb"_s);
            continue;
        }
        for (const QbRecord& record : response.records)
            compare(record, item->id());
    }
}

void qevClsQuickBooks::validatePayments(ProgressSink& prg)
{
    StoredRows rows = paymentRows();
    lookUpEach(
        prg, rows.list, qint32(QbRequest::Kind::ReceivePaymentQuery), u"payment "_s,
        [](const QbResponse& response, qint32) {
            if (response.statusCode != 1)
                box(statusText(response));
        },
        [&rows](const QbRecord& payment, qint32 id) {
            // A credit is posted as discounts on the invoices it pays.
            const double sum = sumOfLines(payment, {QbField::amount, QbField::discountAmount});
            if (differ(rows.amounts.value(id), sum))
                box(u"payment "_s + QString::number(id) + u" "_s + amountText(sum) +
                    u" is differnt in amt than in qb"_s);
        });
    const QbResponse all = queryTransactions(qint32(QbRequest::Kind::ReceivePaymentQuery), {});
    if (all.statusCode == 0) {
        for (const QbRecord& payment : all.records) {
            const QString id = payment.value(QbField::txnId);
            if (!rows.qbids.contains(id))
                box(u"err"_s);
            rows.list.Remove(id);
        }
    }
    if (rows.list.Count() > 0)
        box(u"extra db payments"_s);
}

void qevClsQuickBooks::validateInvoices(ProgressSink& prg, qint32& stocknum)
{
    compareInvoices(prg, stocknum, true);
}

void qevClsQuickBooks::validateJournalEntries(ProgressSink& prg)
{
    // The reduced check: every invoice's amount, no balances.
    compareInvoices(prg, -1, false);
}

void qevClsQuickBooks::compareInvoices(ProgressSink& prg, qint32 stocknum, bool balances)
{
    StoredRows rows = invoiceRows(stocknum);
    qevClsErrorMsgs errmsgs;
    lookUpEach(
        prg, rows.list, qint32(QbRequest::Kind::InvoiceQuery), u"invoice "_s,
        [&errmsgs, balances](const QbResponse& response, qint32) {
            if (response.statusCode == 1) {
                if (!balances)
                    errmsgs.Add(response.statusMessage);
                return;
            }
            if (balances)
                errmsgs.Clear();
            errmsgs.Add(statusText(response));
            box(errmsgs.Display());
        },
        [this, &rows, balances](const QbRecord& invoice, qint32 id) {
            qint32 invoiceId = id;
            const double sum = rows.amounts.value(invoiceId);
            if (balances) {
                const double expected = checkDealInvoiceAmounts(invoiceId);
                if (differ(invoice.value(QbField::balanceRemaining).toDouble(), expected))
                    box(u"diff balances in invoice "_s + invoice.value(QbField::customerFullName) +
                        u" "_s + dateText(invoice.value(QbField::txnDate)));
            }
            if (differ(invoice.value(QbField::subtotal).toDouble(), sum))
                box(u"diff invoice amts: "_s + QString::number(invoiceId));
        });
    const QbResponse all = queryTransactions(qint32(QbRequest::Kind::InvoiceQuery), {});
    if (all.statusCode == 0) {
        for (const QbRecord& invoice : all.records) {
            const QString id = invoice.value(QbField::txnId);
            if (!rows.qbids.contains(id)) {
                if (balances)
                    box(dateText(invoice.value(QbField::txnDate)) + u" "_s +
                        amountText(invoice.value(QbField::subtotal).toDouble()) + u" "_s +
                        invoice.value(QbField::customerFullName) + u" "_s +
                        invoice.value(QbField::accountFullName) + u" "_s +
                        invoice.value(QbField::refNumber));
                else
                    box(u"err"_s);
            }
            rows.list.Remove(id);
        }
    }
    if (rows.list.Count() > 0)
        box(u"extra db payments"_s);
}

double qevClsQuickBooks::checkDealInvoiceAmounts(qint32& invoiceId)
{
    const auto db = Module1::getDatabase();
    qevClsAccountList notes;
    notes.fillList(nullptr, false, false, false, false, false, QDate(), -1, kNotesReceivableRole);
    const qint32 notesAccount = notes.Count() > 0 ? notes.item(1)->id : -1;
    // A closed deal's invoice has nothing left open.
    {
        Recordset closed(db,
                         u"SELECT d.closedjenoteid, d.closedjearid FROM tblDeal d JOIN "
                         u"tblMiscInvoices inv ON d.stock_number = inv.stocknum WHERE inv.id = ?"_s,
                         {invoiceId}, Recordset::Access::ReadOnly);
        if (!closed.eof() &&
            (!closed.isNull(u"closedjenoteid"_s) || !closed.isNull(u"closedjearid"_s)))
            return 0;
    }
    double balance =
        db->scalar(u"SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE invoiceid = ?"_s,
                   {invoiceId})
            .toDouble();
    {
        Recordset deal(db,
                       u"SELECT depositjeid, tradeinid FROM tblDeal WHERE invoiceid = ? ORDER BY "
                       u"stock_number"_s,
                       {invoiceId}, Recordset::Access::ReadOnly);
        if (!deal.eof()) {
            const qint32 depositEntry =
                deal.isNull(u"depositjeid"_s) ? 0 : deal.toInt(u"depositjeid"_s);
            if (!deal.isNull(u"tradeinid"_s)) {
                qevClsJournalEntry tradeIn;
                tradeIn.fromID(deal.toInt(u"tradeinid"_s));
                balance -= tradeIn.amtAdded();
            }
            if (depositEntry != 0) {
                Recordset line(db,
                               u"SELECT amount FROM tblJournalEntryLines WHERE journalid = ? AND "
                               u"accountid = ? ORDER BY id"_s,
                               {depositEntry, notesAccount}, Recordset::Access::ReadOnly);
                if (!line.eof())
                    balance -= line.toDouble(u"amount"_s);
            }
        }
    }
    const QVariant paid = db->scalar(
        u"SELECT SUM(pl.amount) FROM tblPaymentLines pl JOIN tblPayment p ON pl.PaymentID = p.ID "
        u"JOIN tblPaymentGroup g ON p.PaymentGroupID = g.ID WHERE pl.invoiceID = ? AND "
        u"(g.removed IS NULL OR g.removed = ?)"_s,
        {invoiceId, false});
    if (!paid.isNull())
        balance -= paid.toDouble();
    return balance;
}
