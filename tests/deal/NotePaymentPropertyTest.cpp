#include "NoteFixture.h"
#include "common/fuvModMath.h"

#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// Money paid on the note's rows must be fully accounted for, and no balance
// may go below zero, whatever the note and however the customer pays. The
// payoff's parts are each rounded to the cent and split like any payment, so
// paying it may take the principal up to a cent past zero.
void propertyCheckRows(const QList<NoteRow>& rows, const QString& context, double slack = 0)
{
    double received = 0;
    double parts = 0;
    for (const NoteRow& r : rows) {
        if (r.number <= 0 || !r.paid())
            continue;
        received += r.pmtAmt;
        parts += r.princPmt + r.intPmt + r.taxPmt;
        EXPECT_GE(fuvModMath::roundTo(r.principal, 2), -slack) << context.toStdString();
        EXPECT_GE(fuvModMath::roundTo(r.totalTax, 2), 0.0) << context.toStdString();
        EXPECT_GE(fuvModMath::roundTo(r.princPmt, 2), 0.0) << context.toStdString();
        EXPECT_GE(fuvModMath::roundTo(r.intPmt, 2), 0.0) << context.toStdString();
        EXPECT_GE(fuvModMath::roundTo(r.taxPmt, 2), 0.0) << context.toStdString();
    }
    EXPECT_EQ(fuvModMath::roundTo(parts, 2), fuvModMath::roundTo(received, 2))
        << context.toStdString();
}

} // namespace

TEST_F(NoteTest, RandomNotesAndPaymentStreamsAccountForEveryCent)
{
    std::mt19937 random(20240517);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto chance = [&](double p) {
        return uniform(0, 1) < p;
    };
    const qint16 frequencies[] = {12, 24, 26, 52};
    int paidOff = 0;

    for (int noteIndex = 0; noteIndex < 12; ++noteIndex) {
        NoteTerms terms;
        terms.stock = 500 + noteIndex;
        terms.perYear = frequencies[noteIndex % 4];
        terms.count = qint16(std::uniform_int_distribution<int>(6, 36)(random));
        terms.aprPT = uniform(0.05, 0.29);
        const double taxRate = chance(0.7) ? 0.07 : 0.0;
        const double price = fuvModMath::roundTo(uniform(1500, 12000), 2);
        // Itemized principal is financed with the car and carries no tax.
        const double itemized = chance(0.3) ? fuvModMath::roundTo(uniform(50, 600), 2) : 0.0;
        terms.amountFinanced = fuvModMath::roundTo(price * (1 + taxRate) + itemized, 2);
        terms.salesTax = fuvModMath::roundTo(price * taxRate, 2);
        const double i = terms.aprPT / terms.perYear;
        terms.paymentPT =
            fuvModMath::roundTo(terms.amountFinanced * i / (1 - std::pow(1 + i, -terms.count)), 2);
        terms.payment =
            taxRate > 0 ? fuvModMath::roundTo(terms.paymentPT / (1 + taxRate), 2) : terms.paymentPT;
        terms.contractDate = QDate(2023, 3, 1).addDays(noteIndex * 11);
        terms.firstPayment = terms.contractDate.addMonths(1);
        if (terms.perYear == 24)
            terms.firstPayment = terms.contractDate.addDays(15);
        figures->taxRate = taxRate;
        figures->itemizedStart = itemized;
        auto note = addNote(terms);

        QDate date = terms.contractDate;
        double moneyIn = 0;
        NotePaymentFigures total;
        for (int step = 0; step < 80; ++step) {
            date = date.addDays(std::uniform_int_distribution<int>(0, 45)(random));
            QDate payoffDate = date;
            const bool special = chance(0.1);
            const double payoff =
                fuvModMath::roundTo(note->calculatePayoff(payoffDate, false, special), 2);
            if (payoff <= 0.005)
                break;
            double amount = fuvModMath::roundTo(uniform(1, 2.5 * terms.paymentPT), 2);
            if (amount > payoff || chance(0.05))
                amount = payoff;
            QDate paid = date;
            qevClsErrorMsgs errors;
            NotePaymentFigures figuresOfPayment;
            const bool accepted = note->makePayment(
                amount, paid, 0, 0, figuresOfPayment.carPrincipalPaid,
                figuresOfPayment.itemizedPrincipalPaid, figuresOfPayment.interestPaid,
                figuresOfPayment.taxPaid, special, figuresOfPayment.deferredTax, errors);
            const QString context =
                u"note %1 step %2 amount %3 payoff %4: "_s.arg(noteIndex).arg(step).arg(amount).arg(
                    payoff) +
                errors.Display();
            ASSERT_TRUE(accepted) << context.toStdString();
            moneyIn += amount;
            EXPECT_EQ(fuvModMath::roundTo(figuresOfPayment.carPrincipalPaid +
                                              figuresOfPayment.itemizedPrincipalPaid +
                                              figuresOfPayment.interestPaid +
                                              figuresOfPayment.taxPaid,
                                          2),
                      fuvModMath::roundTo(amount, 2))
                << context.toStdString();
            total.taxPaid += figuresOfPayment.taxPaid;
            propertyCheckRows(rows(terms.stock), context, amount == payoff ? 0.01 : 0.0);
            if (amount == payoff) {
                // Paid off: at most a cent of the principal is left, and
                // nothing more is owed.
                const QList<NoteRow> all = rows(terms.stock);
                const NoteRow* last = nullptr;
                for (const NoteRow& r : all)
                    if (r.paid())
                        last = &r;
                ASSERT_TRUE(last);
                EXPECT_LE(std::abs(fuvModMath::roundTo(last->principal, 2)), 0.01)
                    << context.toStdString();
                QDate after = date;
                EXPECT_LE(std::abs(note->calculatePayoff(after, false, special)), 0.02)
                    << context.toStdString();
                ++paidOff;
                break;
            }
        }
        double received = 0;
        for (const NoteRow& r : rows(terms.stock))
            if (r.number > 0)
                received += r.pmtAmt;
        EXPECT_EQ(fuvModMath::roundTo(received, 2), fuvModMath::roundTo(moneyIn, 2));
    }
    // The streams must reach the payoff often enough to test it.
    EXPECT_GE(paidOff, 6);
}
