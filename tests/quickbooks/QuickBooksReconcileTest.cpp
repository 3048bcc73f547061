#include "QuickBooksFixture.h"
#include "RecordedProgress.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

// Received payments and misc invoices stored with the ids of what the
// package holds.
class QuickBooksReconcileTest : public QuickBooksFixture {
protected:
    void exec(const QString& statement, const QVariantList& values)
    {
        db.connect()->execute(statement, values);
    }

    // A payment row; the package's payment applies the amounts and
    // discounts given, when there are any.
    QString payment(qint32 id, double total, qint32 toAccount,
                    const QList<QPair<QString, QString>>& applied)
    {
        QList<QMap<QString, QString>> lines;
        for (const auto& [amount, discount] : applied) {
            QMap<QString, QString> line{{QbField::amount, amount}};
            if (!discount.isEmpty())
                line.insert(QbField::discountAmount, discount);
            lines.append(line);
        }
        const QString qbid =
            applied.isEmpty()
                ? u"gone-%1"_s.arg(id)
                : ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"17"_s}}, lines);
        exec(u"INSERT INTO tblPayment (id, totalPayment, toAccount, qbid) VALUES (?, ?, ?, ?)"_s,
             {id, total, toAccount, qbid});
        return qbid;
    }

    // An invoice of the lines, posted with that subtotal and open balance.
    QString invoice(qint32 id, qint32 stocknum, const QList<double>& lines, const QString& subtotal,
                    const QString& open)
    {
        const QString qbid =
            ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s},
                                            {QbField::txnDate, u"2026-03-05"_s},
                                            {QbField::subtotal, subtotal},
                                            {QbField::balanceRemaining, open},
                                            {QbField::customerFullName, u"Smith, John"_s}});
        exec(u"INSERT INTO tblMiscInvoices (id, stockNum, qbid) VALUES (?, ?, ?)"_s,
             {id, stocknum, qbid});
        for (const double amount : lines)
            exec(u"INSERT INTO tblMiscInvoiceLines (id, invoiceID, amount) VALUES (?, ?, ?)"_s,
                 {++m_lineId, id, amount});
        return qbid;
    }

    void entryLine(qint32 entry, qint32 account, double amount, bool credit)
    {
        exec(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, subtracted) "
             u"VALUES (?, ?, ?, ?, ?)"_s,
             {++m_lineId, entry, account, amount, credit});
    }

    void paid(qint32 group, bool removed, qint32 invoiceId, double amount)
    {
        exec(u"INSERT INTO tblPaymentGroup (id, stocknum, payType, removed) VALUES (?, ?, ?, ?)"_s,
             {group, 77, 3, removed});
        exec(u"INSERT INTO tblPayment (id, paymentGroupID, totalPayment) VALUES (?, ?, ?)"_s,
             {group, group, amount});
        exec(
            u"INSERT INTO tblPaymentLines (id, paymentID, invoiceID, amount) VALUES (?, ?, ?, ?)"_s,
            {++m_lineId, group, invoiceId, amount});
    }

    RecordedProgress bar;
    qint32 m_lineId = 1000;
};

TEST_F(QuickBooksReconcileTest, PaymentsComparedWithTheirDiscountsToTheCent)
{
    qevClsQuickBooks& quickBooks = loaded();
    payment(1, 150, 9, {{u"100.00"_s, u"50.00"_s}});
    payment(2, 150, 9, {{u"149.98"_s, {}}});
    payment(3, 20, 9, {{u"20.01"_s, {}}});
    payment(4, 30, 0, {{u"30.00"_s, {}}}); // not to an account: not listed
    payment(5, 40, 9, {});                 // the package never had it
    quickBooks.validatePayments(bar);
    EXPECT_EQ(bar.maximum, 5);
    EXPECT_EQ(bar.current, 4);
    // |20 - 20.01| in double precision is just over 0.01: a box.
    EXPECT_EQ(texts(), (QStringList{u"payment 2 149.98 is differnt in amt than in qb"_s,
                                    u"payment 3 20.01 is differnt in amt than in qb"_s, u"err"_s,
                                    u"extra db payments"_s}));
}

TEST_F(QuickBooksReconcileTest, OpenBalanceOfASaleInvoice)
{
    const qint32 notes = programAccount(u"Notes"_s, 1);
    exec(u"UPDATE tblAccounts SET bucketid = 22 WHERE ID = ?"_s, {notes});
    const qint32 other = programAccount(u"Cash"_s, 2);
    // 5,000.00 of lines, a trade-in of 500.00, a deposit of 300.00 on the
    // notes account and 1,000.00 paid (400.00 more in a removed group).
    invoice(50, 77, {4000, 1000}, u"5000.00"_s, u"3200.00"_s);
    exec(u"INSERT INTO tblJournalEntry (id) VALUES (?), (?)"_s, {60, 61});
    entryLine(60, other, 500, false);
    entryLine(60, notes, 500, true);
    entryLine(61, other, 300, false);
    entryLine(61, notes, 300, true);
    exec(u"INSERT INTO tblDeal (Stock_Number, invoiceID, tradeinid, depositjeid) "
         u"VALUES (?, ?, ?, ?)"_s,
         {77, 50, 60, 61});
    paid(70, false, 50, 1000);
    paid(71, true, 50, 400);
    qint32 stock = 77;
    qevClsQuickBooks& quickBooks = loaded();
    quickBooks.validateInvoices(bar, stock);
    EXPECT_EQ(texts(), QStringList());

    const struct {
        QString subtotal;
        QString open;
        QStringList shown;
    } cases[] = {
        {u"5000.00"_s, u"3200.00"_s, {}},
        {u"5000.00"_s, u"3200.01"_s, {u"diff balances in invoice Smith, John "_s}},
        {u"4999.98"_s, u"3200.00"_s, {u"diff invoice amts: 50"_s}},
        {u"5000.00"_s, u"3199.98"_s, {u"diff balances in invoice Smith, John "_s}},
    };
    const QString date = ValueText::fromDate(QDate(2026, 3, 5));
    for (const auto& c : cases) {
        // The package's invoice replaced by one of the case's figures.
        ledger->remove(
            Kind::TxnQuery,
            db.connect()->scalar(u"SELECT qbid FROM tblMiscInvoices WHERE id = 50"_s).toString());
        const QString renewed =
            ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s},
                                            {QbField::txnDate, u"2026-03-05"_s},
                                            {QbField::subtotal, c.subtotal},
                                            {QbField::balanceRemaining, c.open},
                                            {QbField::customerFullName, u"Smith, John"_s}});
        exec(u"UPDATE tblMiscInvoices SET qbid = ? WHERE id = 50"_s, {renewed});
        quickBooks.validateInvoices(bar, stock);
        QStringList expected;
        for (const QString& text : c.shown)
            expected.append(text.endsWith(u' ') ? text + date : text);
        EXPECT_EQ(texts(), expected) << c.open.toStdString();
    }

    // Once the deal is closed nothing is expected open; every invoice of
    // the package is then reported when a stock number is given.
    exec(u"UPDATE tblDeal SET closedjearid = ? WHERE Stock_Number = ?"_s, {61, 77});
    ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s},
                                    {QbField::txnDate, u"2026-04-01"_s},
                                    {QbField::subtotal, u"12.5"_s},
                                    {QbField::customerFullName, u"Doe, Jane"_s},
                                    {QbField::accountFullName, u"Receivable"_s},
                                    {QbField::refNumber, u"R9"_s}});
    quickBooks.validateInvoices(bar, stock);
    EXPECT_EQ(texts(), (QStringList{u"diff balances in invoice Smith, John "_s + date,
                                    ValueText::fromDate(QDate(2026, 4, 1)) +
                                        u" 12.5 Doe, Jane Receivable R9"_s}));
}

TEST_F(QuickBooksReconcileTest, JournalEntryRunComparesInvoiceAmountsOnly)
{
    invoice(50, 77, {4000, 1000}, u"5000.00"_s, u"1.00"_s); // balances are not its business
    invoice(51, 78, {300}, u"299.98"_s, u"0"_s);
    ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s}}); // unknown to the database
    loaded().validateJournalEntries(bar);
    EXPECT_EQ(texts(), (QStringList{u"diff invoice amts: 51"_s, u"err"_s}));
    EXPECT_EQ(bar.maximum, 3);
}

} // namespace
