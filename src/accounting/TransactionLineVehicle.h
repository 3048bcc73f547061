#pragma once

#include <QString>

class QDomElement;
class Recordset;
class qevClsCar;

// The vehicle a split line spends money on, as the register shows it: the
// stock number (-1 = no vehicle) with the car and buyer names read with the
// line. A register line needs no more of the deal; the save and the
// cost-of-goods correction read the deal's sale and entry from tblDeal.
class TransactionLineVehicle {
public:
    qint32 stocknum = -1;
    QString stockId;
    qint32 year = 0;
    QString make;
    QString model;
    QString body;
    QString vin;
    // The car's colours as one comma-separated text.
    QString colors;
    QString plate;
    QString dealType;
    qint32 buyer1Id = -1;
    QString buyer1First;
    QString buyer1Last;
    QString buyer1Company;
    QString buyer2First;
    QString buyer2Last;
    QString buyer2Company;
    // Whether the car was sold when the register last classified the line
    // (loading, choosing a queued check, picking the vehicle); the line
    // rules go by it. Nothing is stored in the database.
    bool isSold = false;

    bool hasVehicle() const { return stocknum > 0; }
    // The one-line description of the car: stock id, year, make, body,
    // model and the last six characters of the VIN.
    QString carInfo() const;
    // The first buyer's name, first name first (the company when no name).
    QString buyerName() const;

    // Element "qevClsDeal" with the stock number first, then the car, its
    // sold mark and the buyer names; reading takes whatever of them is
    // present.
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    // The vehicle of the car's stock number with the car's description.
    static TransactionLineVehicle ofCar(const qevClsCar& car);
    // Fills the vehicle from a row of the view transactionRegister.
    void fromRegisterRow(const Recordset& row);
};
