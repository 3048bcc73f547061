#pragma once

#include <QtGlobal>

class qevClsDeal;

// The rates and fees a new cash sale starts with, from the dealership's
// contract settings: sales tax and the dealer's inventory tax (each an id
// and a rate), whether inventory tax is charged to a cash customer, and the
// license, documentary and title fees.
struct CashSaleRates {
    qint32 salesTaxId = 0;
    double salesTaxRate = 0;
    qint32 inventoryTaxId = 0;
    double inventoryTaxRate = 0;
    bool invTaxChargedToCustomerCash = false;
    double licenseFee = 0;
    double documentaryFee = 0;
    double titleFee = 0;

    // Read from the database. Settings that cannot be read all are told in a
    // "Data Access Error" box; what was read before the failure is kept.
    static CashSaleRates load();
    // Puts the fees, the charging flag and both taxes into a new sale; a car
    // that is not subject to inventory tax keeps an inventory tax of 0.
    void applyTo(qevClsDeal& deal) const;
    // The same for a drive-out, which takes the inventory tax only when it
    // is charged to cash customers.
    void applyToDriveOut(qevClsDeal& deal) const;
};
