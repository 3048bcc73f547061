#pragma once

#include "DealPartsFixture.h"

#include <QStringList>
#include <memory>

class qevClsDeal;
class qevClsDealList;
class qevClsPaymentGroupList;
class qevClsPerson;

// A fresh database with cars in stock and deals ready to be sold, plus a
// snapshot of every table a sale, an edit or a removal writes.
class DealTest : public DealPartsTest {
protected:
    // Every posting role bound to an account of its own (id 100 + role), so
    // that a sale can be booked.
    void SetUp() override;
    void unbindRole(qint32 role) const;
    // The sum of every journal line, debits positive: zero when the books
    // balance.
    double journalSum() const;
    // The net debit the journal lines put on the account.
    double posted(qint32 accountId) const;
    // Takes a car into inventory; its stock number.
    qint32 stockCar(const QString& vin);
    // A customer the person check accepts.
    static std::shared_ptr<qevClsPerson> customer(const QString& last, const QString& ssn);
    // A deal on the stocked car ready to be sold: retail (1), wholesale (2)
    // or note (3), with a buyer, a salesperson and a sale date.
    std::unique_ptr<qevClsDeal> saleOf(qint32 stockNumber, qint32 type);
    // Sells the deal; the save's result.
    qint16 sell(qevClsDeal& deal, qevClsErrorMsgs& errors);
    // Sells the deal taking the car of the VIN in trade on the day of the
    // sale, as the sale windows do; the save's result, with the earlier
    // accounts the trade closed.
    qint16 sellTakingInTrade(qevClsDeal& deal, const QString& tradedVin, QList<qint32>& closed,
                             qevClsErrorMsgs& errors);
    // The stock numbers of the listed deals, in list order.
    static QList<qint32> stocksOf(const qevClsDealList& deals);
    // The same, with the closing payment groups the save hands back.
    qint16 sellTakingInTrade(qevClsDeal& deal, const QString& tradedVin, QList<qint32>& closed,
                             qevClsErrorMsgs& errors, qevClsPaymentGroupList& closing);
    // The stored deal of the stock number, loaded afresh.
    static std::unique_ptr<qevClsDeal> stored(qint32 stockNumber);
    // Every row of the tables a sale touches, as text.
    QStringList snapshot() const;
};
