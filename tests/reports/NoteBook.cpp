#include "NoteBook.h"

#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

void NoteBook::SetUp()
{
    FiguresTest::SetUp();
    // Amounts on screen in the dollar form the expected texts are written in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void NoteBook::TearDown()
{
    QLocale::setDefault(m_locale);
}

void NoteBook::addLocation(const QString& id)
{
    connection()->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name, isActiveLocation, "
                          "isCurrentLocation) VALUES (?, ?, ?, ?)"_s,
                          {id, QString(u"Lot "_s + id), true, false});
}

void NoteBook::addBuyer(qint64 stock, const QString& last, const QString& first, const QString& ssn,
                        const QString& company)
{
    const auto c = connection();
    const auto text = [](const QString& value) {
        return value.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(value);
    };
    c->execute(u"INSERT INTO tblPerson (ID, Last_Name, First_Name, Social_Security_Number, "
               "CompanyName) VALUES (?, ?, ?, ?, ?)"_s,
               {100 + stock, text(last), text(first), text(ssn), text(company)});
    c->execute(u"UPDATE tblDeal SET Buyer_1 = ? WHERE Stock_Number = ?"_s, {100 + stock, stock});
}

void NoteBook::addCar(const QString& vin, double surchargeRate)
{
    connection()->execute(
        u"INSERT INTO tblCar (Vehicle_Identification_Number, \"surcharge rate\") VALUES (?, ?)"_s,
        {vin, surchargeRate});
}

void NoteBook::addBook()
{
    addLocation(u"02"_s);
    addAccountA();
    addAccountB();
    addAccountC();
    addAccountD();
    addAccountE();
    addAccountF();
}

void NoteBook::addAccountA()
{
    Deal deal;
    deal.stock = 1;
    deal.vin = u"VINA"_s;
    deal.sold = QDate(2024, 1, 10);
    addDeal(deal);
    addBuyer(1, u"Adams"_s, u"Ann"_s, u"111-11-1111"_s);
    addNoteRow(1, {.number = 0,
                   .due = QDate(2024, 1, 10),
                   .paid = QDate(2024, 1, 10),
                   .principal = 5000,
                   .totalTax = 300,
                   .fcr = 1200,
                   .intTaxCar = 6500});
    addNoteRow(1, {.number = 1,
                   .due = QDate(2024, 2, 10),
                   .paid = QDate(2024, 2, 10),
                   .pmtAmt = 300,
                   .intPmt = 60,
                   .princPmt = 220,
                   .taxPmt = 20,
                   .principal = 4780,
                   .shortInt = 1.5,
                   .totalTax = 280,
                   .fcr = 1140,
                   .intTaxCar = 6200});
    addNoteRow(1, {.number = 2,
                   .due = QDate(2024, 3, 10),
                   .paid = QDate(2024, 3, 12),
                   .pmtAmt = 300,
                   .intPmt = 58,
                   .princPmt = 222,
                   .taxPmt = 20,
                   .principal = 4558,
                   .shortInt = 2.25,
                   .totalTax = 260,
                   .fcr = 1082,
                   .intTaxCar = 5900});
    addNoteRow(1, {.number = 3, .due = QDate(2024, 4, 10), .pmtAmt = 300});
    addMiscRow(1, {.forId = 21, .amount = -15, .posted = QDate(2024, 2, 20)});
    addMiscRow(1, {.forId = 21, .amount = 15, .paid = QDate(2024, 3, 12)});
    addMiscRow(1, {.forId = 21, .amount = -10, .posted = QDate(2024, 3, 20)});
    addMiscRow(1, {.forId = 5, .amount = -100, .posted = QDate(2024, 3, 5)});
    addMiscRow(1, {.forId = 5, .amount = 40, .paid = QDate(2024, 3, 25)});
}

void NoteBook::addAccountB()
{
    Deal deal;
    deal.stock = 2;
    deal.vin = u"VINB"_s;
    deal.sold = QDate(2024, 3, 5);
    deal.carTaxRate = 0.0625;
    addDeal(deal);
    addCar(deal.vin, 0.02495);
    addBuyer(2, u"Baker"_s, u"Bob"_s, u"222-22-2222"_s);
    addItemized(2, 16, 1000);
    addNoteRow(2, {.number = 0,
                   .due = QDate(2024, 3, 5),
                   .paid = QDate(2024, 3, 5),
                   .principal = 8000,
                   .totalTax = 500,
                   .fcr = 2000,
                   .intTaxCar = 10500});
    addNoteRow(2, {.number = 1, .due = QDate(2024, 4, 5), .pmtAmt = 450});
}

void NoteBook::addAccountC()
{
    Deal deal;
    deal.stock = 3;
    deal.vin = u"VINC"_s;
    deal.sold = QDate(2024, 2, 1);
    deal.closed = QDate(2024, 3, 20);
    addDeal(deal);
    connection()->execute(u"UPDATE tblDeal SET TaxAdvanced = ? WHERE Stock_Number = 3"_s, {true});
    addBuyer(3, u"Clark"_s, u"Cy"_s, u"333-33-3333"_s);
    addNoteRow(3, {.number = 0,
                   .due = QDate(2024, 2, 1),
                   .paid = QDate(2024, 2, 1),
                   .principal = 3000,
                   .totalTax = 150,
                   .fcr = 600,
                   .intTaxCar = 3750});
    addNoteRow(3, {.number = 1,
                   .due = QDate(2024, 3, 1),
                   .paid = QDate(2024, 3, 1),
                   .pmtAmt = 200,
                   .intPmt = 50,
                   .princPmt = 140,
                   .taxPmt = 10,
                   .principal = 2860,
                   .shortInt = 0.75,
                   .totalTax = 140,
                   .fcr = 550,
                   .intTaxCar = 3550});
}

void NoteBook::addAccountD()
{
    Deal deal;
    deal.stock = 4;
    deal.vin = u"VIND"_s;
    deal.sold = QDate(2024, 3, 2);
    deal.closed = QDate(2024, 3, 28);
    deal.location = u"02"_s;
    addDeal(deal);
    addCar(deal.vin, 0.0252);
    addBuyer(4, u"Davis"_s, u"Dan"_s, QString(), u"Davis Motors"_s);
    addDeferred(4, 0, 300);
    addMiscRow(4, {.forId = 0, .amount = -300, .posted = QDate(2024, 3, 2)});
    addMiscRow(4, {.forId = 0, .amount = 300, .paid = QDate(2024, 3, 15)});
    addNoteRow(4, {.number = 0,
                   .due = QDate(2024, 3, 2),
                   .paid = QDate(2024, 3, 2),
                   .principal = 2000,
                   .fcr = 400,
                   .intTaxCar = 2400});
    addNoteRow(4, {.number = 1,
                   .due = QDate(2024, 4, 2),
                   .paid = QDate(2024, 3, 28),
                   .pmtAmt = 500,
                   .intPmt = 100,
                   .princPmt = 400,
                   .taxPmt = 0,
                   .principal = 1600,
                   .totalTax = 0,
                   .fcr = 300,
                   .intTaxCar = 1900});
}

void NoteBook::addAccountE()
{
    Deal deal;
    deal.stock = 5;
    deal.vin = u"VINE"_s;
    deal.sold = QDate(2023, 12, 15);
    deal.location = u"02"_s;
    addDeal(deal);
    addBuyer(5, u"Evans"_s, u"Eve"_s, u"555-55-5555"_s);
    addNoteRow(5, {.number = 0,
                   .due = QDate(2023, 12, 15),
                   .paid = QDate(2023, 12, 15),
                   .principal = 4000,
                   .totalTax = 200,
                   .fcr = 800,
                   .intTaxCar = 5000});
    addNoteRow(5, {.number = 1,
                   .due = QDate(2024, 1, 15),
                   .paid = QDate(2024, 1, 15),
                   .pmtAmt = 250,
                   .intPmt = 60,
                   .princPmt = 180,
                   .taxPmt = 10,
                   .principal = 3820,
                   .shortInt = 0.5,
                   .totalTax = 190,
                   .fcr = 740,
                   .intTaxCar = 4750});
    addNoteRow(5, {.number = 2,
                   .due = QDate(2024, 2, 15),
                   .paid = QDate(2024, 3, 4),
                   .pmtAmt = 250,
                   .intPmt = 58,
                   .princPmt = 182,
                   .taxPmt = 10,
                   .principal = 3638,
                   .shortInt = 0.25,
                   .totalTax = 180,
                   .fcr = 682,
                   .intTaxCar = 4500});
}

void NoteBook::addAccountF()
{
    Deal deal;
    deal.stock = 6;
    deal.vin = u"VINF"_s;
    deal.sold = QDate(2024, 2, 10);
    deal.location = u"02"_s;
    addDeal(deal);
    addBuyer(6, u"Ford"_s, u"Fay"_s, u"666-66-6666"_s);
    addMiscRow(6, {.forId = 5, .amount = -50, .posted = QDate(2024, 3, 3)});
}
