#pragma once

#include <QDate>
#include <QString>

class qevClsErrorMsgs;

// The checks of a payment entered on the Receive Payment window, before it
// is confirmed: every problem is named, none stops the others. It works on
// the figures the window reads from its lines and boxes.
class PaymentEntryCheck {
public:
    enum class Kind { Note, Deposit, Other, Down, Retail, Wholesale, Repair };

    struct Entry {
        Kind kind = Kind::Note;
        double linesTotal = 0; // the sum of the way-paid lines
        bool hasLines = false;
        double firstPaymentTotal = 0; // the first way paid's total
        double creditTotal = 0;       // credit and special credit
        double smallestTotal = 0;     // smallest non-zero cash, check or money-order total
        double applied = 0;           // the total applied to the account
        double cashChange = 0;
        double checkChange = 0;
        double changeTotal = 0; // the change worked out last
        QDate paymentDate;
        bool wayPaidChosen = false;
        bool discountAccountChosen = false;
        bool changeAccountChosen = false;
        QString customer; // who the payment is from
        QString salesperson;
    };

    // Adds one message per failed check, in the window's order.
    static void check(const Entry& entry, const QDate& today, qevClsErrorMsgs& errmsgs);

    // What Calculate Change found.
    struct Change {
        enum class Outcome { Refused, Worked, NoChangeDue, AlreadyCalculated };
        Outcome outcome = Outcome::NoChangeDue;
        double amount = 0;
        QString message;
    };
    // The change of lines worth linesTotal when applied is kept; refused
    // unless it is below the smallest cash, check or money-order total.
    static Change calculateChange(double linesTotal, double applied, double smallestTotal,
                                  double changeShown);

    // The question asked when the payment is more than pays the account off;
    // empty when it is not.
    static QString overpaymentQuestion(double applied, double payoff);
    // The refusal of an amount that is not the one the opening operation
    // requires; empty when it is the same to the cent.
    static QString requiredAmountMessage(double applied, double required);
    // "Please make down payment for $1234.50" and the like, by opener code.
    static QString instruction(int passTo, double required, const QString& currentCaption);
    // The pay type of the payment group for the kind.
    static int payType(Kind kind);
};
