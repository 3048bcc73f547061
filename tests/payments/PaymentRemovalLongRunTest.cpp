#include "PaymentRemovalFixture.h"
#include "common/fuvModMath.h"
#include "support/TestDatabase.h"

#include <QHash>
#include <algorithm>
#include <iostream>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// The long sequences of the suite run in blocks, so that the test
// program's shards share them.
constexpr int kBlocks = 4;
constexpr quint32 kFirstSeed = 92000;

// Sequences and steps of a run: the suite's own share unless
// DXM_REMOVAL_SEQUENCES and DXM_REMOVAL_STEPS ask for a longer run
// (DXM_REMOVAL_LONG_SEED runs that sequence alone, to look at a failure).
struct LongRun {
    int sequences = 0;
    int steps = 0;
    quint32 only = 0;
    bool asked = false;
};

LongRun longRun()
{
    LongRun run;
    // The suite's share stays within a minute on each engine; the server
    // answers each statement over a socket, so it takes fewer steps.
    const bool server = TestDatabase::engineUnderTest() == SqlEngine::Postgres;
    run.sequences = server ? 4 : 16;
    run.steps = server ? 120 : 200;
    if (const int asked = qEnvironmentVariableIntValue("DXM_REMOVAL_SEQUENCES"); asked > 0)
        run.sequences = asked;
    if (const int asked = qEnvironmentVariableIntValue("DXM_REMOVAL_STEPS"); asked > 0)
        run.steps = asked;
    run.only = quint32(qEnvironmentVariableIntValue("DXM_REMOVAL_LONG_SEED"));
    run.asked = qEnvironmentVariableIsSet("DXM_REMOVAL_SEQUENCES") ||
                qEnvironmentVariableIsSet("DXM_REMOVAL_STEPS") || run.only > 0;
    return run;
}

} // namespace

void PaymentRemovalTest::runLongSequence(quint32 seed, int steps, Tally& tally)
{
    std::mt19937 random(seed);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const QDate today = QDate::currentDate();
    struct Note {
        qint32 stock = -1;
        Terms terms;
        QList<Taken> taken;
    };
    QList<Note> notes(between(2, 4));
    QString context = u"seed %1 (today %2)"_s.arg(seed).arg(today.toString(Qt::ISODate));
    for (qsizetype n = 0; n < notes.size(); ++n) {
        Note& note = notes[n];
        note.terms = randomTerms(random, today.addDays(-450), 200, 6000, 24);
        note.stock = sellNote(
            u"1FTFW1ET5D%1%2"_s.arg(seed % 100000, 5, 10, QChar(u'0')).arg(n, 2, 10, QChar(u'0')),
            note.terms);
        context += u"\nnote %1 (stock %2): "_s.arg(n).arg(note.stock) + termsText(note.terms);
    }
    const qint32 journalBase = lastJournalId();
    // The journal entries each step wrote, by the note it worked on: a
    // payment taken back is compared without the other notes' entries.
    QHash<qint32, qsizetype> journalOwner;
    QSet<qint32> deletedInvoices;
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const qsizetype n = between(0, int(notes.size()) - 1);
        Note& note = notes[n];
        const int kind = between(0, 99);
        ++tally.steps;
        // A removal can free the highest ids, which the next entry takes
        // again: each step asks where its own entries start.
        const qint32 journalsBefore = lastJournalId();
        context += u"\n%1 note %2: "_s.arg(step).arg(n);
        qevClsErrorMsgs errors;
        if (kind < 77) {
            const QDate last = std::max(lastAccountPayment(note.stock), note.terms.sold);
            const QDate date = std::min(today, last.addDays(between(0, 20)));
            const double amount =
                between(0, 1) == 0 ? 200.0 : fuvModMath::roundTo(uniform(0.01, 650), 2);
            context += u"pay %1 on %2"_s.arg(amount, 0, 'f', 2).arg(date.toString(Qt::ISODate));
            // The late fee the payment books is booked first: a removal
            // keeps it aside, and the payments before it no longer compare.
            if (bookLateFee(note.stock, date))
                for (Taken& t : note.taken)
                    t.comparable = false;
            const QStringList before = rowsOf(note.stock, journalBase);
            if (payOn(note.stock, date, amount, errors)) {
                note.taken.append({before, rowsOf(note.stock, journalBase), true});
                ++tally.payments;
            } else {
                context += u" (refused: %1)"_s.arg(errors.Display());
                ++tally.refused;
            }
        } else if (kind < 92) {
            if (note.taken.isEmpty()) {
                context += u"nothing to take back"_s;
                continue;
            }
            context += u"remove the last payment"_s;
            const qint32 counter = lateCounter(note.stock);
            ASSERT_TRUE(removeLast(note.stock, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
            ++tally.removals;
            EXPECT_EQ(lateCounter(note.stock), counter) << context.toStdString();
            const Taken taken = note.taken.takeLast();
            // The charges it took up stay taken up when the earlier
            // payments are taken back.
            for (Taken& t : note.taken)
                t.before = takenBack(t.before, taken.paid);
            if (taken.comparable) {
                ++tally.removalsCompared;
                QSet<qint32> others;
                for (auto owner = journalOwner.cbegin(); owner != journalOwner.cend(); ++owner)
                    if (owner.value() != n)
                        others.insert(owner.key());
                const QStringList changed = changedRows(
                    withoutLateCounter(
                        withoutJournals(takenBack(taken.before, taken.paid), others)),
                    withoutLateCounter(withoutJournals(rowsOf(note.stock, journalBase), others)));
                EXPECT_TRUE(changed.isEmpty()) << context.toStdString() << "\n"
                                               << changed.join(u'\n').toStdString();
            }
        } else {
            const QDate due =
                std::max(lastAccountPayment(note.stock), note.terms.sold).addDays(between(0, 60));
            const double amount = fuvModMath::roundTo(uniform(5, 80), 2);
            context += u"charge %1 due %2"_s.arg(amount, 0, 'f', 2).arg(due.toString(Qt::ISODate));
            if (chargeOn(note.stock, due, amount, errors)) {
                ++tally.charges;
                for (Taken& t : note.taken)
                    t.comparable = false;
            } else {
                context += u" (refused: %1)"_s.arg(errors.Display());
            }
        }
        const qint32 journalsAfter = lastJournalId();
        for (qint32 id = journalsBefore + 1; id <= journalsAfter; ++id)
            journalOwner.insert(id, n);
        QStringList problems = rowsBelowZero(note.stock) + overpaidInvoices(note.stock) +
                               unbalancedBooks() + invoicesClaimedByRemovedLines(deletedInvoices);
        if (step == steps - 1)
            problems += bookProblems();
        EXPECT_TRUE(problems.isEmpty()) << context.toStdString() << "\n"
                                        << problems.join(u'\n').toStdString();
    }
}

class PaymentRemovalLongRunTest : public PaymentRemovalTest,
                                  public ::testing::WithParamInterface<int> {};

// Long sequences on a few notes, as the desk works for hours: 77 % desk
// payments (half of them exactly 200.00, the rest 0.01-650.00) dated from the
// note's latest payment up to 20 days on and never after today, so often
// before a later group that paid only charges or an over-payment; 15 %
// taking the last payment back; 8 % misc charges of 5-80. After every step
// no row is below zero, no invoice is paid beyond its total and debits equal
// credits; a payment taken back leaves its account as it was before it (the
// late fee it booked and the misc charges it took up aside).
TEST_P(PaymentRemovalLongRunTest, LongSequencesOfPaymentsChargesAndRemovalsKeepTheBooks)
{
    const LongRun run = longRun();
    Tally tally;
    int sequences = 0;
    if (run.only > 0) {
        if (GetParam() == 0) {
            runLongSequence(run.only, run.steps, tally);
            ++sequences;
        }
    } else {
        for (int c = GetParam(); c < run.sequences && !HasFailure(); c += kBlocks) {
            runLongSequence(kFirstSeed + quint32(c), run.steps, tally);
            ++sequences;
        }
    }
    // A run longer than the suite's says what it did.
    if (run.asked)
        std::cout << "block " << GetParam() << ": " << sequences << " sequences, " << tally.steps
                  << " steps: " << tally.payments << " payments posted, " << tally.refused
                  << " refused, " << tally.charges << " charges, " << tally.removals
                  << " removals (" << tally.removalsCompared
                  << " compared with the rows before the payment)" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Blocks, PaymentRemovalLongRunTest, ::testing::Range(0, kBlocks));
