#pragma once

#include <QDate>
#include <QString>
#include <optional>

// One stored row of a deal's misc-charge ledger (tblcustacctsmisc) as read
// and written by the ledger's operations. Every column that can be empty is
// optional: an empty amount marks an instalment or open row, an empty
// payment date an open row, so emptiness is kept exactly as stored.
struct MiscLedgerRow {
    qint32 number = 0;
    qint32 id = 0;
    QString forText;
    qint32 forId = 0;
    // A stored row without a charge id or charge code (older data) is
    // written back without them: read as 0 they would make it a charge of
    // code 0 that the contract-charge figures count.
    bool idEmpty = false;
    bool forIdEmpty = false;
    std::optional<QDate> datePosted;
    std::optional<QDate> dateDue;
    std::optional<QDate> paymentDate;
    std::optional<double> amount; // charges below zero, payments above zero
    std::optional<double> duePayment;
    std::optional<double> dueSum;
    std::optional<double> total;

    bool isOpen() const { return !paymentDate.has_value(); }
    bool isCharge() const { return amount.has_value() && *amount < 0; }
    bool isPaid() const { return amount.has_value() && *amount > 0; }
    // A charge row a payment took up: the open row after it carries what is
    // due on the charge, so its own due sum stays 0 whatever moves the due
    // sums around it. (A scheduled charge row owes nothing itself and keeps
    // the running due sum.)
    bool isTakenUp() const { return isCharge() && !isOpen() && duePaymentOrZero() != 0; }
    double amountOrZero() const { return amount.value_or(0.0); }
    double duePaymentOrZero() const { return duePayment.value_or(0.0); }
    double dueSumOrZero() const { return dueSum.value_or(0.0); }
    double totalOrZero() const { return total.value_or(0.0); }
};
