#pragma once

// The figures of a cash or wholesale bill of sale, computed from the deal's
// amounts in memory. The deal fills the inputs; nothing here reads the
// database or changes anything.
class BillOfSaleFigures {
public:
    double price = 0;
    double salesTaxRate = 0;
    double invTaxRate = 0;
    bool chargeInvTaxToCust = false;
    double totalDeposits = 0;
    double documentaryFee = 0;
    double licenseFee = 0;
    double titleFee = 0;
    double etagFee = 0;
    double optionalEquipment = 0;
    double lien = 0;
    double tradeInCredit = 0;
    double tradeInPayoff = 0;
    double cashDealPayment = 0;

    // (price - trade-in credit) x rate to the cent, never below 0.
    double salesTax() const;
    // Inventory tax passed on to the buyer, not rounded.
    double invTax() const;
    // Price and equipment less the trade-in allowance (credit less payoff)
    // and the lien, to the cent; may be negative.
    double balance() const;
    double total() const;
    double cashOnDelivery() const;
    // Deposits, cash on delivery and the part paid later.
    double actualTotal() const;

    // The price for a wanted cash on delivery: (wanted + deposits + trade-in
    // credit x (1 + sales-tax rate) - fees - equipment) / (1 + inventory-tax
    // rate + sales-tax rate), to the cent. The trade-in payoff and the lien
    // are not in it. Without them, and with the inventory tax passed on or at no
    // rate, the price of whole cents that gives the amount exactly (the
    // sales-tax floor included) is taken, else the nearest (the higher amount
    // on a tie). Raises RaisedError DivisionByZero for rates that leave
    // nothing to divide by, InvalidArgument for an amount that is not a
    // finite number.
    double priceForCashOnDelivery(double wanted) const;

private:
    double codAt(double candidatePrice) const;
};
