#pragma once

#include <QDate>

class qevClsAccountTable;
class qevClsErrorMsgs;
class NoteRows;
struct NoteRow;

// What it takes to pay a note off at a date, and taking the last payment
// off the installment table again.
class NotePayoff {
public:
    // The interest accrued since the reference row's payment up to the date:
    // simple interest on its principal plus tax by actual days over 365
    // (negative for a date before that payment), and never more than the
    // finance charge still unpaid less the interest already carried.
    static double accruedInterest(const NoteRow& reference, double aprPT, const QDate& date);

    static double payoff(const qevClsAccountTable& note, QDate& payoffDate, bool fullAmount,
                         bool specialCredit);
    // The same from rows already read.
    static double payoff(const qevClsAccountTable& note, const NoteRows& notes, QDate& payoffDate,
                         bool fullAmount, bool specialCredit);

    // True when a paid row's balances leave the note nothing to collect: no
    // more than a cent of principal and a cent of tax. A payoff adds its
    // parts each in cents while the rows split the money unrounded, so the
    // payment that closes a note can leave up to a cent or so on either
    // column, and principal and tax need not reach it on the same row.
    static bool leavesNothing(double principal, double totalTax);

    // On a note the books show paid off, the last row paid keeps no
    // remainder below a cent of principal or tax: the rounding of the
    // payments' splits is all that can be left there.
    static void clearRemainder(const qevClsAccountTable& note);

    // Clears the rows of the last payment when the amount matches them and
    // takes the late counter back with them, in one unit of work.
    static bool undo(qevClsAccountTable& note, double amount, qevClsErrorMsgs& errors);
};
