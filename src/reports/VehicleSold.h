#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// One sale line of the inventory tax statement: the vehicle, the purchaser,
// the type of sale ("MV" retail or note, "DL" wholesale, "SS" subsequent,
// "FL" fleet), the sale price and the unit property tax, unrounded.
class VehicleSold {
public:
    // The item's own copy of its list key: a number, a text or an object
    // as the caller gave it; the sort renumbers it as text.
    QVariant key;

    double UnitPropertyTax() const { return m_unitPropertyTax; }
    void setUnitPropertyTax(double value) { m_unitPropertyTax = value; }
    double SalePrice() const { return m_salePrice; }
    void setSalePrice(double value) { m_salePrice = value; }
    const QString& TypeOfSale() const { return m_typeOfSale; }
    void setTypeOfSale(const QString& value) { m_typeOfSale = value; }
    const QString& PurchaserName() const { return m_purchaserName; }
    void setPurchaserName(const QString& value) { m_purchaserName = value; }
    const QString& Vin() const { return m_vin; }
    void setVin(const QString& value) { m_vin = value; }
    const QString& Make() const { return m_make; }
    void setMake(const QString& value) { m_make = value; }
    qint16 Year() const { return m_year; }
    void setYear(qint16 value) { m_year = value; }
    const QDate& DateOfSale() const { return m_dateOfSale; }
    void setDateOfSale(const QDate& value) { m_dateOfSale = value; }

private:
    QDate m_dateOfSale;
    qint16 m_year = 0;
    QString m_make;
    QString m_vin;
    QString m_purchaserName;
    QString m_typeOfSale;
    double m_salePrice = 0;
    double m_unitPropertyTax = 0;
};
