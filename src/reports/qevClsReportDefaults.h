#pragma once

#include <QtGlobal>

class qevClsErrorMsgs;

// The thresholds of the good and bad credit reports, kept in the settings
// row: how many late payments, how many days late per payment and how many
// months since the contract date an account may have to be reported good,
// and from when on it is reported bad. Only what the facade needs so far.
class qevClsReportDefaults {
public:
    qint32 maxNumberOfPaymentsLateGood = 0;
    qint32 maxNumberOfPaymentsLateBad = 0;
    qint32 maxDaysLateperpaymentgood = 0;
    qint32 maxDaysLateperpaymentbad = 0;
    qint32 maxMonthsSinceContractDateGood = 0;
    qint32 maxMonthsSinceContractDateBad = 0;

    void fromDB();
    // Writes the six thresholds; a negative one is refused.
    bool addToDB(qevClsErrorMsgs& errmsgs) const;
};
