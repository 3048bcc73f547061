#pragma once

// A note payment's principal, sales tax and interest as the books bill them
// and the account's statement shows them: the principal and tax are what the
// payment took off the rows' running Principal and Total Tax, each read in
// cents before and after it, and the interest is the rest of the payment.
// Each payment's own parts rounded on their own would let the books drift
// a cent from the rows, and a payoff that clears the rows would then leave
// the account owing that cent.
class NotePaymentCents {
public:
    // The principal and tax a paid row's running columns leave, in cents.
    struct Left {
        double principal = 0;
        double tax = 0;
        // The tax column itself, unrounded.
        double exactTax = 0;
        // Nothing at all is left: the payment paid the note off.
        bool paidOff = false;
    };
    static Left left(double principal, double totalTax);

    struct Parts {
        double principal = 0;
        double tax = 0;
        double interest = 0;
    };
    // The parts of a payment of the amount that left the rows at after,
    // when they stood at before. A payment that paid the note off paid the
    // tax column less what it did not take of it (the tax on principal a
    // special credit paid is not owed): taxPaid is the rows' own figure.
    static Parts between(const Left& before, const Left& after, double amount, double taxPaid);

    // The sale invoice's principal, in cents, that a payoff of the note's
    // payoff in cents would leave unpaid. The books split the note's opening
    // sales tax in cents and the rows split it exactly, so the invoice's
    // principal can stand up to a cent above the rows' principal in cents; a
    // payoff with no tax or interest that cent can come out of (a special
    // credit, or nothing else left to owe) pays it on top. Anything else the
    // invoice holds besides the note (more than that cent) is not the
    // note's to pay, nor is anything on rows paid past zero: 0 then.
    static double principalBeyond(double openPrincipal, double rowsPrincipal, double notePayoff);
};
