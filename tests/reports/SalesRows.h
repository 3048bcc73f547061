#pragma once

#include "FiguresFixture.h"

#include <QList>
#include <QLocale>
#include <QString>

// Sales, buyers, salespeople, trade-ins and payments written straight into a
// fresh database for the sales and receipt reports.
class SalesRows : public FiguresTest {
protected:
    // US-English money and dates, English texts; both restored after.
    void SetUp() override;
    void TearDown() override;

    struct Sale {
        qint64 stock = 1;
        int saleType = 1;
        QDate sold = QDate(2024, 3, 10);
        double price = 10000;
        double carTaxRate = 0;
        double invTaxRate = 0;
        QString location = QStringLiteral("01");
        QString vin = {};
        qint32 buyer = 0;    // tblPerson id, 0: none
        qint32 salesman = 0; // tblEmployee id, 0: none
    };
    void addSale(const Sale& sale);
    // A person buyer (with an SSN) or a company (without one).
    void addPerson(qint32 id, const QString& last, const QString& first, const QString& ssn);
    void addCompanyBuyer(qint32 id, const QString& company);
    void addSalesman(qint32 id, const QString& displayId);
    // A trade-in on the deal: its own deal row (in stock) with the VIN.
    void addTrade(qint64 stock, qint64 tradeStock, double credit, double payoff,
                  const QString& tradeVin);
    // A payment group of the stock number with one payment per way paid,
    // each made of the given lines.
    struct Payment {
        int wayPaid = 1;
        int toAccount = 0;
        QList<double> lines;
    };
    void addGroup(qint64 stock, int payType, const QDate& paid, const QList<Payment>& payments,
                  bool removed = false, const QString& placePaid = QStringLiteral("01"));

private:
    int m_nextRow = 1000;
    QLocale m_locale;
};
