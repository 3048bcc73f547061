#pragma once

#include <QString>
#include <memory>

class QDomElement;
class Recordset;
class qevClsCar;
class qevClsDeal;

// What the register puts into and reads out of a split line's deal: the
// stock number (-1 = no vehicle) with the car and buyer names read with the
// line. A register line needs no more of the deal; the save and the
// cost-of-goods correction read the deal's sale and entry from tblDeal.
class RegisterLineDeal {
public:
    // A new deal: no vehicle, or only the stock number.
    static std::shared_ptr<qevClsDeal> none();
    static std::shared_ptr<qevClsDeal> ofStock(qint32 stockNum);
    // The deal of the car's stock number with the car's description.
    static std::shared_ptr<qevClsDeal> ofCar(const qevClsCar& car);

    static bool hasVehicle(const qevClsDeal& deal);
    // The first buyer's name, first name first (the company when no name).
    static QString buyerName(const qevClsDeal& deal);

    // Fills the deal from a row of the view transactionRegister.
    static void fromRegisterRow(qevClsDeal& deal, const Recordset& row);

    // Lines stored before they carried the whole deal wrote a short
    // "qevClsDeal" element of their own (stock number first, then the car,
    // its sold mark and the buyer names, no "qevClsCar" part); queued checks
    // kept in that form must still read.
    static bool isShortElement(const QDomElement& element);
    static void readShortElement(qevClsDeal& deal, const QDomElement& element);
};
