// Reconciliation of the register's checks and of the journal entries with
// the accounting package, and the withdrawal of a stock number's account
// payments from both sides.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbReconciliation.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksChecks {

using namespace QbReconciliation;

const QString kEntriesReport = u"jes.txt"_s;
const QString kPaymentsReport = u"payments.txt"_s;
constexpr qint32 kAccountPayment = 3;
constexpr qint32 kBankAccountType = 2;

struct RegisterRows {
    qevClsStringList list;
    QHash<QString, qint32> byQbid;
    QHash<qint32, bool> voided;
    // The date and number of each register transaction.
    QHash<qint32, QPair<QDate, QString>> written;
};

// The register's transactions drawn on bank accounts, one row per line.
const QString kRegisterStatement =
    u"SELECT r.qbid, r.ID AS registerid, r.void, r.transaction_Date, r.Check_Number "
    u"FROM tblTransactionRegister r JOIN "
    u"tblTransactionLines l ON l.transactionID = r.ID JOIN tblAccounts la ON "
    u"la.ID = l.accountid JOIN tblAccounts pa ON pa.ID = r.AccountID WHERE "
    u"pa.accounttypeid = ? ORDER BY r.ID, l.ID"_s;

RegisterRows registerRows()
{
    RegisterRows rows;
    Recordset row(Module1::getDatabase(), kRegisterStatement, {kBankAccountType},
                  Recordset::Access::ReadOnly);
    for (; !row.eof(); row.moveNext()) {
        const qint32 id = row.toInt(u"registerid"_s);
        listRecord(rows.list, row.value(u"qbid"_s), id);
        if (!row.isNull(u"qbid"_s) && !rows.byQbid.contains(row.value(u"qbid"_s).toString()))
            rows.byQbid.insert(row.value(u"qbid"_s).toString(), id);
        if (!rows.voided.contains(id)) {
            rows.voided.insert(id, !row.isNull(u"void"_s) && row.toBool(u"void"_s));
            rows.written.insert(
                id, {row.toDate(u"transaction_Date"_s), row.value(u"Check_Number"_s).toString()});
        }
    }
    return rows;
}

double registerTotal(qint32 registerId)
{
    return Module1::getDatabase()
        ->scalar(u"SELECT sum1 FROM transactiontotals WHERE transactionID = ?"_s, {registerId})
        .toDouble();
}

// What the comparison reads of a stored entry: its date, its first line's
// amount and its debit total.
struct EntryFigures {
    QDate date;
    double first = 0;
    bool hasLine = false;
    double added = 0;
};

struct EntryRows {
    qevClsStringList list;
    QHash<QString, qint32> byQbid;
    QHash<qint32, EntryFigures> figures;
    // The VIN of the first deal that uses an entry.
    QHash<qint32, QString> vins;
};

EntryRows entryRows()
{
    EntryRows rows;
    const auto db = Module1::getDatabase();
    {
        Recordset row(db, u"SELECT qbid, id, date FROM tblJournalEntry ORDER BY id"_s, {},
                      Recordset::Access::ReadOnly);
        for (; !row.eof(); row.moveNext()) {
            const qint32 id = row.toInt(u"id"_s);
            rows.figures[id].date = row.toDate(u"date"_s);
            listRecord(rows.list, row.value(u"qbid"_s), id);
            const QString qbid =
                row.isNull(u"qbid"_s) ? QString() : row.value(u"qbid"_s).toString();
            if (!qbid.isEmpty() && !rows.byQbid.contains(qbid))
                rows.byQbid.insert(qbid, id);
        }
    }
    {
        // The entries' lines in the order an entry loads them, read once
        // rather than entry by entry.
        Recordset line(db,
                       u"SELECT journalid, amount, subtracted FROM tblJournalEntryLines ORDER BY "
                       u"journalid, id"_s,
                       {}, Recordset::Access::ReadOnly);
        for (; !line.eof(); line.moveNext()) {
            const auto found = rows.figures.find(line.toInt(u"journalid"_s));
            if (found == rows.figures.end())
                continue;
            const double amount = line.toDouble(u"amount"_s);
            if (!found->hasLine) {
                found->first = amount;
                found->hasLine = true;
            }
            if (!line.toBool(u"subtracted"_s))
                found->added += amount;
        }
    }
    const QStringList columns = {u"depositjeid"_s,  u"closedjenoteid"_s, u"cogsjeid"_s,
                                 u"closedjearid"_s, u"tradeinid"_s,      u"tradebadid"_s};
    Recordset deal(db,
                   u"SELECT depositjeid, closedjenoteid, cogsjeid, closedjearid, tradeinid, "
                   u"tradebadid, vehicle_identification_number FROM tblDeal ORDER BY "
                   u"stock_number"_s,
                   {}, Recordset::Access::ReadOnly);
    for (; !deal.eof(); deal.moveNext())
        for (const QString& column : columns)
            if (!deal.isNull(column) && !rows.vins.contains(deal.toInt(column)))
                rows.vins.insert(deal.toInt(column),
                                 deal.value(u"vehicle_identification_number"_s).toString());
    return rows;
}

bool isCredit(const QMap<QString, QString>& line)
{
    return line.value(QbField::lineKind) == u"credit"_s;
}

// "-5 " or " 5 ": the stock number as a number field of the report.
QString stockLine(qint32 stocknum)
{
    return (stocknum < 0 ? u"-"_s : u" "_s) + QString::number(qAbs(qint64(stocknum))) + u" "_s;
}

} // namespace qevClsQuickBooksChecks

using namespace qevClsQuickBooksChecks;

void qevClsQuickBooks::validateChecks(ProgressSink& prg)
{
    RegisterRows rows = registerRows();
    traceStep(kRegisterStatement);
    qevClsErrorMsgs errmsgs;
    lookUpEach(
        prg, rows.list, qint32(QbRequest::Kind::CheckQuery), u"invoice "_s,
        [&errmsgs](const QbResponse& response, qint32 id) {
            if (response.statusCode == 1) {
                errmsgs.Add(response.statusMessage);
                return;
            }
            // A check QuickBooks answers with an error is taken out of the
            // register; the removal's own result is not looked at.
            errmsgs.Clear();
            errmsgs.Add(statusText(response) + u" "_s + QString::number(id));
            box(errmsgs.Display());
            qevClsTransaction().removeTransaction(errmsgs, id);
        },
        [&rows](const QbRecord& check, qint32 id) {
            const auto [date, number] = rows.written.value(id);
            if (date != packageDate(check.value(QbField::txnDate)))
                box(dateText(check.value(QbField::txnDate)) + u" "_s + number);
            const double amount = check.value(QbField::amount).toDouble();
            // A void check must be void in the package too, whatever its
            // lines still add up to.
            const bool wrong =
                rows.voided.value(id) ? amount != 0 : differ(registerTotal(id), amount);
            if (wrong)
                box(u"amt error "_s + QString::number(id));
        });
    const QbResponse all = queryTransactions(qint32(QbRequest::Kind::CheckQuery), {});
    if (all.statusCode == 1) {
        errmsgs.Add(all.statusMessage);
    } else if (all.statusCode != 0) {
        errmsgs.Add(statusText(all));
        box(errmsgs.Display());
    } else {
        for (const QbRecord& check : all.records) {
            const QString id = check.value(QbField::txnId);
            traceStep(id);
            if (!rows.byQbid.contains(id))
                importCheck(check, errmsgs);
            rows.list.Remove(id);
        }
    }
    if (rows.list.Count() > 0)
        box(u"extra db payments"_s);
}

void qevClsQuickBooks::importCheck(const QbRecord& check, qevClsErrorMsgs& errmsgs)
{
    qevClsTransaction imported;
    imported.account().fromQBID(check.value(QbField::accountListId));
    imported.transactiondate = packageDate(check.value(QbField::txnDate)).startOfDay();
    if (check.has(QbField::memo))
        imported.memo = check.value(QbField::memo);
    // The package's reference number is not taken over: the imported
    // check has no number of its own.
    if (check.has(QbField::payeeListId)) {
        const QString payee = check.value(QbField::payeeListId);
        imported.PaymentTo().fromQBID(payee);
        if (imported.PaymentTo().companyid == -1) {
            imported.paymenttoCust().fromQBID(payee);
            if (imported.paymenttoCust().id() == -1) {
                imported.paymentToOther().fromQBID(payee);
                if (imported.paymentToOther().id() == -1) {
                    qevClsCompany& company = imported.PaymentTo();
                    company.companyName = check.value(QbField::payeeFullName);
                    company.qbid = payee;
                    if (!company.addToDB(errmsgs, false))
                        box(errmsgs.Display());
                }
            }
        }
    }
    imported.EditSequence = check.value(QbField::editSequence).toInt();
    imported.qbid = check.value(QbField::txnId);
    for (const auto& line : check.lines) {
        if (!line.contains(QbField::accountListId))
            continue;
        auto account = std::make_shared<qevClsAccount>();
        account->fromQBID(line.value(QbField::accountListId));
        imported.list().Add(line.value(QbField::amount).toDouble(), line.value(QbField::memo),
                            account, -1);
    }
    qevClsJournalEntryList changed;
    if (!imported.addToDB(errmsgs, changed, -1))
        box(errmsgs.Display());
    QString trace = check.value(QbField::refNumber);
    if (check.has(QbField::payeeListId))
        trace += u" "_s + check.value(QbField::payeeFullName);
    trace += u" "_s + check.value(QbField::amount) + u" "_s +
             dateText(check.value(QbField::txnDate)) + u" "_s +
             check.value(QbField::accountFullName) + u" "_s + check.value(QbField::txnId) + u" "_s +
             check.value(QbField::editSequence);
    traceStep(trace);
}

void qevClsQuickBooks::validateJE(ProgressSink& prg)
{
    appendReport(kEntriesReport, {});
    EntryRows rows = entryRows();
    lookUpEach(
        prg, rows.list, qint32(QbRequest::Kind::JournalEntryQuery), u"invoice "_s,
        [](const QbResponse& response, qint32 id) {
            if (response.statusCode == 1)
                return;
            // An entry QuickBooks answers with an error is deleted; the
            // deletion's own result is not looked at.
            box(QString::number(id) + u" "_s + statusText(response));
            qevClsJournalEntry removed;
            removed.removeFromDB(id);
        },
        [this, &rows](const QbRecord& posted, qint32 id) {
            const QString vin = rows.vins.value(id);
            const EntryFigures stored = rows.figures.value(id);
            const QString date = dateText(posted.value(QbField::txnDate));
            if (stored.date != packageDate(posted.value(QbField::txnDate)))
                box(u"bad date"_s);
            const auto first = posted.lines.value(0);
            const auto second = posted.lines.value(1);
            const double packageAmount = first.value(QbField::amount).toDouble();
            traceStep(QString::number(id) + u" "_s + amountText(stored.first) + u" "_s +
                      amountText(packageAmount));
            const QString creditName = isCredit(first) ? first.value(QbField::accountFullName)
                                                       : second.value(QbField::accountFullName);
            const QString debitName = isCredit(first) ? second.value(QbField::accountFullName)
                                                      : first.value(QbField::accountFullName);
            if (differ(stored.first, packageAmount)) {
                box(u"bad amt num="_s + posted.value(QbField::txnNumber) + u" "_s + date +
                    u"  vin:"_s + vin);
                appendReport(kEntriesReport,
                             {date + u" "_s + posted.value(QbField::refNumber) + u" qb:"_s +
                              amountText(packageAmount) + u" db:"_s + amountText(stored.added) +
                              u" "_s + creditName + u" "_s + debitName + u" vin:"_s + vin + u" "_s +
                              QString::number(id)});
            }
        });
    const QbResponse all = queryTransactions(qint32(QbRequest::Kind::JournalEntryQuery), {});
    if (all.statusCode != 0)
        return;
    for (const QbRecord& posted : all.records) {
        const QString id = posted.value(QbField::txnId);
        traceStep(id);
        if (!rows.byQbid.contains(id)) {
            double amount = 0;
            QString debitName;
            QString creditName;
            for (const auto& line : posted.lines) {
                amount = line.value(QbField::amount).toDouble();
                (isCredit(line) ? creditName : debitName) = line.value(QbField::accountFullName);
            }
            const QString date = dateText(posted.value(QbField::txnDate));
            traceStep(date + u" "_s + posted.value(QbField::refNumber));
            box(date + u" "_s + posted.value(QbField::refNumber));
            appendReport(kEntriesReport,
                         {date + u" "_s + posted.value(QbField::refNumber) + u" qb:"_s +
                          amountText(amount) + u" db:0 "_s + creditName + u"; "_s + debitName});
        }
        rows.list.Remove(id);
    }
}

void qevClsQuickBooks::removeAllPayments(qint32 stocknum)
{
    qevClsPaymentGroupList groups;
    groups.stocknum = stocknum;
    groups.paymentType->setId(kAccountPayment);
    groups.fillList(false);
    appendReport(kPaymentsReport, {stockLine(stocknum)});
    qevClsErrorMsgs errmsgs;
    for (qint32 position = groups.Count(); position >= 1; --position) {
        qevClsPaymentGroup& group = *groups.item(position);
        // QuickBooks is asked even when the database keeps the group (a
        // deposited payment), and the group's payments are listed either way.
        if (!group.removeFromDB(errmsgs))
            box(errmsgs.Display());
        if (!removepayment(group, errmsgs))
            box(errmsgs.Display());
        QStringList lines;
        for (const auto& payment : group.paymentList->NewEnum())
            lines.append(ValueText::fromDate(group.paymentDate) + u" "_s +
                         amountText(payment->total()) + u" "_s + payment->wayPaid->description());
        appendReport(kPaymentsReport, lines);
    }
}
