#pragma once

#include <QString>
#include <QtGlobal>

class qevClsErrorMsgs;

// The thresholds of the good and bad credit reports, kept in the settings
// row: how many late payments, how many days late per payment and how many
// months since the contract date (a minimum age) prefill the credit report
// criteria. They are defaults only: each report takes its criteria from the
// criteria dialog.
class qevClsReportDefaults {
public:
    qevClsReportDefaults();

    qint16 GoodMaxPayments() const { return maxNumberOfPaymentsLateGood; }
    void setGoodMaxPayments(qint16 value) { maxNumberOfPaymentsLateGood = value; }
    qint16 BadMaxPayments() const { return maxNumberOfPaymentsLateBad; }
    void setBadMaxPayments(qint16 value) { maxNumberOfPaymentsLateBad = value; }
    qint16 GoodMaxLateDays() const { return maxDaysLateperpaymentgood; }
    void setGoodMaxLateDays(qint16 value) { maxDaysLateperpaymentgood = value; }
    qint16 BadMaxLateDays() const { return maxDaysLateperpaymentbad; }
    void setBadMaxLateDays(qint16 value) { maxDaysLateperpaymentbad = value; }
    qint16 GoodMaxMonths() const { return maxMonthsSinceContractDateGood; }
    void setGoodMaxMonths(qint16 value) { maxMonthsSinceContractDateGood = value; }
    qint16 BadMaxMonths() const { return maxMonthsSinceContractDateBad; }
    void setBadMaxMonths(qint16 value) { maxMonthsSinceContractDateBad = value; }

    // The six values joined by the character of code 128: bad late days,
    // bad months, bad payments, then the same three of the good report.
    QString ToString() const;
    // Reads such a text. Fewer than six fields, or one that is not a whole
    // number in the 16-bit range, raises RaisedError and changes nothing.
    void FromString(const QString& text);

    // Reads the six thresholds of the settings row; a null column, a value
    // outside the 16-bit range or a missing row leaves its field as it was.
    void fromDB();
    // Writes the six thresholds as they are (no range is checked); a
    // database without its settings row is refused.
    bool addToDB(qevClsErrorMsgs& errmsgs) const;

private:
    // 16-bit, as the properties and the text form carry them: a value
    // written here is stored as the properties read it.
    qint16 maxNumberOfPaymentsLateGood = 0;
    qint16 maxNumberOfPaymentsLateBad = 0;
    qint16 maxDaysLateperpaymentgood = 0;
    qint16 maxDaysLateperpaymentbad = 0;
    qint16 maxMonthsSinceContractDateGood = 0;
    qint16 maxMonthsSinceContractDateBad = 0;
    // The character that separates the values of the text form.
    QString m_separator;
};
