#pragma once

#include "FiguresFixture.h"

#include <QDate>
#include <QLocale>

// A book of note accounts at two locations, written straight into a fresh
// database, with every figure of March 2024 worked out by hand below.
//
// Location 01:
//   1 Adams, Ann: sold 1/10/2024, paid in February and on 3/12; a late fee
//     charged in February and paid on 3/12, another charged 3/20; a misc
//     charge of 100 on 3/5 of which 40 paid on 3/25.
//   2 Baker, Bob: sold 3/5/2024 with a down payment of 1,000 at a car sales
//     tax of 6.25 %, on a car with a 2.495 % surcharge.
//   3 Clark, Cy: a tax-advanced deal sold 2/1/2024, paid on 3/1 and closed
//     (repossessed) on 3/20.
// Location 02:
//   4 Davis Motors (a company): sold 3/2/2024 with a deferred down payment
//     of 300 paid on 3/15, paid on 3/28 and closed the same day; its car
//     carries a 2.52 % surcharge, which counts as neither surcharge.
//   5 Evans, Eve: sold 12/15/2023, paid in January and on 3/4.
//   6 Ford, Fay: sold 2/10/2024 with no schedule rows, only a misc charge.
class NoteBook : public FiguresTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static QDate march() { return QDate(2024, 3, 17); }
    void addLocation(const QString& id);
    void addBook();

private:
    void addAccountA();
    void addAccountB();
    void addAccountC();
    void addAccountD();
    void addAccountE();
    void addAccountF();
    void addBuyer(qint64 stock, const QString& last, const QString& first, const QString& ssn,
                  const QString& company = {});
    void addCar(const QString& vin, double surchargeRate);

    QLocale m_locale;
};
