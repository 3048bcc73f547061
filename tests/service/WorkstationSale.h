#pragma once

#include "service/SalePaymentTaker.h"

#include <QList>
#include <memory>

class qevClsDeal;
class qevClsErrorMsgs;

// Stands in for the Receive Payment window at a sale: records what it was
// asked and hands back a cash payment of the asked amount, or none.
class WorkstationSalePayment : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override;

    bool pays = true;
    QList<Request> requests;
};

// A sale of the car in stock as the sale windows hand it over: a retail
// (1) or wholesale (2) cash sale at 1,000, or a note sale (3) financing
// 1,000 in 12 monthly payments after a down payment of 500 still to take.
std::unique_ptr<qevClsDeal> workstationSaleOf(qint32 stockNumber, qint32 dealType,
                                              qevClsErrorMsgs& errors);
