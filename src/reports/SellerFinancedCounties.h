#pragma once

#include <QList>
#include <QString>

// What the seller-financed sales tax return is built over: the distinct
// counties of the active locations, each with its name (empty when the
// county has no row), and the car sales tax rate of the current location.
class SellerFinancedCounties {
public:
    struct County {
        QString id;
        QString name;
    };

    // Reads the counties and the rate; database errors reach the caller.
    void CalculateAll();

    const QList<County>& counties() const { return m_counties; }
    // 0 when the current location has no car sales tax rate.
    double carTaxRate() const { return m_carTaxRate; }

private:
    QList<County> m_counties;
    double m_carTaxRate = 0;
};
