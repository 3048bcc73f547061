#pragma once

class qevClsErrorMsgs;
class qevClsTradeIn;

// What taking a car in trade needs of the deal being saved: closing the
// traded vehicle's own open deal here as a trade-in (status 9, booked with
// the payment that pays its balance off), and queuing the check that pays
// off the lien of a vehicle that had no open deal here. The deal's save
// implements it; both run inside the sale's transaction.
class TradeInDealSeam {
public:
    virtual ~TradeInDealSeam() = default;

    // Closes the open deal of the stock number as of the vehicle's buy date
    // and keeps the closed deal and its closing payment for the sale; false
    // with messages when it could not be closed.
    virtual bool closeOpenDeal(qint32 openStock, const qevClsTradeIn& tradeIn,
                               qevClsErrorMsgs& errmsgs) = 0;
    // Queues the payoff check of the trade-in (its vehicle already stored
    // under its new stock number); false with messages when it could not
    // be stored.
    virtual bool queuePayoffCheck(const qevClsTradeIn& tradeIn, qevClsErrorMsgs& errmsgs) = 0;
};
