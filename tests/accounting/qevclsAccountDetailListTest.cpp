#include "accounting/qevclsAccountDetailList.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccountDetail.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "support/FakeGridSink.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using DetailKind = qevClsAccountDetail::Kind;

TEST(AccountDetailListTest, ANewListHasEveryFilterUnset)
{
    const qevclsAccountDetailList list;
    for (qint32 id :
         {list.acctid, list.custID, list.vendID, list.forAcctID, list.stocknum, list.OtherId})
        EXPECT_EQ(id, -1);
    EXPECT_EQ(list.minDate, QDate(1900, 1, 1));
    EXPECT_EQ(list.maxDate, QDate(1900, 1, 1));
    EXPECT_EQ(list.minAmount, -1);
    EXPECT_EQ(list.maxAmount, -1);
    EXPECT_TRUE(list.minNumber.isEmpty());
    EXPECT_TRUE(list.maxNumber.isEmpty());
    EXPECT_FALSE(list.checksOnly);
}

// A grid that keeps the grid lines it was given.
class LinedGridSink : public FakeGridSink {
public:
    void setGridLines(GridLines lines) override { gridLines = lines; }
    GridLines gridLines = GridLines::None;
};

TEST(AccountDetailListTest, TheGridRunsTheBalanceAsDepositsLessPayments)
{
    qevclsAccountDetailList list;
    LinedGridSink grid;
    grid.setWidthTwips(10005);
    list.addToGrid(grid);
    EXPECT_EQ(grid.gridLines, GridSink::GridLines::Inset);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.text(0, 6), u"Balance"_s);
    const int widths[] = {1201, 800, 2501, 2501, 800, 800, 1000}; // 1000.5 to even
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(grid.columnWidth(column), widths[column]) << column;

    list.Add(QDate(2024, 1, 2).startOfDay(), u"Ann"_s, u"Office"_s, u"100"_s, 10.00, 0, DetailKind::Transaction,
             1);
    list.Add(QDate(2024, 1, 3).startOfDay(), {}, {}, {}, 0, 25.50, DetailKind::JournalEntry, 2);
    list.Add(QDate(2024, 1, 4).startOfDay(), {}, {}, {}, 3.25, 0, DetailKind::JournalEntry, 3);
    list.Add(QDate(2024, 1, 5).startOfDay(), {}, {}, {}, 0, 1234.5 - 12.25, DetailKind::JournalEntry, 4);
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 5);
    const struct {
        int row;
        const char* payment;
        const char* deposit;
        const char* balance;
    } cases[] = {{1, "10.00", "0.00", "-10.00"},
                 {2, "0.00", "25.50", "15.50"},
                 {3, "3.25", "0.00", "12.25"},
                 {4, "0.00", "1222.25", "1234.50"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(grid.text(row.row, 4), QString::fromLatin1(row.payment));
        EXPECT_EQ(grid.text(row.row, 5), QString::fromLatin1(row.deposit));
        EXPECT_EQ(grid.text(row.row, 6), QString::fromLatin1(row.balance));
    }
    EXPECT_EQ(grid.text(1, 0), u"1/2/2024"_s);
    EXPECT_EQ(grid.text(1, 1), u"100"_s);
    EXPECT_EQ(grid.text(1, 2), u"Ann"_s);
    EXPECT_EQ(grid.text(1, 3), u"Office"_s);
    EXPECT_DOUBLE_EQ(list.Balance(2), 15.5);
    EXPECT_DOUBLE_EQ(list.Balance(0), 0);
}

TEST(AccountDetailListTest, RowsCompareByDateThenNumberAsTextThenKind)
{
    qevClsAccountDetail hundred;
    hundred.tDate = QDate(2024, 3, 1).startOfDay();
    hundred.Number = u"100"_s;
    qevClsAccountDetail ninetyNine = hundred;
    ninetyNine.Number = u"99"_s;
    EXPECT_EQ(hundred.compareTo(ninetyNine), -1);
    EXPECT_EQ(ninetyNine.compareTo(hundred), 1);
    qevClsAccountDetail later = hundred;
    later.tDate = QDate(2024, 3, 2).startOfDay();
    EXPECT_EQ(later.compareTo(ninetyNine), 1);
    qevClsAccountDetail otherKind = hundred;
    otherKind.tType = 3;
    EXPECT_EQ(hundred.compareTo(otherKind), -1);
    EXPECT_EQ(hundred.compareTo(hundred), 0);
}

TEST(AccountDetailListTest, SortOrdersByDate)
{
    qevclsAccountDetailList list;
    list.Sort();
    EXPECT_EQ(list.Count(), 0);
    for (int month : {3, 1, 2})
        list.Add(QDate(2024, month, 1).startOfDay(), {}, {}, {}, 0, 0, DetailKind::JournalEntry, month);
    list.Sort();
    ASSERT_EQ(list.Count(), 3);
    for (qint32 position = 1; position <= 3; ++position)
        EXPECT_EQ(list.item(position)->tDate, QDate(2024, position, 1).startOfDay());
}

// Every maximum, value and visibility a sort sets, in order.
class SortProgress final : public ProgressSink {
public:
    void setMaximum(int maximum) override { steps.append(u"max "_s + QString::number(maximum)); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(QString::number(value));
    }
    void setVisible(bool visible) override { steps.append(visible ? u"shown"_s : u"hidden"_s); }

    QStringList steps;

private:
    int m_value = 0;
};

TEST(AccountDetailListTest, ASortWithAProgressBarShowsTheCopyTheHeapAndTheRebuilding)
{
    qevclsAccountDetailList list;
    for (int month : {3, 1, 2})
        list.Add(QDate(2024, month, 1).startOfDay(), {}, {}, {}, 0, 0, DetailKind::JournalEntry, month);
    SortProgress progress;
    list.Sort(&progress);
    ASSERT_EQ(list.Count(), 3);
    for (qint32 position = 1; position <= 3; ++position)
        EXPECT_EQ(list.item(position)->tDate, QDate(2024, position, 1).startOfDay());
    // One comparison of two children while the heap is built.
    EXPECT_EQ(progress.steps.join(u' '), u"max 3 shown 0 1 2 3 0 max 9 1 0 max 3 0 1 2 0 hidden"_s);
}

TEST(AccountDetailListTest, ASortedListHoldsCopiesOfItsRows)
{
    for (const bool withProgress : {false, true}) {
        qevclsAccountDetailList list;
        const auto later = list.Add(QDate(2024, 3, 1).startOfDay(), {}, {}, {}, 0, 0,
                                    DetailKind::JournalEntry, 3);
        list.Add(QDate(2024, 1, 1).startOfDay(), {}, {}, {}, 0, 0, DetailKind::JournalEntry, 1);
        SortProgress progress;
        list.Sort(withProgress ? &progress : nullptr);
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.item(2)->id, 3);
        EXPECT_NE(list.item(2).get(), later.get()) << "with progress: " << withProgress;
    }
}

TEST(AccountDetailListTest, AddItemKeepsACopy)
{
    qevclsAccountDetailList list;
    qevClsAccountDetail row;
    row.Payee = u"Ann"_s;
    list.AddItem(row);
    row.Payee = u"Bob"_s;
    EXPECT_EQ(list.item(1)->Payee, u"Ann"_s);
}

TEST(AccountDetailListTest, TheTextFormKeepsEveryRow)
{
    qevclsAccountDetailList empty;
    qevclsAccountDetailList back;
    back.Add();
    back.FromString(empty.ToString());
    EXPECT_EQ(back.Count(), 0);

    qevclsAccountDetailList list;
    list.Add(QDate(2024, 3, 15).startOfDay(), u"Ann Lee "_s, u"-Split-"_s, u"1001"_s, 12.34, 0,
             DetailKind::Transaction, 7);
    list.Add(QDate(2024, 3, 16).startOfDay(), {}, u"Bank"_s, {}, 0, 99.5, DetailKind::AccountDeposit, 8);
    back.FromString(list.ToString());
    ASSERT_EQ(back.Count(), 2);
    for (qint32 position = 1; position <= 2; ++position) {
        const auto& expected = *list.item(position);
        const auto& read = *back.item(position);
        EXPECT_EQ(read.tDate, expected.tDate);
        EXPECT_EQ(read.Payee, expected.Payee);
        EXPECT_EQ(read.account, expected.account);
        EXPECT_EQ(read.Number, expected.Number);
        EXPECT_DOUBLE_EQ(read.Payment, expected.Payment);
        EXPECT_DOUBLE_EQ(read.Deposit, expected.Deposit);
        EXPECT_EQ(read.tType, expected.tType);
        EXPECT_EQ(read.id, expected.id);
    }

    qevClsAccountDetail row;
    row.FromString(u"<qevClsAccountDetail><id>3</id><type>4</type><deposit>1</deposit>"
                   u"<payment>2</payment><date>3/1/2024</date></qevClsAccountDetail>"_s);
    EXPECT_EQ(row.Payee, u"0"_s);
    EXPECT_EQ(row.id, 3);
}

// Registers filled from rows stored straight into the posting tables.
class AccountRegisterTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        bank = addAccount(u"Checking"_s, 2);
        rent = addAccount(u"Rent"_s, 6);
        office = addAccount(u"Office"_s, 6);
        receivable = addAccount(u"Receivable"_s, 1);
        extra = addAccount(u"Petty cash"_s, 2);
        exec(u"INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName) VALUES "
             u"(5, 'Ann', 'Lee', ''), (6, 'Bob', 'Ray', '')"_s);
    }

    void exec(const QString& statement, const QVariantList& values = {})
    {
        db->connect()->execute(statement, values);
    }

    void addCheck(qint32 id, const QString& number, qint32 drawnOn,
                  const std::vector<std::pair<qint32, double>>& lines, bool isVoid = false,
                  const QDate& date = QDate(2024, 3, 1), qint32 stock = -1)
    {
        exec(u"INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, Payment_To, "
             u"payment_to_person, payment_to_other, transaction_Date, void, noQB, toprint) "
             u"VALUES (?, ?, ?, 0, 5, 0, ?, ?, ?, ?)"_s,
             {id, drawnOn, number, date, isVoid, false, false});
        for (const auto& [account, amount] : lines)
            exec(u"INSERT INTO tblTransactionLines (transactionID, amount, accountid, stockNum) "
                 u"VALUES (?, ?, ?, ?)"_s,
                 {id, amount, account, stock});
    }

    std::unique_ptr<qevclsAccountDetailList> registerOf(qint32 account)
    {
        auto list = std::make_unique<qevclsAccountDetailList>();
        list->acctid = account;
        list->fillList();
        return list;
    }

    std::unique_ptr<qevclsAccountDetailList>
    checks(const std::function<void(qevclsAccountDetailList&)>& filters)
    {
        auto list = std::make_unique<qevclsAccountDetailList>();
        list->checksOnly = true;
        filters(*list);
        list->fillList();
        return list;
    }

    qint32 bank = -1;
    qint32 rent = -1;
    qint32 office = -1;
    qint32 receivable = -1;
    qint32 extra = -1;
};

TEST_F(AccountRegisterTest, ARegisterWithoutAnAccountIsEmptyAndIgnoresTheOtherFilters)
{
    addCheck(1, u"1001"_s, bank, {{rent, 60}});
    auto list = registerOf(-1);
    EXPECT_EQ(list->Count(), 0);
    qevclsAccountDetailList filtered;
    filtered.acctid = bank;
    filtered.minNumber = u"5000"_s;
    filtered.stocknum = 42;
    filtered.fillList();
    EXPECT_EQ(filtered.Count(), 1);
}

// An account without a known account type has no register.
TEST_F(AccountRegisterTest, AnAccountOfNoKnownTypeHasNoRegister)
{
    addCheck(1, u"1001"_s, bank, {{rent, 60}});
    const struct {
        const char* name;
        QVariant type;
    } cases[] = {{"no type", QVariant(QMetaType(QMetaType::Int))}, {"type 99", 99}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        setColumn(rent, u"accounttypeid"_s, entry.type);
        EXPECT_EQ(registerOf(rent)->Count(), 0);
        EXPECT_EQ(registerOf(bank)->Count(), 1);
    }
    setColumn(rent, u"accounttypeid"_s, 6);
    EXPECT_EQ(registerOf(rent)->Count(), 1);
}

TEST_F(AccountRegisterTest, ASplitCheckShowsInEachOfItsRegisters)
{
    for (bool isVoid : {false, true}) {
        SCOPED_TRACE(isVoid);
        exec(u"DELETE FROM tblTransactionLines"_s);
        exec(u"DELETE FROM tblTransactionRegister"_s);
        addCheck(1, u"1001"_s, bank, {{rent, 60.00}, {office, 40.00}}, isVoid);
        const auto drawn = registerOf(bank);
        ASSERT_EQ(drawn->Count(), 1);
        EXPECT_EQ(drawn->item(1)->tType, DetailKind::Transaction);
        EXPECT_EQ(drawn->item(1)->id, 1);
        EXPECT_EQ(drawn->item(1)->Number, u"1001"_s);
        EXPECT_EQ(drawn->item(1)->account, u"-Split-"_s);
        EXPECT_EQ(drawn->item(1)->Payee, u"Ann Lee "_s);
        EXPECT_NEAR(drawn->item(1)->Payment, isVoid ? 0 : 100.00, 0.005);
        EXPECT_EQ(drawn->item(1)->Deposit, 0);
        const struct {
            qint32 account;
            double amount;
        } sides[] = {{rent, 60.00}, {office, 40.00}};
        for (const auto& side : sides) {
            const auto lines = registerOf(side.account);
            ASSERT_EQ(lines->Count(), 1);
            EXPECT_EQ(lines->item(1)->account, u"Checking"_s);
            EXPECT_NEAR(lines->item(1)->Deposit, isVoid ? 0 : side.amount, 0.005);
            EXPECT_EQ(lines->item(1)->Payment, 0);
        }
    }
}

// The account a check's own register row names: its lines' one account,
// "-Split-" as soon as a later line names another (a line whose account is
// gone names none), the first named one when the first lines name none.
TEST_F(AccountRegisterTest, TheDrawnRowNamesTheLinesAccountOrSplit)
{
    const qint32 gone = -1;
    const struct {
        const char* name;
        std::vector<qint32> lines;
        const char* account;
    } cases[] = {{"one account", {rent, rent}, "Rent"},
                 {"two accounts", {rent, office}, "-Split-"},
                 {"a nameless line after a named one", {rent, gone}, "-Split-"},
                 {"nameless lines first", {gone, gone, rent}, "Rent"}};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        exec(u"DELETE FROM tblTransactionLines"_s);
        exec(u"DELETE FROM tblTransactionRegister"_s);
        std::vector<std::pair<qint32, double>> lines;
        for (qint32 account : check.lines)
            lines.emplace_back(account, 10.00);
        addCheck(1, u"1001"_s, bank, lines);
        const auto drawn = registerOf(bank);
        ASSERT_EQ(drawn->Count(), 1);
        EXPECT_EQ(drawn->item(1)->account, QString::fromLatin1(check.account));
        EXPECT_NEAR(drawn->item(1)->Payment, 10.00 * double(check.lines.size()), 0.005);
    }
}

TEST_F(AccountRegisterTest, ADepositsBankSideIsItsPaymentsChecksAndSurplus)
{
    const QDate date(2024, 4, 2);
    exec(u"INSERT INTO tblDeposit (Deposit_Number, Account, fromAccount, Date) "
         u"VALUES (9, ?, ?, ?)"_s,
         {bank, receivable, date});
    exec(u"INSERT INTO tblPaymentGroup (id, paymentDate, cust, removed) VALUES "
         u"(1, ?, 5, ?), (2, ?, 6, ?)"_s,
         {date, false, date, false});
    exec(u"INSERT INTO tblPayment (id, paymentGroupID, totalPayment, fromAccount, toAccount, "
         u"depositid) VALUES (1, 1, 100, ?, ?, 9), (2, 2, 50, ?, ?, 9)"_s,
         {office, receivable, office, receivable});
    exec(u"INSERT INTO tblCashedChecks (id, amount, toAccountID, fromAccountID, depositID, "
         u"custid, qdate) VALUES (3, 30, ?, ?, 9, 5, ?)"_s,
         {receivable, office, date});
    exec(u"INSERT INTO tblSurplusDeposit (ID, DepositID, toAccount, fromAccount, amount) "
         u"VALUES (1, 9, ?, ?, 20)"_s,
         {bank, extra});

    const auto intoBank = registerOf(bank);
    ASSERT_EQ(intoBank->Count(), 1);
    EXPECT_EQ(intoBank->item(1)->tType, DetailKind::AccountDeposit);
    EXPECT_EQ(intoBank->item(1)->id, 9);
    EXPECT_NEAR(intoBank->item(1)->Deposit, 200.00, 0.005);
    EXPECT_EQ(intoBank->item(1)->account, u"Receivable"_s);

    // The receivable account also receives the payments and the check; the
    // deposit takes them out again one by one.
    const auto from = registerOf(receivable);
    QList<double> payments;
    QStringList payers;
    for (const auto& line : from->NewEnum())
        if (line->tType == DetailKind::AccountDeposit) {
            payments.append(line->Payment);
            payers.append(line->Payee);
        }
    EXPECT_EQ(payments, (QList<double>{100, 50, 30}));
    EXPECT_EQ(payers, (QStringList{u"Ann Lee "_s, u"Bob Ray "_s, u"Ann Lee "_s}));
    EXPECT_NEAR(from->Balance(from->Count()), 0, 0.005);

    const auto surplus = registerOf(extra);
    ASSERT_EQ(surplus->Count(), 1);
    EXPECT_NEAR(surplus->item(1)->Deposit, -20.00, 0.005);
    EXPECT_EQ(surplus->item(1)->account, u"Checking"_s);
}

TEST_F(AccountRegisterTest, ADepositOfASurplusAloneIsNotInTheBanksRegister)
{
    exec(u"INSERT INTO tblDeposit (Deposit_Number, Account, fromAccount, Date) "
         u"VALUES (9, ?, ?, ?)"_s,
         {bank, receivable, QDate(2024, 4, 2)});
    exec(u"INSERT INTO tblSurplusDeposit (ID, DepositID, toAccount, fromAccount, amount) "
         u"VALUES (1, 9, ?, ?, 20)"_s,
         {bank, extra});
    EXPECT_EQ(registerOf(bank)->Count(), 0);
}

TEST_F(AccountRegisterTest, APaymentGroupIsOneLineOutAndOneLinePerPaymentIn)
{
    exec(u"INSERT INTO tblPaymentGroup (id, paymentDate, cust, removed) VALUES "
         u"(1, ?, 5, ?), (2, ?, 5, ?)"_s,
         {QDate(2024, 5, 1), false, QDate(2024, 5, 1), true});
    exec(u"INSERT INTO tblPayment (id, paymentGroupID, totalPayment, fromAccount, toAccount) "
         u"VALUES (1, 1, 70, ?, ?), (2, 1, 5.25, ?, ?), (3, 2, 999, ?, ?)"_s,
         {receivable, bank, receivable, bank, receivable, bank});
    const auto out = registerOf(receivable);
    ASSERT_EQ(out->Count(), 1);
    EXPECT_EQ(out->item(1)->tType, DetailKind::PaymentGroup);
    EXPECT_NEAR(out->item(1)->Payment, 75.25, 0.005);
    EXPECT_EQ(out->item(1)->Payee, u"Ann Lee "_s);
    const auto in = registerOf(bank);
    ASSERT_EQ(in->Count(), 2);
    EXPECT_NEAR(in->item(1)->Deposit, 70.00, 0.005);
    EXPECT_NEAR(in->item(2)->Deposit, 5.25, 0.005);
}

// Payments of one day are told apart by the time they were taken: the rows
// keep it, order by it and carry it in their text form.
TEST_F(AccountRegisterTest, PaymentsOfOneDayKeepTheirTimeOfDay)
{
    const QDateTime afternoon(QDate(2024, 5, 1), QTime(15, 30));
    const QDateTime morning(QDate(2024, 5, 1), QTime(9, 5));
    exec(u"INSERT INTO tblPaymentGroup (id, paymentDate, cust, removed) VALUES "
         u"(1, ?, 5, ?), (2, ?, 5, ?)"_s,
         {afternoon, false, morning, false});
    exec(u"INSERT INTO tblPayment (id, paymentGroupID, totalPayment, fromAccount, toAccount) "
         u"VALUES (1, 1, 70, ?, ?), (2, 2, 30, ?, ?)"_s,
         {receivable, bank, receivable, bank});
    const auto in = registerOf(bank);
    ASSERT_EQ(in->Count(), 2);
    EXPECT_EQ(in->item(1)->tDate, morning);
    EXPECT_EQ(in->item(2)->tDate, afternoon);
    EXPECT_EQ(in->item(1)->compareTo(*in->item(2)), -1);
    EXPECT_TRUE(in->item(2)->ToString().contains(u"<date>5/1/2024 3:30:00 PM</date>"_s))
        << in->item(2)->ToString().toStdString();
    qevClsAccountDetail back;
    back.FromString(in->item(2)->ToString());
    EXPECT_EQ(back.tDate, afternoon);
}

TEST_F(AccountRegisterTest, JournalLinesAreOneRowEachOnTheirSide)
{
    exec(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (4, ?, ?)"_s,
         {QDate(2024, 6, 1), false});
    exec(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, subtracted) "
         u"VALUES (1, 4, ?, 100, ?), (2, 4, ?, 100, ?), (3, 4, ?, 200, ?)"_s,
         {rent, false, rent, true, office, true});
    const auto lines = registerOf(rent);
    ASSERT_EQ(lines->Count(), 2);
    EXPECT_NEAR(lines->item(1)->Deposit, 100.00, 0.005);
    EXPECT_NEAR(lines->item(2)->Payment, 100.00, 0.005);
    for (const auto& line : lines->NewEnum()) {
        EXPECT_EQ(line->tType, DetailKind::JournalEntry);
        EXPECT_EQ(line->id, 4);
    }
}

TEST_F(AccountRegisterTest, InvoiceLinesHaveAKindOfTheirOwn)
{
    exec(u"INSERT INTO tblMiscInvoices (id, date, custID) VALUES (3, ?, 5)"_s, {QDate(2024, 2, 1)});
    exec(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, invoiceID) "
         u"VALUES (1, ?, ?, 12.5, 3), (2, ?, ?, 7.5, 3)"_s,
         {receivable, rent, receivable, office});
    const auto in = registerOf(receivable);
    ASSERT_EQ(in->Count(), 1);
    EXPECT_EQ(in->item(1)->tType, DetailKind::Invoice);
    EXPECT_NEAR(in->item(1)->Deposit, 20.00, 0.005);
    EXPECT_EQ(in->item(1)->account, u"-Split-"_s);
    EXPECT_EQ(in->item(1)->Payee, u"Ann Lee "_s);
}

TEST_F(AccountRegisterTest, OneDateListsEachSourceInRecordOrder)
{
    const QDate date(2024, 7, 1);
    exec(u"INSERT INTO tblMiscInvoices (id, date, custID) VALUES (1, ?, 5)"_s, {date});
    exec(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, invoiceID) "
         u"VALUES (1, ?, ?, 10, 1)"_s,
         {bank, rent});
    exec(u"INSERT INTO tblInvestments (ID, amount, date, toAccount, fromAccount, "
         u"custInvestor, compInvestor) VALUES (2, 500, ?, ?, ?, 6, 0)"_s,
         {date, bank, extra});
    exec(u"INSERT INTO tblCashedChecks (id, amount, toAccountID, fromAccountID, custid, qdate) "
         u"VALUES (3, 30, ?, ?, 5, ?)"_s,
         {bank, office, date});
    const auto lines = registerOf(bank);
    ASSERT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->item(1)->tType, DetailKind::Invoice);
    EXPECT_EQ(lines->item(2)->tType, DetailKind::Investment);
    EXPECT_EQ(lines->item(2)->Payee, u"Bob Ray "_s);
    EXPECT_EQ(lines->item(2)->account, u"Petty cash"_s);
    EXPECT_EQ(lines->item(3)->tType, DetailKind::CashedCheck);
    EXPECT_NEAR(lines->Balance(3), 540.00, 0.005);
}

TEST_F(AccountRegisterTest, ACheckSearchComparesNumbersAsText)
{
    addCheck(1, u"1500"_s, bank, {{rent, 150}});
    addCheck(2, u"99"_s, bank, {{rent, 150}});
    addCheck(3, u"150"_s, bank, {{rent, 100}, {office, 50}}, false, QDate(2024, 3, 1), 77);
    addCheck(4, u"160"_s, extra, {{rent, 10}}, false, QDate(2024, 3, 1), 77);
    const auto byNumber = checks([](qevclsAccountDetailList& list) {
        list.minNumber = u"100"_s;
        list.maxNumber = u"200"_s;
        list.acctid = -1;
    });
    QList<qint32> ids;
    for (const auto& line : byNumber->NewEnum())
        ids.append(line->id);
    ASSERT_EQ(ids, (QList<qint32>{3, 1, 4}));
    EXPECT_NEAR(byNumber->item(1)->Payment, 150.00, 0.005);

    const struct {
        const char* name;
        std::function<void(qevclsAccountDetailList&)> filters;
        QList<qint32> found;
    } cases[] = {
        {"stock number", [](qevclsAccountDetailList& l) { l.stocknum = 77; }, {3, 4}},
        {"amount 100..200",
         [](qevclsAccountDetailList& l) {
             l.minAmount = 100;
             l.maxAmount = 200;
         },
         {3, 1, 2}},
        {"amount up to 120", [](qevclsAccountDetailList& l) { l.maxAmount = 120; }, {4}},
        {"drawn on the petty cash", [this](qevclsAccountDetailList& l) { l.acctid = extra; }, {4}},
        {"a line on the office", [this](qevclsAccountDetailList& l) { l.forAcctID = office; }, {3}},
        {"paid to another", [](qevclsAccountDetailList& l) { l.custID = 6; }, {}},
    };
    for (const auto& search : cases) {
        SCOPED_TRACE(search.name);
        QList<qint32> found;
        const auto list = checks(search.filters);
        for (const auto& line : list->NewEnum())
            found.append(line->id);
        EXPECT_EQ(found, search.found);
    }
}

} // namespace

TEST(AccountDetailListTest, APositionOutsideTheListIsAnError)
{
    qevclsAccountDetailList rows;
    rows.Add(QDate(2026, 3, 2).startOfDay(), QStringLiteral("Acme"), QStringLiteral("Rent"), QStringLiteral("7"),
             10, 0, qevClsAccountDetail::Transaction, 4);
    for (const qint32 position : {0, 2}) {
        EXPECT_THROW(rows.item(position), RaisedError) << position;
        EXPECT_THROW(rows.Remove(position), RaisedError) << position;
    }
    rows.Remove(1);
    EXPECT_EQ(rows.Count(), 0);
}
