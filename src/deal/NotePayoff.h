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

    // What closes the note at the date: the principal, the financed tax still
    // owed (none by special credit), the interest carried and the interest
    // accrued, added up exactly and the sum taken to the cent. A part on its
    // own in cents would let the sum fall a cent off what the rows hold, and
    // the quote paid would leave the note open or paid past its end.
    static double payoff(const qevClsAccountTable& note, QDate& payoffDate, bool fullAmount,
                         bool specialCredit);
    // The same from rows already read.
    static double payoff(const qevClsAccountTable& note, const NoteRows& notes, QDate& payoffDate,
                         bool fullAmount, bool specialCredit);

    // The financed tax the note still owes after the last paid row: its
    // Total Tax less the tax on the car principal already paid beyond the
    // tax those payments paid (a special credit pays principal without tax,
    // and the tax on it is not owed), never below 0. The payment that paid
    // the note off took the tax with the principal: a row with no principal
    // left owes only what its tax column still shows.
    static double taxOwed(const qevClsAccountTable& note, const NoteRows& notes);

    // True when a paid row's balances leave the note nothing to collect:
    // under half a cent of principal and of tax.
    static bool leavesNothing(double principal, double totalTax);

    // Clears the rows of the last payment when the amount matches them and
    // takes the late counter back with them, in one unit of work.
    static bool undo(qevClsAccountTable& note, double amount, qevClsErrorMsgs& errors);
};
