#pragma once

#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCar.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class DbConnection;

// Writes a manufacturer prefix database (table tblMake: WMI, Make) holding
// the given prefixes and makes, as an installation keeps one beside its own.
void writeManufacturerPrefixFile(const QString& file,
                                 const QList<std::pair<QString, QString>>& rows);

// A fresh full-schema database with a few makes, models, bodies, colours
// and features, and helpers that build and store cars.
class InventoryTest : public ::testing::Test {
public:
    static QStringList messages(const qevClsErrorMsgs& errors);

protected:
    void SetUp() override;

    // Adds the reference rows the cars below use: make Alpha Motors with
    // models Road Star and Trail, make Beta with model Cruiser, body Sedan,
    // colours Red, Blue, Dark Red, features Sunroof and Tow Hitch.
    void addReferenceRows();

    // A car that passes validation (buyer not required) and can be saved.
    std::unique_ptr<qevClsCar> validCar(const QString& vin) const;
    // Saves a new car; fails the test when the save fails.
    qint64 addCar(qevClsCar& car);
    qint64 addCar(const QString& vin);

    // Marks the stay's account with a status (1 active, 7 repossessed ...).
    void setStatus(qint64 stockNumber, int statusId);
    void setSaleType(qint64 stockNumber, int saleType);
    // Counts rows of a table, optionally under a condition with bound values.
    qint64 count(const QString& table, const QString& condition = {},
                 const QVariantList& values = {}) const;
    QVariant value(const QString& statement, const QVariantList& values = {}) const;

    std::unique_ptr<TestDatabase> db;
    qint64 makeAlpha = -1, makeBeta = -1;
    qint64 modelRoadStar = -1, modelTrail = -1, modelCruiser = -1;
    qint64 bodySedan = -1;
    qint64 red = -1, blue = -1, darkRed = -1;
    qint64 sunroof = -1, towHitch = -1;
};
