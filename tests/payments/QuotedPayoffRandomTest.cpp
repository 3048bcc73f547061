#include "PaymentRemovalFixture.h"
#include "common/fuvModMath.h"
#include "deal/qevClsDeal.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

QString money(double amount)
{
    return QString::number(amount, 'f', 2);
}

// One random note's story: how it was sold, what was paid on it and how its
// payoff was paid.
struct NoteStory {
    QString text;
    void add(const QString& step) { text += u"; "_s + step; }
};

} // namespace

// Notes sold the way the contract window sells them (the down payment
// itemized, the note's tax the rate on its car principal), some taking a
// car in trade, paid on in parts, whole installments, several at once and
// late, some with special credits and misc charges, and then paid off with
// the quote of the payoff window on its date: in cash, or all by special
// credit with the special-credit quote. Paid, the quote closes its note
// exactly: paid in full, nothing owed on any view, the quote afterwards
// 0.00, no row below zero and no invoice paid beyond its total; and a cent
// less than the quote does not close it.
class QuotedPayoffRandomTest : public PaymentRemovalTest,
                               public ::testing::WithParamInterface<int> {
protected:
    // Sells and works one random note of the seed; what is wrong after its
    // payoff, empty when nothing is.
    QStringList runNote(quint32 seed, NoteStory& story);

    // What the note's last paid row still holds.
    QStringList leftOnTheNote(qint32 stock) const
    {
        const QVariantList left =
            checks()->readRows(u"SELECT Principal, \"total tax\", \"short int\" FROM "
                               u"tblcustaccts WHERE stocknum = ? AND \"actual pmt date\" IS NOT "
                               u"NULL ORDER BY Number DESC"_s,
                               {stock})
                .value(0);
        if (left.size() < 3)
            return {u"no row paid"_s};
        return {u"left on the rows: principal %1, tax %2, interest carried %3"_s.arg(
            left[0].toDouble(), 0, 'g', 12)
                    .arg(left[1].toDouble(), 0, 'g', 12)
                    .arg(left[2].toDouble(), 0, 'g', 12)};
    }

    void setLateFeesOn(qint32 stock) const
    {
        execute(u"UPDATE tblNote SET Min_Due_Late_Amt = ?, Late_Day_Count = ?, Late_rate = ?, "
                u"Charge_Late_fees = ? WHERE Stock_Number = ?"_s,
                {0.0, 10, 0.05, true, stock});
    }

    // What keeps the note from being closed, on top of openAfterPayoff.
    QStringList closedProblems(qint32 stock, const QDate& date)
    {
        QStringList open = openAfterPayoff(stock, date);
        open += rowsBelowZero(stock);
        open += overpaidInvoices(stock);
        const double after = quote(stock, date);
        if (fuvModMath::roundTo(std::fabs(after), 2) != 0)
            open.append(u"the payoff window quotes %1 after the payoff"_s.arg(money(after)));
        return open;
    }
};

QStringList QuotedPayoffRandomTest::runNote(quint32 seed, NoteStory& story)
{
    std::mt19937 random(seed);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const QDate today = QDate::currentDate();
    Terms terms;
    terms.sold = today.addDays(-between(30, 700));
    terms.taxRate = between(0, 2) > 0 ? 0.07 : 0.0;
    terms.financed = fuvModMath::roundTo(uniform(900, 9000), 2);
    terms.price = fuvModMath::roundTo(terms.financed / (1 + terms.taxRate) + uniform(0, 1500), 2);
    if (between(0, 3) == 0) {
        terms.tradeCredit = fuvModMath::roundTo(uniform(200, 900), 2);
        terms.price = fuvModMath::roundTo(terms.price + terms.tradeCredit, 2);
        if (between(0, 1) == 1)
            terms.tradePayoff = fuvModMath::roundTo(uniform(50, 600), 2);
    }
    terms.count = between(3, 40);
    terms.perYear = QList<int>{12, 24, 26, 52}.at(between(0, 3));
    terms.apr = between(0, 9) == 0 ? 0.0 : fuvModMath::roundTo(uniform(0.01, 0.30), 4);
    const double rate = terms.apr / terms.perYear;
    const double financed = terms.financed + terms.tradePayoff;
    // Without interest the installments are rounded up, so that they pay
    // what is financed.
    terms.paymentPT = rate > 0 ? fuvModMath::roundTo(
                                     financed * rate / (1 - std::pow(1 + rate, -terms.count)), 2)
                               : std::ceil(financed * 100 / terms.count) / 100;
    terms.payment = terms.taxRate > 0
                        ? fuvModMath::roundTo(terms.paymentPT / (1 + terms.taxRate), 2)
                        : terms.paymentPT;
    terms.firstDue = terms.sold.addDays(terms.perYear == 12 ? 30 : between(7, 15));
    terms.financed = financed;
    story.text = u"seed %1: "_s.arg(seed) + termsText(terms);
    if (terms.tradeCredit > 0)
        story.add(u"a car taken in trade at %1, its payoff %2 financed"_s.arg(
            money(terms.tradeCredit), money(terms.tradePayoff)));
    const qint32 stock = sellNote(
        u"1FTFW1ET5DP%1"_s.arg(QString::number(seed % 1000000).rightJustified(6, u'0')), terms);
    if (between(0, 2) == 0) {
        setLateFeesOn(stock);
        story.add(u"late fees charged"_s);
    }
    const bool specialCredits = between(0, 1) == 1;
    qevClsErrorMsgs errors;
    QDate date = terms.sold;
    for (int p = between(0, 6); p > 0; --p) {
        date = std::min(today, date.addDays(between(0, 60)));
        const bool credit = specialCredits && between(0, 2) == 0;
        double amount = 0;
        switch (between(0, 3)) {
        case 0:
            amount = uniform(0.01, terms.paymentPT); // a part: an extra row follows
            break;
        case 1:
            amount = terms.paymentPT;
            break;
        case 2:
            amount = terms.paymentPT * between(2, 3); // several installments
            break;
        default:
            amount = uniform(1, 2.5 * terms.paymentPT);
            break;
        }
        if (credit)
            amount = uniform(1, 300);
        amount = fuvModMath::roundTo(amount, 2);
        if (amount >= quote(stock, date) - 1)
            continue;
        story.add(u"%1 %2 on %3"_s.arg(credit ? u"special credit"_s : u"paid"_s, money(amount),
                                       date.toString(Qt::ISODate)));
        const bool taken = credit ? specialCreditOn(stock, date, amount, errors)
                                  : payOn(stock, date, amount, errors);
        if (!taken)
            return {u"refused: "_s + errors.Display()};
    }
    if (between(0, 3) == 0) {
        const QDate due = std::max(date.addDays(between(-20, 20)), terms.sold);
        const double amount = fuvModMath::roundTo(uniform(5, 400), 2);
        qevClsErrorMsgs refused;
        const bool charged = chargeOn(stock, due, amount, refused);
        story.add(u"misc charge %1 due %2%3"_s.arg(money(amount), due.toString(Qt::ISODate),
                                                   charged ? QString() : u" (refused)"_s));
    }
    date = std::min(today, date.addDays(between(0, 120)));
    // The sale invoice's principal can stand a cent above the rows'
    // principal in cents (the books' sales tax rounds below the note's
    // opening tax); a payoff all by special credit with no interest left
    // pays that cent in its quote (seeds 117016 and 124008).
    const bool allByCredit = specialCredits && between(0, 3) == 0;
    const double quoted = fuvModMath::roundTo(
        allByCredit ? quoteWithSpecialCredit(stock, date) : quote(stock, date), 2);
    story.add(u"payoff on %1 quoted %2%3"_s.arg(date.toString(Qt::ISODate), money(quoted),
                                                allByCredit ? u" with special credit"_s
                                                            : QString()));
    const auto payoff = [&](double amount) {
        return allByCredit ? specialCreditOn(stock, date, amount, errors)
                           : payOn(stock, date, amount, errors);
    };
    if (quoted >= 0.02 && between(0, 3) == 0) {
        // A cent short of the quote leaves the note open: the quote is not a
        // cent above what closes it.
        story.add(u"first a cent short of it"_s);
        if (!payoff(fuvModMath::roundTo(quoted - 0.01, 2)))
            return {u"a cent short of the quote refused: "_s + errors.Display()};
        if (statusOf(stock) == 5)
            return QStringList{u"a cent short of the quote closed the note"_s} +
                   leftOnTheNote(stock);
        if (!removeLast(stock, errors))
            return {u"the payment a cent short could not be taken back: "_s + errors.Display()};
    }
    if (!payoff(quoted))
        return {u"the quote refused: "_s + errors.Display()};
    return closedProblems(stock, date);
}

namespace {

// A thousand notes on SQLite in batches of a test each (so the runs' shards
// share them); the server answers every statement over a socket, so fewer
// there.
constexpr int kNoteBatches = 10;
constexpr quint32 kFirstNoteSeed = 117000;

int notesPerBatch()
{
    return TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 12 : 100;
}

} // namespace

TEST_P(QuotedPayoffRandomTest, EveryQuotePaidOnItsDateClosesItsNote)
{
    // DXM_PAYOFF_SEED runs that note alone (in the first batch), to look at
    // a failure.
    if (const auto only = quint32(qEnvironmentVariableIntValue("DXM_PAYOFF_SEED")); only > 0) {
        if (GetParam() == 0) {
            NoteStory story;
            const QStringList problems = runNote(only, story);
            EXPECT_TRUE(problems.isEmpty())
                << story.text.toStdString() << "\n" << problems.join(u'\n').toStdString();
        }
        return;
    }
    for (int n = 0; n < notesPerBatch(); ++n) {
        NoteStory story;
        const quint32 seed = kFirstNoteSeed + quint32(GetParam()) * 1000 + quint32(n);
        const QStringList problems = runNote(seed, story);
        EXPECT_TRUE(problems.isEmpty())
            << story.text.toStdString() << "\n" << problems.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, QuotedPayoffRandomTest, ::testing::Range(0, kNoteBatches));

// Notes paid off all by special credit with the quote of the payoff window's
// special-credit box. The sale invoice's principal stood a cent above the
// rows' principal in cents (the books' sales tax of the sale rounds below the
// note's opening tax), and a special credit with no interest left to pay
// pays no tax or interest that cent could come out of: the account kept it.
class AllByCreditPayoffTest : public PaymentRemovalTest {
protected:
    struct Paid {
        QDate date;
        double amount;
        bool credit = false;
    };

    qint32 sellAndPay(const Terms& terms, const QList<Paid>& payments)
    {
        const qint32 stock = sellNote(u"1FTFW1ET5DA%1"_s.arg(++m_cars, 6, 10, QChar(u'0')), terms);
        qevClsErrorMsgs errors;
        for (const Paid& paid : payments) {
            const bool taken = paid.credit ? specialCreditOn(stock, paid.date, paid.amount, errors)
                                           : payOn(stock, paid.date, paid.amount, errors);
            EXPECT_TRUE(taken) << errors.Display().toStdString();
        }
        return stock;
    }

    // What keeps the note from being closed by the special credit just paid.
    QStringList closedProblems(qint32 stock, const QDate& date)
    {
        QStringList open = openAfterPayoff(stock, date);
        open += rowsBelowZero(stock);
        open += overpaidInvoices(stock);
        open += unbalancedBooks();
        for (const double after : {quote(stock, date), quoteWithSpecialCredit(stock, date)})
            if (fuvModMath::roundTo(std::fabs(after), 2) != 0)
                open.append(u"the payoff window quotes %1 after the payoff"_s.arg(money(after)));
        return open;
    }

    int m_cars = 0;
};

// A weekly taxed note paid in cash and by special credits, its finance
// charge all paid, and then paid off by special credit months later.
TEST_F(AllByCreditPayoffTest, AWeeklyNoteWithItsFinanceChargePaidClosesByTheCreditQuote)
{
    Terms terms;
    terms.sold = QDate(2025, 3, 15);
    terms.price = 2258.64;
    terms.taxRate = 0.07;
    terms.financed = 1600.40;
    terms.count = 22;
    terms.payment = 70.57;
    terms.paymentPT = 75.51;
    terms.perYear = 52;
    terms.apr = 0.1699;
    terms.firstDue = QDate(2025, 3, 29);
    const qint32 stock = sellAndPay(terms, {{QDate(2025, 3, 21), 151.02},
                                            {QDate(2025, 5, 20), 154.01, true},
                                            {QDate(2025, 6, 22), 34.16, true},
                                            {QDate(2025, 7, 19), 11.72},
                                            {QDate(2025, 8, 16), 150.66}});
    const QDate on(2025, 10, 31);
    const double quoted = quoteWithSpecialCredit(stock, on);
    EXPECT_EQ(money(quoted), u"1075.17"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(specialCreditOn(stock, on, fuvModMath::roundTo(quoted - 0.01, 2), errors))
        << errors.Display().toStdString();
    EXPECT_NE(statusOf(stock), 5);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(specialCreditOn(stock, on, quoted, errors)) << errors.Display().toStdString();
    const QStringList open = closedProblems(stock, on);
    EXPECT_TRUE(open.isEmpty()) << open.join(u'\n').toStdString();
    // Taken back, the payoff leaves the note as it was, also after a payment
    // of the same day, and taken again it closes it again.
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_NE(statusOf(stock), 5);
    ASSERT_TRUE(payOn(stock, on, 20.00, errors)) << errors.Display().toStdString();
    const double after20 = quoteWithSpecialCredit(stock, on);
    ASSERT_TRUE(specialCreditOn(stock, on, after20, errors)) << errors.Display().toStdString();
    EXPECT_EQ(statusOf(stock), 5);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_NE(statusOf(stock), 5);
    EXPECT_EQ(money(quoteWithSpecialCredit(stock, on)), money(after20));
    ASSERT_TRUE(specialCreditOn(stock, on, after20, errors)) << errors.Display().toStdString();
    const QStringList again = closedProblems(stock, on);
    EXPECT_TRUE(again.isEmpty()) << again.join(u'\n').toStdString();
}

// A monthly taxed note without interest, charging late fees, paid once and
// then paid off by special credit; a credit a cent short of the quote, taken
// back first, leaves it open.
TEST_F(AllByCreditPayoffTest, ANoteWithoutInterestClosesByTheCreditQuote)
{
    Terms terms;
    terms.sold = QDate(2026, 3, 21);
    terms.price = 6193.20;
    terms.taxRate = 0.07;
    terms.financed = 5674.80;
    terms.count = 31;
    terms.payment = 171.08;
    terms.paymentPT = 183.06;
    terms.perYear = 12;
    terms.apr = 0;
    terms.firstDue = QDate(2026, 4, 20);
    const qint32 stock = sellAndPay(terms, {});
    execute(u"UPDATE tblNote SET Min_Due_Late_Amt = ?, Late_Day_Count = ?, Late_rate = ?, "
            u"Charge_Late_fees = ? WHERE Stock_Number = ?"_s,
            {0.0, 10, 0.05, true, stock});
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, QDate(2026, 4, 30), 314.57, errors)) << errors.Display().toStdString();
    const QDate on(2026, 6, 7);
    const double quoted = quoteWithSpecialCredit(stock, on);
    EXPECT_EQ(money(quoted), u"5021.17"_s);
    ASSERT_TRUE(specialCreditOn(stock, on, fuvModMath::roundTo(quoted - 0.01, 2), errors))
        << errors.Display().toStdString();
    EXPECT_NE(statusOf(stock), 5);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(specialCreditOn(stock, on, quoted, errors)) << errors.Display().toStdString();
    const QStringList open = closedProblems(stock, on);
    EXPECT_TRUE(open.isEmpty()) << open.join(u'\n').toStdString();
}
