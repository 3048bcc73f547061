#pragma once

#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"

#include <memory>

// Puts a trade-in of a car known only by its VIN on the deal.
inline void addCashSaleTradeIn(qevClsDeal& deal, const QString& vin, double credit,
                               double payoff = 0, const QString& titleType = QString())
{
    qevClsTradeIn tradeIn;
    auto car = std::make_shared<qevClsCar>();
    car->setVin(vin);
    if (!titleType.isEmpty())
        car->Title().setTitleType(titleType);
    tradeIn.setTheTradeIn(car);
    tradeIn.setTradeInCredit(credit);
    tradeIn.setTradeInPayoff(payoff);
    deal.TradeIn().addTradeIn(tradeIn, -1, -1);
}
