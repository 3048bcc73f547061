#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class qevClsErrorMsgs;

// The late part of one note: the late-fee terms copied in by the note before
// each computation, the late counter of its stock number (tblLate: the last
// installment already counted late, so none is charged twice) and the
// program-wide late defaults and legal limits of tblInitialValues.
class qevClsLateHandler {
public:
    double lateRate = 0;
    qint16 minLateDays = 0;
    double minlateAmout = 0;
    bool chargeLateFees = false;

    qint32 stocknum() const { return m_stocknum; }
    void setStocknum(qint32 stockNumber) { m_stocknum = stockNumber; }

    // Writes the counter under the row's record lock: 0 when written, 1 when
    // another workstation holds the row (nothing written; the lock's message
    // is kept to this call and shown to nobody).
    qint16 setLateNumber(qint16 counter);
    qint32 getNextAllowableLate() const;
    // Sets the counter of an existing row in one statement; False on failure.
    bool setLate(qint16 counter);
    // After a payment: raises the counter to the last installment whose rows
    // are all paid; never lowers it. A counter row held by another
    // workstation is left as it is, unreported.
    void setNextLateNumber();
    // Raises the counter to the installment when it is below it; false when
    // another workstation holds the row.
    bool raiseLateNumberTo(qint16 installment);

    double getLateRate() const;
    double getChargeLateFees() const;
    qint32 getMinLateCount() const;
    double getleagallaterate() const;
    double getLeagalLateDays() const;
    double getLateLimit() const;

    // The late fee owed at the payment date (1/1/1900 = today, handed back).
    // With the save flag the last installment counted becomes the counter;
    // a counter held by another workstation stays as it is, unreported, and
    // the fee is still returned.
    double calculateLateFee(double paymentPerPeriod, QDate& paymentDate, bool charge, bool save);

    QString ToString() const;
    void FromString(const QString& text);
    // Loads the four settings from the program-wide defaults.
    void fromDB();
    bool addToDB(qevClsErrorMsgs& errors);

    qint16 getLateNumber() const;
    double getPaidOnInstallment(double installment) const;

private:
    double initialValue(const QString& column) const;
    // One column of the settings row; empty without a row.
    static QVariant storedSetting(const QString& column);

    qint32 m_stocknum = -1;
};
