#pragma once

#include <QString>
#include <memory>

class qevClsDeal;
class qevClsDealer;

// Deals and locations built in memory for the forms' drawing tests.
namespace FormDeals {

// A 2004 Gamma Wagon sold for the price to Dana Rivera (with an SSN when
// person is true, else the company Rivera Hauling), of the deal type.
std::unique_ptr<qevClsDeal> sale(double price, const QString& type, bool person = true);
// Adds a traded-in car with its credit and payoff.
void addTradeIn(qevClsDeal& deal, const QString& vin, double credit, double payoff);
// Lone Star Motors, 12 Elm St, Austin, TX 78701, dealer P12345, tax 3-456.
void fillDealer(qevClsDealer& dealer);

} // namespace FormDeals
