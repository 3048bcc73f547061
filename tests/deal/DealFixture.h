#pragma once

#include "DealPartsFixture.h"

#include <QStringList>
#include <memory>

class qevClsDeal;
class qevClsPerson;

// A fresh database with cars in stock and deals ready to be sold, plus a
// snapshot of every table a sale, an edit or a removal writes.
class DealTest : public DealPartsTest {
protected:
    // Takes a car into inventory; its stock number.
    qint32 stockCar(const QString& vin);
    // A customer the person check accepts.
    static std::shared_ptr<qevClsPerson> customer(const QString& last, const QString& ssn);
    // A deal on the stocked car ready to be sold: retail (1), wholesale (2)
    // or note (3), with a buyer, a salesperson and a sale date.
    std::unique_ptr<qevClsDeal> saleOf(qint32 stockNumber, qint32 type);
    // Sells the deal; the save's result.
    qint16 sell(qevClsDeal& deal, qevClsErrorMsgs& errors);
    // Every row of the tables a sale touches, as text.
    QStringList snapshot() const;
};
