#pragma once

#include "deal/NotePaymentFigures.h"

#include <QDate>

class NoteRows;
struct NoteRow;
class qevClsAccountTable;
class qevClsErrorMsgs;

// Applies the note part of one received payment to the installment rows by
// simple interest on actual days: itemized principal first, then interest,
// then car principal with its sales tax; a payment larger than the current
// installment flows on to the next ones, a smaller one leaves an extra row
// for the rest. One posting is one unit of work.
class NotePaymentPosting {
public:
    NotePaymentPosting(qevClsAccountTable& note, bool specialCredit);

    // With moveLateCounter false the late counter is left where it is (the
    // worker of a payment; the entry moves it).
    bool post(double noteAmount, QDate& paymentDate, double deferredFeesPaid,
              double otherDeferredPaid, NotePaymentFigures& figures, qevClsErrorMsgs& errors,
              bool moveLateCounter = true);

private:
    bool refused(double noteAmount, const QDate& paymentDate, const NoteRows& notes, double payoff,
                 qevClsErrorMsgs& errors) const;
    // One application to the first unpaid row; returns the excess that the
    // row could not take, or -1 when the row can take nothing at all.
    double applyOnce(NoteRows& notes, double amount, const QDate& paymentDate,
                     NotePaymentFigures& figures);
    // The tax a payoff pays and the ratio of it to the car principal left.
    void startClosing(const NoteRows& notes);
    // The last application of a payment that pays the note off: the row
    // takes all the principal and the tax still owed (none by special
    // credit), the rest of the money is the interest, and the note is left
    // with nothing. Split in the ratio of the tax rate, the cents of the
    // payoff would leave a remainder on the rows or pay them past zero.
    // Returns the itemized principal the row paid.
    double close(NoteRow& row, const NoteRow& last, double applied, double itemizedLeft,
                 double taxOwed) const;
    void splitDeferred(double deferredPaid, NotePaymentFigures& figures) const;
    double room(const NoteRows& notes, int current) const;

    qevClsAccountTable& m_note;
    bool m_specialCredit;
    // The payment is the payoff at its date: its last application closes
    // the note.
    bool m_closes = false;
    double m_closingTaxLeft = 0;
    double m_closingRatio = 0;
    double m_itemizedStart = 0;
    double m_taxRate = 0;
};
