#pragma once

// What one received payment did on the note, for the deal's booking: the
// four paid figures add up over the applications of the payment; the
// deferred tax is the car sales tax inside the deferred amounts paid with it.
struct NotePaymentFigures {
    double carPrincipalPaid = 0;
    double itemizedPrincipalPaid = 0;
    double interestPaid = 0;
    double taxPaid = 0;
    double deferredTax = 0;
};
