#include "PaymentRemovalFixture.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/ReportCells.h"
#include "support/TestDatabase.h"

#include <random>

using namespace Qt::Literals::StringLiterals;

// View Account shows a note payment day's sales tax as the sum of its rows'
// own tax parts; the tax invoice each payment writes bills the cents the
// payment took off the rows' running tax, so the two never part by more
// than the rounding of one cent.

namespace {

class NotePaymentTaxTest : public PaymentRemovalTest {
protected:
    // The sales tax billed on the stock number's tax invoices so far.
    double taxBilled(qint32 stock) const
    {
        return value(u"SELECT COALESCE(SUM(l.amount), 0) FROM tblMiscInvoiceLines l JOIN "
                     u"tblMiscInvoices i ON i.id = l.invoiceID JOIN tblAccounts a ON a.id = "
                     u"l.fromAccount WHERE a.bucketid = 2 AND i.stockNum = ?"_s,
                     {stock})
            .toDouble();
    }

    // The Sales Tax cell of the statement's payment row of the date, as a
    // number (an empty cell is 0); -1 when no note payment row has the date.
    static double statementTax(qint32 stock, const QDate& date)
    {
        QXVclsAccountExplanation explanation;
        explanation.StockNumber = stock;
        explanation.ViewDate = date.addYears(5);
        explanation.CalculateAll();
        for (const QStringList& row : explanation.rows())
            if (row.value(0) == ValueText::fromDate(date) && row.value(3) == u" Payment"_s &&
                !(row.value(7).isEmpty() && row.value(8).isEmpty() && row.value(9).isEmpty()))
                return QString(row.value(8)).remove(u',').toDouble();
        return -1;
    }

    // The tax parts of the note rows paid on the date.
    double rowsTaxOn(qint32 stock, const QDate& date) const
    {
        return value(u"SELECT COALESCE(SUM(\"tax pmt\"), 0) FROM tblcustaccts WHERE stocknum = ? "
                     u"AND Number > 0 AND \"actual pmt date\" = ?"_s,
                     {stock, date})
            .toDouble();
    }

    void runCase(quint32 seed, int index)
    {
        std::mt19937 random(seed);
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const auto uniform = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        Terms terms = randomTerms(random, QDate(2025, 1, 6), 300, 9000, 36);
        terms.taxRate = 0.07;
        terms.payment = fuvModMath::roundTo(terms.paymentPT / 1.07, 2);
        const qint32 stock =
            sellNote(u"1FTFW1ET5DT%1"_s.arg(QString::number(index).rightJustified(6, u'0')), terms);
        QString context = u"seed %1: "_s.arg(seed) + termsText(terms);
        QDate date = terms.sold;
        const int payments = between(1, 4);
        for (int p = 0; p < payments && !HasFailure(); ++p) {
            date = date.addDays(between(p == 0 ? 0 : 1, 40));
            const double amount = between(0, 1) == 0
                                      ? terms.paymentPT
                                      : fuvModMath::roundTo(uniform(1, 2.5 * terms.paymentPT), 2);
            context += u"; pay %1 on %2"_s.arg(amount, 0, 'f', 2).arg(date.toString(Qt::ISODate));
            const double before = taxBilled(stock);
            qevClsErrorMsgs errors;
            ASSERT_TRUE(payOn(stock, date, amount, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
            const double billed = fuvModMath::roundTo(taxBilled(stock) - before, 2);
            // A payment after the note is paid off takes no note row.
            const double shown = std::max(statementTax(stock, date), 0.0);
            const double rowsTax = rowsTaxOn(stock, date);
            EXPECT_EQ(ReportCells::standard(shown), ReportCells::standard(rowsTax))
                << context.toStdString() << ": rows " << rowsTax << ", View Account " << shown;
            EXPECT_NEAR(billed, shown, 0.0101)
                << context.toStdString() << ": billed " << billed << ", View Account " << shown;
        }
    }
};

} // namespace

// Random taxed notes paid one to four times. DXM_TAX_SEED runs that case
// alone.
TEST_F(NotePaymentTaxTest, EachPaymentsTaxIsBilledAsTheAccountShowsIt)
{
    const int cases = TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 40 : 250;
    const int only = qEnvironmentVariableIntValue("DXM_TAX_SEED");
    constexpr int firstSeed = 95000;
    const int from = only > 0 ? only - firstSeed : 0;
    const int to = only > 0 ? from + 1 : cases;
    for (int c = from; c < to && !HasFailure(); ++c)
        runCase(quint32(firstSeed + c), c);
}
