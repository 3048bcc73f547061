#include "MiscLedgerFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/EmptyDates.h"
#include "deal/MiscLedger.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QSignalSpy>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

class MiscPostingTest : public MiscLedgerTest {
protected:
    void SetUp() override
    {
        MiscLedgerTest::SetUp();
        table.setStocknum(kStock);
    }

    static std::unique_ptr<qevClsInvoice> invoiceOf(double amount, qint32 forId, const QDate& due,
                                                    const QString& text = u"Lot fee"_s)
    {
        auto invoice = newInvoice(QDate(2024, 4, 20), due);
        addLine(*invoice, amount, kFeeAccount, 0, forId, text);
        return invoice;
    }

    void post(const std::unique_ptr<qevClsInvoice>& invoice)
    {
        qevClsErrorMsgs errors;
        ASSERT_TRUE(table.postChargeToMisc(*invoice, errors)) << errors.Display().toStdString();
    }

    void expectRow(qint32 number, qint32 id, qint32 forId, const QDate& due, double amount,
                   double dueSum, double total)
    {
        const auto r = row(number);
        ASSERT_TRUE(r) << "row " << number;
        EXPECT_EQ(r->id, id) << "row " << number;
        EXPECT_EQ(r->forId, forId) << "row " << number;
        EXPECT_EQ(r->dateDue, due) << "row " << number;
        EXPECT_MONEY(r->amountOrZero(), -amount);
        EXPECT_MONEY(r->duePaymentOrZero(), amount);
        EXPECT_MONEY(r->dueSumOrZero(), dueSum);
        EXPECT_MONEY(r->totalOrZero(), total);
        EXPECT_FALSE(r->paymentDate);
    }

    qevClsMiscTable table;
};

} // namespace

TEST_F(MiscPostingTest, TheFirstChargeBecomesRowZero)
{
    const auto stored = invoiceOf(75, qevClsMiscTable::MiscFeeForId, day(5, 1));
    const qevClsInvoice& invoice = *stored;
    post(stored);
    expectRow(0, 0, 23, day(5, 1), 75, 75, 75);
    EXPECT_EQ(row(0)->forText, u"Lot fee"_s);
    EXPECT_EQ(row(0)->datePosted, QDate(2024, 4, 20));
    EXPECT_EQ(invoice.miscID, 0);
    EXPECT_NE(invoice.id, -1);
    EXPECT_EQ(count(u"tblMiscInvoices"_s, u"miscID = 0 AND stockNum = ?"_s, {kStock}), 1);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s, u"invoiceID = ?"_s, {invoice.id}), 1);
    EXPECT_TRUE(table.DoesTableExist());
}

TEST_F(MiscPostingTest, ALaterChargeFollowsTheLastRow)
{
    post(invoiceOf(75, qevClsMiscTable::MiscFeeForId, day(5, 1)));
    post(invoiceOf(15, qevClsMiscTable::LateFeeForId, day(6, 1)));
    expectRow(0, 0, 23, day(5, 1), 75, 75, 75);
    expectRow(1, 1, 21, day(6, 1), 15, 90, 90);
    EXPECT_EQ(row(1)->forText, u"Late Fee"_s);
}

TEST_F(MiscPostingTest, AChargeIsPlacedByItsDueDate)
{
    post(invoiceOf(75, 23, day(5, 1)));
    post(invoiceOf(15, 21, day(6, 1)));
    // Before every row: row 0, the others move up and carry it in both sums.
    post(invoiceOf(10, 24, day(4, 1)));
    expectRow(0, 2, 24, day(4, 1), 10, 10, 10);
    expectRow(1, 0, 23, day(5, 1), 75, 85, 85);
    expectRow(2, 1, 21, day(6, 1), 15, 100, 100);
    // Between two rows, and after every row due on the same day.
    post(invoiceOf(5, 23, day(5, 1)));
    expectRow(2, 3, 23, day(5, 1), 5, 90, 90);
    expectRow(3, 1, 21, day(6, 1), 15, 105, 105);
    EXPECT_EQ(table.getNumberForDueDate(day(1, 1)), 0);
    EXPECT_EQ(table.getNumberForDueDate(day(5, 1)), 3);
    EXPECT_EQ(table.getNumberForDueDate(day(12, 1)), 3);
}

// A database failure while posting ends the posting with False and adds no
// message of its own; nothing of it is stored.
TEST_F(MiscPostingTest, ADatabaseFailureWhilePostingIsFalseWithoutAMessage)
{
    post(invoiceOf(75, 23, day(5, 1)));
    db->connect()->execute(
        u"ALTER TABLE tblcustacctsmisc RENAME COLUMN \"misc total\" TO misc_total_gone"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(table.postChargeToMisc(*invoiceOf(15, 21, day(6, 1)), errors));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 1);

    table.deferredCharges().setDeferredDate(day(6, 10));
    table.deferredCharges().setAmount(qevClsDeferredCharges::Code::DocumentaryFeeCode, 150);
    EXPECT_FALSE(table.addToDB(errors, day(3, 1)));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblDeferred"_s), 0);
}

TEST_F(MiscPostingTest, TheDealsSavePostsDeferredChargesWithoutAnInvoice)
{
    using Code = qevClsDeferredCharges::Code;
    table.deferredCharges().setDeferredDate(day(6, 10));
    table.deferredCharges().setAmount(Code::DocumentaryFeeCode, 150);
    table.deferredCharges().setAmount(Code::TitleFeeCode, 33);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.addToDB(errors, day(3, 1))) << errors.Display().toStdString();
    expectRow(0, 0, 4, day(6, 10), 150, 150, 150);
    expectRow(1, 1, 6, day(6, 10), 33, 183, 183);
    EXPECT_EQ(row(0)->datePosted, day(3, 1));
    EXPECT_EQ(row(0)->forText, u"Documentary Fee"_s);
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 0);
    EXPECT_EQ(count(u"tblDeferred"_s, u"Stock_Number = ?"_s, {kStock}), 2);
}

TEST_F(MiscPostingTest, ACashDealsLaterPaymentMovesEveryRowToItsDueDate)
{
    using Code = qevClsDeferredCharges::Code;
    table.deferredCharges().setDeferredDate(day(6, 10));
    table.deferredCharges().setAmount(Code::DocumentaryFeeCode, 150);
    table.deferredCharges().setAmount(Code::TitleFeeCode, 33);
    table.setCashDealPayment(500);
    table.setCashDealPaymentDueDate(day(7, 15));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.addToDB(errors, day(3, 1))) << errors.Display().toStdString();
    expectRow(0, 0, 4, day(7, 15), 150, 150, 150);
    expectRow(1, 1, 6, day(7, 15), 33, 183, 183);
    expectRow(2, 2, 22, day(7, 15), 500, 683, 683);

    qevClsMiscTable loaded;
    loaded.fromStock(kStock);
    EXPECT_EQ(loaded.cashDealPayment(), 500);
    EXPECT_EQ(loaded.cashDealPaymentDueDate(), day(7, 15));
    EXPECT_EQ(loaded.deferredCharges().DocumentaryFee(), 150);
}

TEST_F(MiscPostingTest, NothingToSaveStillSavesTheDeferredCharges)
{
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.addToDB(errors, day(3, 1)));
    EXPECT_FALSE(table.DoesTableExist());
}

TEST_F(MiscPostingTest, ARepairBillIsOneChargeOfItsTotal)
{
    constexpr qint32 repairRole = 12;
    constexpr qint32 repairTaxRole = 4;
    const auto invoice = newInvoice(day(4, 2), day(4, 30));
    addLine(*invoice, 100, kRepairAccount, repairRole, 25, u"Repair"_s);
    addLine(*invoice, 8.25, kRepairTaxAccount, repairTaxRole, 25, u"Repair tax"_s);
    post(invoice);
    ASSERT_EQ(rows().size(), 1);
    expectRow(0, 0, 25, day(4, 30), 108.25, 108.25, 108.25);
}

TEST_F(MiscPostingTest, AnInvoiceWithoutDatesIsPostedAndPlacedByToday)
{
    const QDate today = QDate::currentDate();
    post(invoiceOf(20, 23, today.addDays(-5)));
    post(invoiceOf(30, 23, today.addDays(30)));
    const auto invoice = invoiceOf(12, 23, EmptyDates::noDate());
    invoice->tDate = EmptyDates::noDate();
    post(invoice);
    expectRow(1, 2, 23, today, 12, 32, 32);
    EXPECT_EQ(row(1)->datePosted, today);
    expectRow(2, 1, 23, today.addDays(30), 30, 62, 62);
}

TEST_F(MiscPostingTest, BadChargesAreRefusedAndTheLedgerStaysAsItWas)
{
    post(invoiceOf(75, 23, day(5, 1)));
    const auto before = rows();
    struct Case {
        double amount;
        qint32 forId;
        QDate due;
        QString message;
    };
    const Case cases[] = {
        {0.004, 23, day(5, 2), u"A misc charge must be more than 0.00."_s},
        {10, 17, day(5, 2), u"Unknown misc charge code 17."_s},
        {10, 99, day(5, 2), u"Unknown misc charge code 99."_s},
    };
    const auto longText = invoiceOf(10, 23, day(5, 2), QString(65, u'x'));
    qevClsErrorMsgs tooLong;
    EXPECT_FALSE(table.postChargeToMisc(*longText, tooLong));
    EXPECT_EQ(messages(tooLong), QStringList{u"Description must be 64 characters or less."_s});
    for (const Case& c : cases) {
        const auto invoice = invoiceOf(c.amount, c.forId, c.due);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(table.postChargeToMisc(*invoice, errors));
        EXPECT_EQ(messages(errors), QStringList{c.message});
        EXPECT_EQ(rows().size(), before.size());
    }
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 1);
    qevClsInvoice empty;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(table.postChargeToMisc(empty, errors));
    EXPECT_EQ(rows().size(), 1);
}

// An invoice whose total is nothing owes nothing: the posting succeeds
// without a row and without storing the invoice.
TEST_F(MiscPostingTest, AnInvoiceTotallingNothingPostsNothing)
{
    post(invoiceOf(75, 23, day(5, 1)));
    const auto before = rows();
    for (const double amount : {0.0, -5.0}) {
        const auto invoice = invoiceOf(amount, 23, day(5, 2));
        qevClsErrorMsgs errors;
        EXPECT_TRUE(table.postChargeToMisc(*invoice, errors)) << amount;
        EXPECT_EQ(errors.Count(), 0);
        EXPECT_EQ(rows().size(), before.size());
        EXPECT_EQ(invoice->id, -1);
    }
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 1);
}

TEST(MiscLedgerSums, SubtractPaymentLowersOnlyDueSumsAboveZero)
{
    const QList<double> sums{40, 25, 0, -5};
    for (const auto& [amount, expected] :
         {std::pair{10.0, QList<double>{30, 15, 0, -5}}, {-10.0, QList<double>{50, 35, 10, 5}}}) {
        MiscLedger ledger(1);
        for (int i = 0; i < 6; ++i) {
            MiscLedgerRow row;
            row.number = i;
            row.dueSum = i < 2 ? 99.0 : sums[i - 2];
            ledger.rows().append(row);
        }
        ledger.subtractPayment(amount, 2);
        EXPECT_EQ(ledger.rows()[1].dueSum, 99.0);
        for (int i = 0; i < 4; ++i)
            EXPECT_MONEY(*ledger.rows()[i + 2].dueSum, expected[i]);
    }
}

// Written sums are rounded to the cent with an exact half cent away from
// zero, below zero as above.
TEST(MiscLedgerSums, AHalfCentIsRoundedAwayFromZero)
{
    for (const auto& [dueSum, amount, expected] :
         {std::tuple{0.30, 2.645, -2.35}, {2.99, 0.645, 2.35}, {1.00, 1.005, -0.01}}) {
        MiscLedger ledger(1);
        MiscLedgerRow row;
        row.number = 0;
        row.dueSum = dueSum;
        ledger.rows().append(row);
        ledger.subtractPayment(amount, 0);
        EXPECT_EQ(QString::number(*ledger.rows()[0].dueSum, 'f', 2),
                  QString::number(expected, 'f', 2))
            << dueSum << " - " << amount;
    }
}

TEST(MiscLedgerSums, RecalcMiscTotalSkipsZeroTotalsOnlyForNegativeAmounts)
{
    for (const double amount : {-20.0, 20.0}) {
        MiscLedger ledger(1);
        const QList<double> totals{50, 60, 0, 70, 0};
        for (int i = 0; i < 5; ++i) {
            MiscLedgerRow row;
            row.number = i + 2;
            row.total = totals[i];
            ledger.rows().append(row);
        }
        ledger.recalcMiscTotal(amount, 3);
        EXPECT_EQ(*ledger.rows()[1].total, 60);
        EXPECT_EQ(*ledger.rows()[2].total, amount < 0 ? 0 : 20);
        EXPECT_EQ(*ledger.rows()[3].total, 70 + amount);
        EXPECT_EQ(*ledger.rows()[4].total, amount < 0 ? 0 : 20);
    }
}

TEST_F(MiscLedgerTest, AnOpenCopyOfARowIsInsertedAfterIt)
{
    for (int i = 0; i <= 6; ++i)
        addRow(charge(i, i, 23, 10, day(5, i + 1), 10.0 * (i + 1), 10.0 * (i + 1)));
    qevClsMiscTable table;
    table.setStocknum(kStock);
    table.AddNewPaymentToMisc(12.5, 4);
    const auto all = rows();
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all[5].id, 4);
    EXPECT_EQ(all[5].dateDue, day(5, 5));
    EXPECT_MONEY(*all[5].duePayment, 12.5);
    EXPECT_MONEY(*all[5].dueSum, 50);
    EXPECT_MONEY(*all[5].total, 50);
    EXPECT_FALSE(all[5].amount);
    EXPECT_EQ(all[6].id, 5);
    EXPECT_EQ(all[6].number, 6);
    EXPECT_EQ(all[7].id, 6);
    table.subtractPayment(5, 6);
    EXPECT_MONEY(*row(6)->dueSum, 55);
    EXPECT_MONEY(*row(5)->dueSum, 50);
}

TEST(qevClsMiscTable, CopyTakesTheAmountsDatesAndStockNumber)
{
    qevClsMiscTable source;
    source.setStocknum(42);
    source.setCashDealPayment(500);
    source.setCashDealPaymentDueDate(QDate(2024, 7, 15));
    source.deferredCharges().setAmount(qevClsDeferredCharges::TitleFeeCode, 33);
    source.deferredCharges().setDeferredDate(QDate(2024, 6, 10));
    source.setLoadmisc(true);
    qevClsMiscTable copy;
    QSignalSpy changes(&copy, &qevClsMiscTable::Change);
    copy.copy(source);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(copy.stocknum(), 42);
    EXPECT_EQ(copy.cashDealPayment(), 500);
    EXPECT_EQ(copy.cashDealPaymentDueDate(), QDate(2024, 7, 15));
    EXPECT_EQ(copy.deferredCharges().TitleFee(), 33);
    EXPECT_EQ(copy.deferredCharges().DeferredDate(), QDate(2024, 6, 10));
    EXPECT_FALSE(copy.loadmisc());
    copy.setCashDealPayment(500);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(MiscPostingTest, ARefusedInvoiceLeavesTheLedgerAndTheInvoiceAsTheyWere)
{
    post(invoiceOf(75, 23, day(5, 1)));
    const auto before = rows();
    const auto invoice = invoiceOf(20, 23, day(4, 1));
    invoice->invoiceLineList()->item(1)->account()->id = 999; // no such account
    invoice->tDate = EmptyDates::noDate();
    qevClsErrorMsgs errors;
    EXPECT_FALSE(table.postChargeToMisc(*invoice, errors));
    EXPECT_EQ(messages(errors),
              QStringList{u"Invoice line 1 names an account that does not exist (id 999)."_s});
    const auto after = rows();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].id, before[0].id);
    EXPECT_EQ(after[0].dueSum, before[0].dueSum);
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 1);
    EXPECT_EQ(invoice->id, -1);
    EXPECT_EQ(invoice->miscID, -1);
    EXPECT_EQ(invoice->tDate, EmptyDates::noDate());
    EXPECT_EQ(invoice->dueDate, day(4, 1));
}

TEST_F(MiscPostingTest, AStoredInvoicePostedAgainKeepsItsIdAndQuickBooksId)
{
    const auto invoice = invoiceOf(75, 23, day(5, 1));
    post(invoice);
    const qint32 id = invoice->id;
    db->connect()->execute(u"UPDATE tblMiscInvoices SET qbid = ? WHERE id = ?"_s, {u"QB-1"_s, id});
    post(invoice);
    EXPECT_EQ(invoice->id, id);
    EXPECT_EQ(invoice->miscID, 1);
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 1);
    EXPECT_EQ(count(u"tblMiscInvoices"_s, u"id = ? AND miscID = 1 AND qbid = 'QB-1'"_s, {id}), 1);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s), 1);
}

// The row steps report to no list: a database that fails them raises its
// failure to the caller.
TEST_F(MiscLedgerTest, ARowStepTheDatabaseFailsRaisesTheFailure)
{
    addRow(charge(0, 0, 23, 10, day(5, 1), 10, 10));
    qevClsMiscTable table;
    table.setStocknum(kStock);
    db->connect()->execute(u"DROP TABLE tblcustacctsmisc"_s);
    EXPECT_THROW(table.subtractPayment(5, 0), DbException);
    EXPECT_THROW(table.AddNewPaymentToMisc(5, 0), DbException);
}
