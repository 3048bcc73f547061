#pragma once

#include "SoldNoteFixture.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <random>

// Runs of payments, misc charges and last-payment removals on sold notes,
// with the checks that follow every step: no row below zero, no invoice
// paid beyond its total, the books balanced, and a payment taken back
// leaving the account as it was before it (the late fee it booked, the
// misc charges it took up and the late counter as the payment left it
// aside).
class PaymentRemovalTest : public SoldNoteTest {
protected:
    // Rows of the table that meet the condition, read on the checks'
    // connection.
    qint64 rowsWhere(const QString& table, const QString& condition,
                     const QVariantList& values) const;
    // What is wrong with the account's rows: a note or misc row below zero.
    QStringList rowsBelowZero(qint32 stock) const;
    // Books the late fee a payment on the date would book, so that the
    // rows before the payment hold it (a removal keeps it); whether one was.
    bool bookLateFee(qint32 stock, const QDate& date) const;
    // The account's rows as accountRows gives them, the note's empty money
    // columns read as 0 and the misc ledger's money in cents.
    QStringList rowsOf(qint32 stock, qint32 journalAfter) const;
    // The rows without the journal entries of those ids and their lines
    // (entries other notes' work wrote meanwhile).
    static QStringList withoutJournals(const QStringList& rows, const QSet<qint32>& ids);
    qint32 lastJournalId() const;
    // The day of the account's last payment, the note's paid installment
    // rows and the misc charges paid alike (the sale's row 0 when none is
    // paid yet): a payment may not be dated before it.
    QDate lastAccountPayment(qint32 stock) const;
    // The invoices of the stock number paid beyond their totals by the
    // payment groups not removed.
    QStringList overpaidInvoices(qint32 stock) const;
    // Invoice ids that the lines of removed groups name and no invoice holds
    // (the rows the removals deleted) are added to the set; an invoice
    // stored since under one of those ids is reported: the removed
    // payment's lines would claim it.
    QStringList invoicesClaimedByRemovedLines(QSet<qint32>& deleted) const;
    // Debits and credits of the journal and of the ledger, each when it
    // does not sum to 0.
    QStringList unbalancedBooks() const;

    // A posted payment and the account's rows just before and just after
    // it; a charge written after it makes the rows no longer comparable.
    struct Taken {
        QStringList before;
        QStringList paid;
        bool comparable = true;
    };

    // One short random case: a small note sold, then a few payments, misc
    // charges and last-payment removals. Each step is added to the context,
    // so a failure prints the seed and every step to replay it.
    void runCase(quint32 seed, int index);
    // What the long sequences did, for the line a long run prints.
    struct Tally {
        int steps = 0;
        int payments = 0;
        int refused = 0;
        int charges = 0;
        int removals = 0;
        int removalsCompared = 0;
    };
    // One long random sequence of the seed on a few notes (see its test).
    void runLongSequence(quint32 seed, int steps, Tally& tally);

    // A note sold on random terms drawn from the generator; its terms as
    // text for the failing case's context.
    static Terms randomTerms(std::mt19937& random, const QDate& soldFrom, int soldWithin,
                             double financedTo, int countTo);
    static QString termsText(const Terms& terms);
};
