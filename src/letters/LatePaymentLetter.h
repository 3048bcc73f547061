#pragma once

#include "service/DealLetters.h"

#include <QDate>

// The letter that follows a payment which charged a late fee: option 1 the
// fee ("12.50"), option 2 the note's latest due date on or before the day
// of the payment.
class LatePaymentLetter {
public:
    static QString fileName() { return QStringLiteral("latepayment.ltr"); }
    // True when the payment charged a fee above 0.
    static bool isDue(double lateFee) { return lateFee > 0; }
    // Reads the note's due dates; a date that cannot be read is left empty.
    static DealLetters::Request request(qint32 stockNumber, double lateFee,
                                        const QDate& paymentDate);
};
