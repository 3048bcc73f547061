#include "PaymentRemovalFixture.h"

#include "common/fuvModMath.h"
#include "deal/qevClsDeal.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

qint64 PaymentRemovalTest::rowsWhere(const QString& table, const QString& condition,
                                     const QVariantList& values) const
{
    return DbValue::toLong(
        checks()->scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + condition, values));
}

QStringList PaymentRemovalTest::rowsBelowZero(qint32 stock) const
{
    QStringList wrong;
    if (rowsWhere(u"tblcustaccts"_s,
                  u"stocknum = ? AND \"actual pmt date\" IS NOT NULL AND (Principal < -0.005 OR "
                  u"\"total tax\" < -0.005)"_s,
                  {stock}) > 0)
        wrong.append(u"a note row below zero"_s);
    if (rowsWhere(u"tblcustacctsmisc"_s,
                  u"stocknum = ? AND (\"misc due payment\" < -0.005 OR \"misc due sum\" < -0.005 "
                  u"OR \"misc total\" < -0.005)"_s,
                  {stock}) > 0)
        wrong.append(u"a misc row below zero"_s);
    return wrong;
}

bool PaymentRemovalTest::bookLateFee(qint32 stock, const QDate& date) const
{
    // No installment due before the date is open: no fee to book (and no
    // deal to load for it).
    if (rowsWhere(u"tblcustaccts"_s,
                  u"stocknum = ? AND Number > 0 AND \"actual pmt date\" IS NULL AND \"pmt "
                  u"date\" < ?"_s,
                  {stock, date}) == 0)
        return false;
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, true);
    QDate day = date;
    qint32 miscId = -1;
    return deal.calcLateFee(errors, day, true, miscId, true) > 0;
}

QStringList PaymentRemovalTest::withoutJournals(const QStringList& rows, const QSet<qint32>& ids)
{
    static const QRegularExpression journalId(u"^tblJournalEntry:id=(\\d+)(\\||$)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lineJournal(u"^tblJournalEntryLines:.*\\|journalid=(\\d+)"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList kept;
    for (const QString& row : rows) {
        QRegularExpressionMatch entry = journalId.match(row);
        if (!entry.hasMatch())
            entry = lineJournal.match(row);
        if (!entry.hasMatch() || !ids.contains(entry.captured(1).toInt()))
            kept.append(row);
    }
    return kept;
}

QStringList PaymentRemovalTest::rowsOf(qint32 stock, qint32 journalAfter) const
{
    static const QRegularExpression emptyCell(u"=(?=\\||$)"_s);
    QStringList rows;
    for (QString row : accountRows(stock, journalAfter)) {
        // An installment row's empty money column reads as 0, as the note's
        // routines read it (a new extra row leaves them empty, a cleared one
        // holds 0).
        if (row.startsWith(u"tblcustaccts:"_s))
            row.replace(emptyCell, u"=0"_s);
        // The misc ledger's money compares to the cent.
        if (row.startsWith(u"tblcustacctsmisc:"_s)) {
            QStringList cells = row.split(u'|');
            for (QString& cell : cells) {
                bool number = false;
                const double amount = cell.section(u'=', 1).toDouble(&number);
                if (number)
                    cell = cell.section(u'=', 0, 0) + u'=' + QString::number(amount, 'f', 2);
            }
            row = cells.join(u'|');
        }
        rows.append(row);
    }
    return rows;
}

qint32 PaymentRemovalTest::lastJournalId() const
{
    return checks()->scalar(u"SELECT COALESCE(MAX(id), 0) FROM tblJournalEntry"_s).toInt();
}

QDate PaymentRemovalTest::lastAccountPayment(qint32 stock) const
{
    const QDate note =
        checks()
            ->scalar(u"SELECT \"actual pmt date\" FROM tblcustaccts WHERE stocknum = ? AND "
                     u"\"actual pmt date\" IS NOT NULL ORDER BY Number DESC"_s,
                     {stock})
            .toDate();
    const QDate misc = checks()
                           ->scalar(u"SELECT MAX(\"payment date\") FROM tblcustacctsmisc WHERE "
                                    u"stocknum = ? AND \"amount paid or charged\" > 0"_s,
                                    {stock})
                           .toDate();
    return misc.isValid() ? std::max(note, misc) : note;
}

QStringList PaymentRemovalTest::overpaidInvoices(qint32 stock) const
{
    QStringList problems;
    Recordset found(
        checks(),
        u"SELECT i.id FROM tblMiscInvoices i WHERE i.stockNum = ? AND (SELECT "
        u"COALESCE(SUM(l.amount), 0) FROM tblPaymentLines l JOIN tblPayment p ON p.id = "
        u"l.paymentID JOIN tblPaymentGroup g ON g.id = p.paymentGroupID WHERE l.invoiceID = i.id "
        u"AND (g.removed IS NULL OR g.removed = FALSE)) > (SELECT COALESCE(SUM(il.amount), 0) "
        u"FROM tblMiscInvoiceLines il WHERE il.invoiceID = i.id) + 0.005 ORDER BY i.id"_s,
        {stock}, Recordset::Access::ReadOnly);
    for (; !found.eof(); found.moveNext())
        problems.append(u"invoice paid beyond its total: "_s + found.text(u"id"_s));
    return problems;
}

QStringList PaymentRemovalTest::invoicesClaimedByRemovedLines(QSet<qint32>& deleted) const
{
    QStringList problems;
    for (const qint32 id : std::as_const(deleted))
        if (rowsWhere(u"tblMiscInvoices"_s, u"id = ?"_s, {id}) > 0)
            problems.append(u"invoice %1 was deleted with a removed payment, whose lines still "
                            u"name it, and its id was taken again"_s.arg(id));
    Recordset named(checks(),
                    u"SELECT DISTINCT l.invoiceID FROM tblPaymentLines l JOIN tblPayment p ON "
                    u"p.id = l.paymentID JOIN tblPaymentGroup g ON g.id = p.paymentGroupID WHERE "
                    u"g.removed = TRUE AND l.invoiceID > 0 AND NOT EXISTS (SELECT 1 FROM "
                    u"tblMiscInvoices i WHERE i.id = l.invoiceID)"_s,
                    {}, Recordset::Access::ReadOnly);
    for (; !named.eof(); named.moveNext())
        deleted.insert(qint32(named.value(u"invoiceID"_s).toLongLong()));
    return problems;
}

QStringList PaymentRemovalTest::unbalancedBooks() const
{
    QStringList problems;
    const double ledger =
        checks()->scalar(u"SELECT COALESCE(SUM(amount), 0) FROM currentBallance"_s).toDouble();
    if (std::fabs(ledger) > 0.005)
        problems.append(u"ledger sums to %1"_s.arg(ledger));
    const double journal =
        checks()
            ->scalar(u"SELECT COALESCE(SUM(CASE WHEN subtracted = ? THEN -amount ELSE amount "
                     u"END), 0) FROM tblJournalEntryLines"_s,
                     {true})
            .toDouble();
    if (std::fabs(journal) > 0.005)
        problems.append(u"journal sums to %1"_s.arg(journal));
    return problems;
}

SoldNoteTest::Terms PaymentRemovalTest::randomTerms(std::mt19937& random, const QDate& soldFrom,
                                                    int soldWithin, double financedTo, int countTo)
{
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Terms terms;
    terms.sold = soldFrom.addDays(between(0, soldWithin));
    terms.taxRate = between(0, 1) == 1 ? 0.07 : 0.0;
    terms.financed = fuvModMath::roundTo(uniform(600, financedTo), 2);
    terms.price = fuvModMath::roundTo(terms.financed + uniform(100, 900), 2);
    terms.count = between(4, countTo);
    terms.perYear = QList<int>{12, 24, 26, 52}.at(between(0, 3));
    terms.apr = fuvModMath::roundTo(uniform(0.05, 0.25), 4);
    const double rate = terms.apr / terms.perYear;
    terms.paymentPT =
        fuvModMath::roundTo(terms.financed * rate / (1 - std::pow(1 + rate, -terms.count)), 2);
    terms.payment = terms.taxRate > 0
                        ? fuvModMath::roundTo(terms.paymentPT / (1 + terms.taxRate), 2)
                        : terms.paymentPT;
    terms.firstDue = terms.sold.addDays(terms.perYear == 12 ? 30 : 14);
    return terms;
}

QString PaymentRemovalTest::termsText(const Terms& terms)
{
    return u"note sold %1, price %2, financed %3, %4 x %5/%6 (%7 a year) at %8, tax %9"_s
        .arg(terms.sold.toString(Qt::ISODate))
        .arg(terms.price, 0, 'f', 2)
        .arg(terms.financed, 0, 'f', 2)
        .arg(terms.count)
        .arg(terms.payment, 0, 'f', 2)
        .arg(terms.paymentPT, 0, 'f', 2)
        .arg(terms.perYear)
        .arg(terms.apr)
        .arg(terms.taxRate);
}
