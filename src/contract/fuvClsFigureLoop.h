#pragma once

class fuvClsContract;
class fuvClsProgressIndicator;

// Figures a contract so that its payment fits under a payment amount limit:
// it starts from the add-on estimate of the number of payments and lengthens
// the contract one payment at a time until the figured payment fits or the
// longest contract is reached.
class fuvClsFigureLoop {
public:
    fuvClsFigureLoop(fuvClsContract& contract, int maxPayments);

    // Figures once with the number of payments already in the schedule.
    void figureOnce(fuvClsProgressIndicator* progress = nullptr);
    // Figures toward the limit; the schedule ends at the number found.
    void figureToLimit(double limit, fuvClsProgressIndicator* progress = nullptr);
    // How many times the contract was figured by the last call.
    int passes() const { return m_passes; }

private:
    fuvClsContract& m_contract;
    int m_maxPayments;
    int m_passes = 0;
};
