#include "SalesRows.h"

#include "common/LanguageSwitch.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

void SalesRows::SetUp()
{
    FiguresTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void SalesRows::TearDown()
{
    LanguageSwitch::setSpanish(false);
    QLocale::setDefault(m_locale);
}

void SalesRows::addSale(const Sale& sale)
{
    Deal deal;
    deal.stock = sale.stock;
    deal.price = sale.price;
    deal.carTaxRate = sale.carTaxRate;
    deal.invTaxRate = sale.invTaxRate;
    deal.sold = sale.sold;
    deal.location = sale.location;
    deal.saleType = sale.saleType;
    deal.vin = sale.vin.isEmpty() ? u"VIN%1"_s.arg(sale.stock) : sale.vin;
    addDeal(deal);
    connection()->execute(u"UPDATE tblDeal SET Buyer_1 = ?, Salesman = ? WHERE Stock_Number = ?"_s,
                          {sale.buyer, sale.salesman, sale.stock});
}

void SalesRows::addPerson(qint32 id, const QString& last, const QString& first, const QString& ssn)
{
    connection()->execute(u"INSERT INTO tblPerson (ID, Last_Name, First_Name, "
                          "Social_Security_Number) VALUES (?, ?, ?, ?)"_s,
                          {id, last, first, ssn});
}

void SalesRows::addCompanyBuyer(qint32 id, const QString& company)
{
    connection()->execute(u"INSERT INTO tblPerson (ID, CompanyName) VALUES (?, ?)"_s,
                          {id, company});
}

void SalesRows::addSalesman(qint32 id, const QString& displayId)
{
    connection()->execute(u"INSERT INTO tblPerson (ID, Last_Name) VALUES (?, ?)"_s,
                          {1000 + id, displayId});
    connection()->execute(u"INSERT INTO tblEmployee (ID, Display_ID, personid, "
                          "Current_Employee) VALUES (?, ?, ?, ?)"_s,
                          {id, displayId, 1000 + id, true});
}

void SalesRows::addTrade(qint64 stock, qint64 tradeStock, double credit, double payoff,
                         const QString& tradeVin)
{
    connection()->execute(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, "
                          "Location_ID, Sale_Type) VALUES (?, ?, '01', 0)"_s,
                          {tradeStock, tradeVin});
    connection()->execute(u"INSERT INTO tblTradeIns (ID, Stock_Number, Trade_Stock_Number, "
                          "Trade_In_Credit, Trade_In_Payoff) VALUES (?, ?, ?, ?, ?)"_s,
                          {m_nextRow++, stock, tradeStock, credit, payoff});
}

void SalesRows::addGroup(qint64 stock, int payType, const QDate& paid,
                         const QList<Payment>& payments, bool removed, const QString& placePaid)
{
    const auto db = connection();
    const int group = m_nextRow++;
    db->execute(u"INSERT INTO tblPaymentGroup (id, paymentDate, postDate, stocknum, payType, "
                "removed, placePaid) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {group, paid, paid, stock, payType, removed, placePaid});
    for (const Payment& payment : payments) {
        const int id = m_nextRow++;
        double total = 0;
        for (const double line : payment.lines)
            total += line;
        db->execute(u"INSERT INTO tblPayment (id, paymentGroupID, wayPaid, totalPayment, "
                    "toAccount) VALUES (?, ?, ?, ?, ?)"_s,
                    {id, group, payment.wayPaid, total, payment.toAccount});
        for (const double line : payment.lines)
            db->execute(u"INSERT INTO tblPaymentLines (id, paymentID, amount) VALUES (?, ?, ?)"_s,
                        {m_nextRow++, id, line});
    }
}
