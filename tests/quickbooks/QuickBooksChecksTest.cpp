#include "QuickBooksFixture.h"
#include "RecordedProgress.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

// Register checks and journal entries of synchronised accounts, the
// report files in the test's own data folder.
class QuickBooksChecksTest : public QuickBooksFixture {
protected:
    QuickBooksChecksTest() { DataFolder::setCurrent(folder.path()); }
    ~QuickBooksChecksTest() override { DataFolder::setCurrent(QString()); }

    qint32 account(const QString& name, qint32 type)
    {
        const qint32 id = programAccount(name, type);
        db.connect()->execute(u"UPDATE tblAccounts SET qbid = ? WHERE ID = ?"_s,
                              {ledger->insert(Kind::AccountQuery, {{QbField::name, name}}), id});
        return id;
    }

    QString qbidOf(const QString& table, qint32 id)
    {
        return db.connect()
            ->scalar(u"SELECT qbid FROM "_s + table + u" WHERE ID = ?"_s, {id})
            .toString();
    }

    // A stored check of the amounts, dated 2026-03-05, and the package's
    // check of that amount under its id.
    qint32 check(const QList<double>& amounts, const QString& packageAmount, bool isVoid = false,
                 const QString& packageDate = u"2026-03-05"_s)
    {
        qevClsTransaction made;
        made.account().id = bank;
        made.transactiondate = QDate(2026, 3, 5).startOfDay();
        for (const double amount : amounts) {
            auto lineAccount = std::make_shared<qevClsAccount>();
            lineAccount->id = expense;
            made.list().Add(amount, QString(), lineAccount, -1);
        }
        qevClsErrorMsgs errors;
        EXPECT_TRUE(made.addToDB(errors)) << errors.Display().toStdString();
        const QString qbid = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"6"_s},
                                                             {QbField::txnDate, packageDate},
                                                             {QbField::amount, packageAmount}});
        db.connect()->execute(
            u"UPDATE tblTransactionRegister SET qbid = ?, void = ? WHERE ID = ?"_s,
            {qbid, isVoid, made.id});
        return made.id;
    }

    QString report(const QString& name)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    qint32 count(const QString& statement, const QVariantList& values = {})
    {
        return db.connect()->scalar(statement, values).toInt();
    }

    RecordedProgress bar;
    qint32 bank = account(u"Checking"_s, 2);
    qint32 expense = account(u"Office"_s, 6);
};

TEST_F(QuickBooksChecksTest, CheckAmountsComparedToTheCent)
{
    const struct {
        QList<double> lines;
        QString packageAmount;
        bool isVoid;
        bool reported;
        QString packageDate = u"2026-03-05"_s;
    } cases[] = {
        {{60, 30, 10}, u"100.005"_s, false, false},
        // 100.01 - 100 is a little more than 0.01 in doubles: reported.
        {{100}, u"100.01"_s, false, true},
        {{100}, u"0"_s, true, false},
        {{100}, u"5.00"_s, true, true},
        // Another date is reported, and the amount still compared.
        {{100}, u"99.00"_s, false, true, u"2026-03-06"_s},
    };
    QStringList expected;
    QList<qint32> ids;
    for (const auto& c : cases) {
        ids.append(check(c.lines, c.packageAmount, c.isVoid, c.packageDate));
        if (c.packageDate != u"2026-03-05"_s)
            expected.append(ValueText::fromDate(QDate(2026, 3, 6)) + u" "_s);
        if (c.reported)
            expected.append(u"amt error "_s + QString::number(ids.last()));
    }
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype before = ledger->sentSets().size();
    quickBooks.validateChecks(bar);
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(bar.maximum, 6) << "the check of three lines is listed once";
    EXPECT_EQ(ledger->sentSets().size(), before + 6);
}

// A look-up QuickBooks refuses with an error takes the program's record
// out: the check from the register, the entry from the journal.
TEST_F(QuickBooksChecksTest, ARefusedLookUpRemovesTheStoredRecord)
{
    const qint32 kept = check({40}, u"40.00"_s);
    db.connect()->execute(
        u"INSERT INTO tblJournalEntry (id, date, qbid) VALUES (?, ?, ?)"_s,
        {90, QDate(2026, 3, 5), ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}})});
    qevClsQuickBooks& quickBooks = loaded();
    ledger->scriptStatus(Kind::CheckQuery, 3175, u"busy"_s);
    ledger->scriptStatus(Kind::JournalEntryQuery, 3175, u"busy"_s);
    quickBooks.validateChecks(bar);
    quickBooks.validateJE(bar);
    const QStringList shown = texts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.at(0).startsWith(u"Error occured.  Status Code = 3175"_s));
    EXPECT_TRUE(shown.at(0).endsWith(u" "_s + QString::number(kept)));
    EXPECT_TRUE(shown.at(1).startsWith(u"90 Error occured.  Status Code = 3175"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tblTransactionRegister WHERE ID = ?"_s, {kept}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tblTransactionLines WHERE transactionID = ?"_s, {kept}),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tblJournalEntry WHERE id = 90"_s), 0);
}

TEST_F(QuickBooksChecksTest, ImportedCheckTakesEveryLineButNotItsNumber)
{
    const QString payee = ledger->insert(Kind::VendorQuery, {{QbField::name, u"Acme Parts"_s}});
    const QString bankId = qbidOf(u"tblAccounts"_s, bank);
    const QString expenseId = qbidOf(u"tblAccounts"_s, expense);
    QStringList imported;
    for (const QString& number : {u"4711"_s, u"4712"_s}) {
        QList<QMap<QString, QString>> lines;
        for (const QString& amount : {u"10.00"_s, u"20.50"_s, u"30.25"_s})
            lines.append({{QbField::lineKind, u"expense"_s},
                          {QbField::accountListId, expenseId},
                          {QbField::amount, amount},
                          {QbField::memo, u"part "_s + amount}});
        imported.append(ledger->insert(Kind::TxnQuery,
                                       {{QbField::txnType, u"6"_s},
                                        {QbField::txnDate, u"2026-03-07"_s},
                                        {QbField::accountListId, bankId},
                                        {QbField::payeeListId, payee},
                                        {QbField::refNumber, number},
                                        {QbField::memo, u"parts"_s}},
                                       lines));
    }
    qevClsQuickBooks& quickBooks = loaded();
    quickBooks.validateChecks(bar);
    EXPECT_EQ(texts(), QStringList());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tblCompanies WHERE qbid = ?"_s, {payee}), 1)
        << "the second check finds the payee the first one added";
    for (qsizetype i = 0; i < imported.size(); ++i) {
        const qint32 id =
            count(u"SELECT ID FROM tblTransactionRegister WHERE qbid = ?"_s, {imported.at(i)});
        ASSERT_GT(id, 0);
        qevClsTransaction stored;
        stored.fromID(id);
        EXPECT_EQ(stored.CheckNumber, QString()) << "the reference number is not taken over";
        EXPECT_EQ(stored.transactiondate, QDate(2026, 3, 7).startOfDay());
        EXPECT_EQ(stored.memo, u"parts"_s);
        EXPECT_EQ(stored.account().id, bank);
        EXPECT_EQ(stored.PaymentTo().companyName, u"Acme Parts"_s);
        ASSERT_EQ(stored.list().Count(), 3);
        EXPECT_DOUBLE_EQ(stored.list().item(3)->amount, 30.25);
        EXPECT_EQ(stored.list().item(2)->memo, u"part 20.50"_s);
    }
    // A second run knows them all.
    quickBooks.validateChecks(bar);
    EXPECT_EQ(texts(), QStringList());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tblTransactionRegister"_s), 2);
}

TEST_F(QuickBooksChecksTest, JournalEntriesReportedInJesTxt)
{
    const QString cashId = qbidOf(u"tblAccounts"_s, bank);
    const QString officeId = qbidOf(u"tblAccounts"_s, expense);
    const auto lines = [&](const QString& amount) {
        return QList<QMap<QString, QString>>{{{QbField::lineKind, u"credit"_s},
                                              {QbField::accountListId, cashId},
                                              {QbField::amount, amount}},
                                             {{QbField::lineKind, u"debit"_s},
                                              {QbField::accountListId, officeId},
                                              {QbField::amount, amount}}};
    };
    const QString posted = ledger->insert(Kind::TxnQuery,
                                          {{QbField::txnType, u"15"_s},
                                           {QbField::txnDate, u"2026-03-05"_s},
                                           {QbField::refNumber, u"J1"_s},
                                           {QbField::txnNumber, u"41"_s}},
                                          lines(u"12.5"_s));
    ledger->insert(Kind::TxnQuery,
                   {{QbField::txnType, u"15"_s},
                    {QbField::txnDate, u"2026-03-06"_s},
                    {QbField::refNumber, u"J2"_s}},
                   lines(u"7"_s));
    const auto exec = [&](const QString& statement, const QVariantList& values) {
        db.connect()->execute(statement, values);
    };
    exec(u"INSERT INTO tblJournalEntry (id, date, qbid) VALUES (?, ?, ?)"_s,
         {90, QDate(2026, 3, 5), posted});
    exec(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, subtracted) VALUES "
         u"(?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
         {1, 90, expense, 10, false, 2, 90, bank, 10, true});
    qevClsQuickBooks& quickBooks = loaded();
    quickBooks.validateJE(bar);
    const QString day5 = ValueText::fromDate(QDate(2026, 3, 5));
    const QString day6 = ValueText::fromDate(QDate(2026, 3, 6));
    EXPECT_EQ(texts(), (QStringList{u"bad amt num=41 "_s + day5 + u"  vin:"_s, day6 + u" J2"_s}));
    const QString once = day5 + u" J1 qb:12.5 db:10 Checking Office vin: 90\r\n"_s + day6 +
                         u" J2 qb:7 db:0 Checking; Office\r\n"_s;
    EXPECT_EQ(report(u"jes.txt"_s), once);

    // With a deal using the entry its VIN is named; a second run appends.
    exec(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, cogsjeid) VALUES "
         u"(?, ?, ?)"_s,
         {5, u"1FTVIN0000000001"_s, 90});
    quickBooks.validateJE(bar);
    EXPECT_EQ(texts().value(0), u"bad amt num=41 "_s + day5 + u"  vin:1FTVIN0000000001"_s);
    EXPECT_EQ(report(u"jes.txt"_s),
              once + day5 + u" J1 qb:12.5 db:10 Checking Office vin:1FTVIN0000000001 90\r\n"_s +
                  day6 + u" J2 qb:7 db:0 Checking; Office\r\n"_s);
    EXPECT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + u"/jes.txt"_s));
}

// What the runs leave on the clipboard, step by step.
class ClipboardSteps {
public:
    ClipboardSteps()
    {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &m_context,
                         [this] {
                             const QString text = QGuiApplication::clipboard()->text();
                             if (!text.isEmpty())
                                 steps.append(text);
                         });
    }
    QStringList steps;

private:
    QObject m_context;
};

TEST_F(QuickBooksChecksTest, StepsAreLeftOnTheClipboard)
{
    const QString cashId = qbidOf(u"tblAccounts"_s, bank);
    const QString officeId = qbidOf(u"tblAccounts"_s, expense);
    const QString posted = ledger->insert(Kind::TxnQuery,
                                          {{QbField::txnType, u"15"_s},
                                           {QbField::txnDate, u"2026-03-05"_s},
                                           {QbField::refNumber, u"J1"_s}},
                                          {{{QbField::lineKind, u"credit"_s},
                                            {QbField::accountListId, cashId},
                                            {QbField::amount, u"12.5"_s}},
                                           {{QbField::lineKind, u"debit"_s},
                                            {QbField::accountListId, officeId},
                                            {QbField::amount, u"12.5"_s}}});
    const QString missing = ledger->insert(Kind::TxnQuery,
                                           {{QbField::txnType, u"15"_s},
                                            {QbField::txnDate, u"2026-03-06"_s},
                                            {QbField::refNumber, u"J2"_s}},
                                           {{{QbField::lineKind, u"debit"_s},
                                             {QbField::accountListId, officeId},
                                             {QbField::amount, u"7"_s}}});
    db.connect()->execute(u"INSERT INTO tblJournalEntry (id, date, qbid) VALUES (?, ?, ?)"_s,
                          {90, QDate(2026, 3, 5), posted});
    db.connect()->execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                          u"subtracted) VALUES (?, ?, ?, ?, ?)"_s,
                          {1, 90, expense, 10, false});
    const QString check = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"6"_s},
                                                          {QbField::txnDate, u"2026-03-07"_s},
                                                          {QbField::accountListId, cashId},
                                                          {QbField::refNumber, u"4711"_s},
                                                          {QbField::amount, u"30.25"_s}});
    const QString sequence = ledger->find(Kind::TxnQuery, check)->value(QbField::editSequence);
    qevClsQuickBooks& quickBooks = loaded();

    QGuiApplication::clipboard()->setText(u"the dealer's own text"_s);
    ClipboardSteps traced;
    quickBooks.validateJE(bar);
    const QString day6 = ValueText::fromDate(QDate(2026, 3, 6));
    EXPECT_EQ(traced.steps, (QStringList{u"90 10 12.5"_s, posted, missing, day6 + u" J2"_s}));
    traced.steps.clear();
    quickBooks.validateChecks(bar);
    ASSERT_EQ(traced.steps.size(), 3) << traced.steps.join(u" | "_s).toStdString();
    EXPECT_TRUE(traced.steps.at(0).startsWith(u"SELECT "_s));
    EXPECT_EQ(traced.steps.at(1), check);
    EXPECT_EQ(traced.steps.at(2), u"4711 30.25 "_s + ValueText::fromDate(QDate(2026, 3, 7)) +
                                      u" Checking "_s + check + u" "_s + sequence);
}

TEST_F(QuickBooksChecksTest, RemoveAllPaymentsWithdrawsAndListsEvenWhatTheDatabaseKeeps)
{
    // Two account payments of stock 77, the first of them deposited.
    QStringList posted;
    for (const qint32 id : {31, 32}) {
        posted.append(ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"17"_s}}));
        db.connect()->execute(u"INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, "
                              u"removed) VALUES (?, ?, ?, ?, ?)"_s,
                              {id, QDate(2026, 3, 9), 77, 3, false});
        db.connect()->execute(
            u"INSERT INTO tblPayment (id, paymentGroupID, wayPaid, "
            u"totalPayment, qbid, depositid) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {id, id, 1, id == 31 ? 125.5 : 80.0, posted.last(), id == 31 ? 4 : 0});
        db.connect()->execute(
            u"INSERT INTO tblPaymentLines (id, paymentID, amount) VALUES (?, ?, ?)"_s,
            {id, id, id == 31 ? 125.5 : 80.0});
    }
    qevClsQuickBooks& quickBooks = loaded();
    host.confirm = false;
    quickBooks.removeAllPayments(77);
    EXPECT_TRUE(host.questions.isEmpty()) << "no question before the run";
    // The refusal is shown, and shown again after the withdrawal: the
    // run's list keeps it, so the withdrawal reports failure too.
    const QStringList shown = texts();
    ASSERT_EQ(shown.size(), 2);
    for (const QString& text : shown)
        EXPECT_TRUE(text.startsWith(u"A deposited payment cannot be removed"_s))
            << text.toStdString();
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, posted.at(0)).has_value())
        << "the refused group is withdrawn from QuickBooks too";
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, posted.at(1)).has_value());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM tblPayment WHERE id = 31"_s), 1);
    const QString day = ValueText::fromDate(QDate(2026, 3, 9));
    EXPECT_EQ(report(u"payments.txt"_s),
              u" 77 \r\n"_s + day + u" 80 Cash\r\n"_s + day + u" 125.5 Cash\r\n"_s);
}

} // namespace
