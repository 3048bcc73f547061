#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <utility>

class DbConnection;

// The few stored rows the payment desk reads, written straight into a test
// database: payers, vehicles with their deals, payment groups with their
// payments, accounts and register transactions.
class PaymentDeskRows {
public:
    explicit PaymentDeskRows(DbConnection& db) : m_db(db) {}

    void person(qint32 id, const QString& first, const QString& last, const QString& company = {},
                const QString& ssn = {});
    void company(qint32 id, const QString& name);
    // A car and its deal under the stock number (sale type 0: in stock).
    void vehicle(qint32 stockNumber, const QString& vin, const QString& stockId, qint32 year = 2004,
                 qint32 saleType = 0);
    void group(qint32 id, qint32 stockNumber, qint32 payer, qint32 payType, const QDate& date,
               bool removed = false);
    void payment(qint32 id, qint32 groupId, qint32 wayPaid, double amount, qint32 depositId = 0);
    void account(qint32 id, const QString& name, qint32 accountType = 2);
    // A register transaction paid to the person (or company) and split over
    // the (account, amount) lines.
    void transaction(qint32 id, const QList<std::pair<qint32, double>>& lines,
                     qint32 payeePerson = -1, qint32 payeeCompany = -1,
                     const QString& checkNumber = {}, qint32 fromAccount = 1);

private:
    DbConnection& m_db;
};
