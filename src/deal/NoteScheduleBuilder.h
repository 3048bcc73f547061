#pragma once

class qevClsAccountTable;
class qevClsErrorMsgs;

// Writes a fresh installment table for a note from its terms: the opening
// row 0 with the starting balances and one row per installment with its
// due date and its on-schedule (ideal) interest.
class NoteScheduleBuilder {
public:
    // The four amounts are the deal's down payment, deferred down payments,
    // itemized charges financed and the sales tax amount of the sale. The
    // note's old rows must already be gone. False with a message when the
    // terms cannot give a table.
    static bool build(const qevClsAccountTable& note, double down, double totalDeferred,
                      double totalItemized, double salesTax, qevClsErrorMsgs& errors);
};
