#include "FiguresFixture.h"

#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

void FiguresTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
}

void FiguresTest::freshDatabase()
{
    // The old database gives the configuration back before the new one takes it.
    db.reset();
    db = std::make_unique<TestDatabase>();
}

std::shared_ptr<DbConnection> FiguresTest::connection() const
{
    return db->connect();
}

void FiguresTest::addDeal(const Deal& deal)
{
    const auto connection = db->connect();
    const int rateId = m_nextId++;
    if (deal.carTaxRate != 0)
        connection->execute(u"INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"_s,
                            {rateId, deal.carTaxRate});
    if (deal.invTaxRate != 0)
        connection->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (?, ?)"_s,
                            {rateId, deal.invTaxRate});
    connection->execute(
        u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, Location_ID, "
        "Sale_Type, Our_Sell_Day, Price, Sales_Tax_Rate_ID, Inventory_Tax_Rate_ID, "
        "invTaxChargedToCust, closed_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {deal.stock, deal.vin, deal.location, deal.saleType,
         deal.sold.isValid() ? QVariant(deal.sold) : QVariant(QMetaType(QMetaType::QDate)),
         deal.price, deal.carTaxRate != 0 ? rateId : 0, deal.invTaxRate != 0 ? rateId : 0,
         deal.invTaxCharged,
         deal.closed ? QVariant(*deal.closed) : QVariant(QMetaType(QMetaType::QDate))});
}

void FiguresTest::addItemized(qint64 stock, int code, double amount)
{
    db->connect()->execute(u"INSERT INTO tblMiscContractCharges (ID, Stock_Number, Itemized_Code, "
                           "Itemized_Amount) VALUES (?, ?, ?, ?)"_s,
                           {m_nextId++, stock, code, amount});
}

void FiguresTest::addDeferred(qint64 stock, int code, double amount)
{
    db->connect()->execute(u"INSERT INTO tblDeferred (ID, Stock_Number, Deferred_Code, "
                           "Deferred_Amount) VALUES (?, ?, ?, ?)"_s,
                           {m_nextId++, stock, code, amount});
}

void FiguresTest::addTradeIn(qint64 stock, double payoff)
{
    db->connect()->execute(
        u"INSERT INTO tblTradeIns (ID, Stock_Number, Trade_In_Payoff) VALUES (?, ?, ?)"_s,
        {m_nextId++, stock, payoff});
}

void FiguresTest::addNote(qint64 stock, double rate)
{
    db->connect()->execute(u"INSERT INTO tblNote (Stock_Number, "
                           "Annual_Percentage_Rate_Of_Interest_Plus_Tax) VALUES (?, ?)"_s,
                           {stock, rate});
}

namespace {
QVariant figuresFixtureDate(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}
QVariant figuresFixtureNumber(const QVariant& value)
{
    return value.isValid() ? QVariant(value.toDouble()) : QVariant(QMetaType(QMetaType::Double));
}
} // namespace

void FiguresTest::addNoteRow(qint64 stock, const NoteRow& row)
{
    const auto n = figuresFixtureNumber;
    db->connect()->execute(
        u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", \"actual pmt date\", "
        "\"pmt amt\", \"int pmt\", \"princ pmt\", \"tax pmt\", Principal, \"short int\", "
        "\"total tax\", \"finance charge remaining\", IntTaxCar, \"ideal cumlative interest\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {stock, row.number, figuresFixtureDate(row.due), figuresFixtureDate(row.paid),
         n(row.pmtAmt), n(row.intPmt), n(row.princPmt), n(row.taxPmt), n(row.principal),
         n(row.shortInt), n(row.totalTax), n(row.fcr), n(row.intTaxCar), n(row.ideal)});
}

void FiguresTest::addMiscRow(qint64 stock, const MiscRow& row)
{
    const int number = ++m_miscNumber[stock];
    db->connect()->execute(
        u"INSERT INTO tblcustacctsmisc (stocknum, Number, \"for id\", "
        "\"amount paid or charged\", \"date posted\", \"payment date\", \"date due\", "
        "\"misc total\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {stock, number,
         row.forId.isValid() ? QVariant(row.forId.toInt()) : QVariant(QMetaType(QMetaType::Int)),
         row.amount, figuresFixtureDate(row.posted), figuresFixtureDate(row.paid),
         figuresFixtureDate(row.due), row.miscTotal});
}
