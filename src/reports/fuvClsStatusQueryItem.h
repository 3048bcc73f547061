#pragma once

#include <QString>

// One row of the status query, filled once when the row is read.
class fuvClsStatusQueryItem {
public:
    QString Status;
    QString StockId;
    QString Year;
    QString Model;
    QString Vin;
    QString BuyerLastName;
    QString BuyerFirstName;
    QString DateOfStatusChange;
};
