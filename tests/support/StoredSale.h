#pragma once

#include <QString>
#include <memory>

class DbConnection;
class qevClsDeal;
class qevClsPerson;

// A stocked car and a retail sale of it, made through the program's own
// saves on the test's database, for tests of windows that work on a stored
// deal. The make "Alpha Motors", model "Road Star" and body "Sedan" exist
// after the first car, each car is red; bought from company 2 as its dealer and company 0 as its
// auction.
class StoredSale {
public:
    explicit StoredSale(DbConnection& connection);

    // A car in stock with the given title type (2 clear, 1 salvage, ...);
    // returns its stock number.
    qint32 addCar(const QString& vin, qint64 titleType = 2);
    // Every posting role bound to an account of its own (id 100 + role).
    void bindEveryPostingRole();
    // A retail sale of the stocked car to Dana Rivera (SSN 123-45-6789),
    // sold by employee 1; the deal as the program loads it back.
    std::shared_ptr<qevClsDeal> sellRetail(qint32 stockNumber);
    // A note deal on the stocked car to Dana Rivera: 10,000.00, of which
    // 5,000.00 is paid down in cash and 5,000.00 financed in 24 monthly
    // payments from a month after today.
    std::shared_ptr<qevClsDeal> sellOnNote(qint32 stockNumber);
    // Leaves the stocked car without a title type, as a car stocked before
    // its title was entered.
    void dropTitleType(qint32 stockNumber);
    // The buyer of the sales tests: Dana Rivera (SSN 123-45-6789) of Austin.
    static std::shared_ptr<qevClsPerson> retailBuyer();
    std::shared_ptr<qevClsDeal> load(qint32 stockNumber);

private:
    DbConnection& m_connection;
    qint64 m_make = -1;
    qint64 m_model = -1;
    qint64 m_body = -1;
    qint64 m_red = -1;
};
