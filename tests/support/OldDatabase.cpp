#include "support/OldDatabase.h"

#include "platform/DbConnection.h"

#include <QSqlQuery>
#include <QSqlRecord>

void OldDatabase::make(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblCar (ID INTEGER PRIMARY KEY, "
                              "Vehicle_Identification_Number VARCHAR(17))"));
    db.execute(QStringLiteral("CREATE TABLE tblDeal (Stock_Number INTEGER PRIMARY KEY, "
                              "Vehicle_Identification_Number VARCHAR(17), Our_Sell_Day DATE, "
                              "License_Plate_Number VARCHAR(10))"));
    db.execute(QStringLiteral("CREATE INDEX ix_tblDeal_vin ON tblDeal "
                              "(Vehicle_Identification_Number)"));
    db.execute(QStringLiteral("CREATE TABLE tblEmployee (ID INTEGER PRIMARY KEY, Login TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE tblItemizedCodes (ID INTEGER PRIMARY KEY, "
                              "Description TEXT)"));
    db.execute(QStringLiteral("CREATE VIEW Main AS SELECT d.Stock_Number, d.Our_Sell_Day, "
                              "d.Vehicle_Identification_Number, d.License_Plate_Number "
                              "FROM tblDeal d"));
    db.execute(QStringLiteral("INSERT INTO tblItemizedCodes VALUES (1, 'Doc Fee')"));
    db.execute(QStringLiteral("INSERT INTO tblEmployee VALUES (1, 'pat')"));
    db.execute(QStringLiteral("INSERT INTO tblCar VALUES (1, 'VIN1')"));
    db.execute(QStringLiteral("INSERT INTO tblDeal VALUES (1, 'VIN1', '2024-01-05', 'ABC1234')"));
    db.execute(QStringLiteral("INSERT INTO tblDeal VALUES (2, 'VIN1', '2024-06-30', 'TOOLONG99')"));
}

QStringList OldDatabase::columnsOf(DbConnection& db, const QString& table)
{
    const QSqlQuery query = db.run(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
    QStringList names;
    for (int i = 0; i < query.record().count(); ++i)
        names.append(query.record().fieldName(i));
    return names;
}
