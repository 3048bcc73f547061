#pragma once

#include <QDate>
#include <QString>

// Where the trade-in page asks how much is still owed on a traded vehicle:
// -1 when the dealership has no open sale of that VIN.
class fuvClsTradePayoffSource {
public:
    virtual ~fuvClsTradePayoffSource() = default;
    virtual double tradePayoff(const QString& vin, const QDate& payoffDate) = 0;
};
