#pragma once

class fuvClsContract;

// The add-on estimates behind the payment-schedule page's two linked boxes:
// the payment that goes with a number of payments, the lowest payment limit a
// contract allows, and the number of payments a limit gives.
class fuvClsPaymentLimits {
public:
    // Longest contract the dealer writes, in years.
    static constexpr int DefaultMaxContractYears = 5;

    fuvClsPaymentLimits(double amountFinanced, double addOnRate, double paymentsPerYear,
                        int maxPayments);
    // The estimates for a contract as it stands now.
    static fuvClsPaymentLimits forContract(const fuvClsContract& contract,
                                           int maxContractYears = DefaultMaxContractYears);

    int maxPayments() const { return m_maxPayments; }
    // AF x R / P + AF / N, not rounded.
    double paymentForCount(int count) const;
    // The add-on payment over the longest contract, rounded to cents.
    double minimumPaymentLimit() const;
    // The number of payments whose add-on payment fits under the limit's
    // whole dollars plus 0.99; the longest contract when none does.
    int paymentsForLimit(double limit) const;
    // The largest payment a limit allows: its whole dollars plus 0.99.
    static double limitCeiling(double limit);

private:
    double interestPart() const;

    double m_amountFinanced;
    double m_addOnRate;
    double m_paymentsPerYear;
    int m_maxPayments;
};
