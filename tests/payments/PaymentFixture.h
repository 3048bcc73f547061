#pragma once

#include "deal/DealFixture.h"

#include <QDate>
#include <QStringList>
#include <memory>

class DbConnection;
class qevClsPaymentGroup;

// Sold deals to take payments on, payment groups as the desk builds them,
// and the checks every payment scenario ends with.
class PaymentTest : public DealTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A note deal (5000.00 financed, 300.00 a month) sold today on a new
    // car; its stock number.
    qint32 soldNote(const QString& vin);
    // A group of the pay type paid by one way paid per amount (one line
    // each, as the payment window enters them), dated today.
    static std::unique_ptr<qevClsPaymentGroup>
    groupOf(qint32 payType, const QList<std::pair<qint32, double>>& paid);
    // Posts the group on the stock number as employee 1; the result.
    bool post(qevClsPaymentGroup& group, qint32 stock, qevClsErrorMsgs& errors) const;
    // Every stored group complete (payments, lines on stored invoices, the
    // break-down of an account payment) and the books balanced; what is
    // wrong, empty when nothing is.
    QStringList bookProblems() const;
    qint32 statusOf(qint32 stock) const;
    // The stored rows of the account of the stock number and the journal
    // entries after the id (only this account is posted on since), each as
    // its columns; the payment groups removed are left out.
    QStringList accountRows(qint32 stock, qint32 journalAfter = 0) const;
    // The rows without the note's late counter: taking a payment back leaves
    // the counter where the payment moved it, so it is compared on its own.
    static QStringList withoutLateCounter(const QStringList& rows);
    // The note's late counter (0 without a counter row).
    qint32 lateCounter(qint32 stock) const;
    // The rows only one of the two lists holds, marked - and +.
    static QStringList changedRows(const QStringList& before, const QStringList& after);
    // The account's rows before a payment as taking the payment back leaves
    // them, given its rows right after the payment: a misc charge the
    // payment took up (open before it, dated by it) keeps that payment date
    // and a due sum of 0, and the open row the payment opened for it stays
    // right after it, owing what the charge row owed with the running sums
    // it had; the misc rows after it move up one Number.
    static QStringList takenBack(const QStringList& before, const QStringList& paid);
    QVariant buyerLock(qint32 stock) const;
    // One connection of the test's own for its checks, opened on first use
    // and kept until the test ends: a check after every step of a long run
    // would otherwise open (and sign in) a session for every statement.
    const std::shared_ptr<DbConnection>& checks() const;

private:
    mutable std::shared_ptr<DbConnection> m_checks;
};
