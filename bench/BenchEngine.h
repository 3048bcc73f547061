#pragma once

// The engine a benchmark runs on: PostgreSQL when DXM_BENCH_PG_URL names a
// database (an empty one for a fresh layout), otherwise a new SQLite file
// in the given folder. Configured as the program's database.
#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCar.h"
#include "platform/Database.h"
#include "platform/DatabaseUrl.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace BenchDeals {

// True on PostgreSQL.
inline bool configureBenchEngine(const QTemporaryDir& folder)
{
    DatabaseConfig config;
    QString reason;
    const bool postgres =
        DatabaseUrl::parse(qEnvironmentVariable("DXM_BENCH_PG_URL"), &config, &reason);
    if (!postgres) {
        config = DatabaseConfig();
        config.sqliteFile = folder.filePath(QStringLiteral("bench.db"));
        QFile blank(config.sqliteFile);
        blank.open(QIODevice::WriteOnly);
        blank.close();
    }
    Database::configure(config);
    return postgres;
}

// Stores a 2004 Gamma Wagon coupe of the VIN, bought on 3 June 2024 at
// location 01, registering its make, model and body first.
inline void storeGammaWagon(qevClsCar& car, const QString& vin)
{
    qevClsErrorMsgs errors;
    car.setMake(QStringLiteral("Gamma"));
    car.setModel(QStringLiteral("Wagon"));
    car.setBody(QStringLiteral("Coupe"));
    car.addMaketodb(errors);
    car.addModeltodb(errors);
    car.setMakemodelid(-1);
    car.addMakeModelCombo(errors);
    car.addbodytoDB(errors);
    car.setVin(vin);
    car.setYear(2004);
    car.setLocation(QStringLiteral("01"));
    car.setMileage(98765);
    car.setBuyDate(QDate(2024, 6, 3));
    car.setDealerSourceId(2);
    if (!car.addToDB(errors, false, QString()))
        throw std::runtime_error(errors.Display().toStdString());
}

} // namespace BenchDeals
