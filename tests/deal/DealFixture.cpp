#include "DealFixture.h"

#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"

void DealTest::SetUp()
{
    DealPartsTest::SetUp();
    for (qint32 role = 1; role <= 26; ++role)
        execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                {100 + role, QStringLiteral("Role %1").arg(role), role});
}

void DealTest::unbindRole(qint32 role) const
{
    execute(QStringLiteral("UPDATE tblAccounts SET bucketid = NULL WHERE bucketid = ?"), {role});
}

double DealTest::journalSum() const
{
    const QVariant sum = value(
        QStringLiteral("SELECT SUM(CASE WHEN subtracted = ? THEN -amount ELSE amount END) FROM "
                       "tblJournalEntryLines"),
        {true});
    return sum.isNull() ? 0 : sum.toDouble();
}

double DealTest::posted(qint32 accountId) const
{
    const QVariant sum =
        value(QStringLiteral("SELECT SUM(CASE WHEN subtracted = ? THEN -amount ELSE amount END) "
                             "FROM tblJournalEntryLines WHERE Accountid = ?"),
              {true, accountId});
    return sum.isNull() ? 0 : sum.toDouble();
}

qint32 DealTest::stockCar(const QString& vin)
{
    auto car = newCar(vin);
    car->setBuyAmount(4000);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(car->addToDB(errors, false, QString())) << errors.Display().toStdString();
    return qint32(car->stocknum());
}

std::shared_ptr<qevClsPerson> DealTest::customer(const QString& last, const QString& ssn)
{
    auto person = std::make_shared<qevClsPerson>();
    person->setFirstName(QStringLiteral("Dana"));
    person->setLastName(last);
    person->setSSN(ssn);
    person->setBirthDate(QDate(1980, 4, 2));
    person->address()->setStreet(QStringLiteral("12 Elm St"));
    person->address()->setCity(QStringLiteral("Austin"));
    person->address()->setState(QStringLiteral("TX"));
    person->address()->setZip(QStringLiteral("78701"));
    person->HomePhone()->setNumber(QStringLiteral("(512) 555-0101"));
    return person;
}

std::unique_ptr<qevClsDeal> DealTest::saleOf(qint32 stockNumber, qint32 type)
{
    auto deal = std::make_unique<qevClsDeal>();
    qevClsErrorMsgs errors;
    deal->fromStock(stockNumber, errors, false);
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    const QStringList names{QString(), QStringLiteral("Retail"), QStringLiteral("Wholesale"),
                            QStringLiteral("Note")};
    deal->setDealType(names.at(type));
    deal->setDealTypeID(type);
    deal->buyer().setBuyer1(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
    deal->setSalespersonID(1);
    deal->setSellDate(QDate::currentDate());
    deal->setPrice(10000);
    deal->setSellPrice(10500);
    if (type == 3) {
        qevClsAccountTable& note = deal->acctTable();
        note.setAmountFinanced(5000);
        note.setPayment(290);
        note.setPaymentPT(300);
        note.setApr(0.2);
        note.setAprPT(0.2);
        note.setNumberOfPayments(24);
        note.setPaymentsPerYear(12);
        note.setFirstPaymentDate(QDate::currentDate().addMonths(1));
    }
    return deal;
}

qint16 DealTest::sell(qevClsDeal& deal, qevClsErrorMsgs& errors)
{
    qevClsDealList reopened;
    qevClsPaymentGroupList closing;
    return deal.addToDB(reopened, errors, closing, false, QString(), -1, qevClsPaymentList());
}

qint16 DealTest::sellTakingInTrade(qevClsDeal& deal, const QString& tradedVin,
                                   QList<qint32>& closed, qevClsErrorMsgs& errors)
{
    qevClsPaymentGroupList closing;
    return sellTakingInTrade(deal, tradedVin, closed, errors, closing);
}

qint16 DealTest::sellTakingInTrade(qevClsDeal& deal, const QString& tradedVin,
                                   QList<qint32>& closed, qevClsErrorMsgs& errors,
                                   qevClsPaymentGroupList& closing)
{
    const auto traded = newCar(tradedVin);
    traded->setBuyDate(QDate::currentDate());
    deal.TradeIn().Add(900, false, true, traded, 0, 0, 0, 0, -1, -1, -1);
    qevClsDealList closedDeals;
    const qint16 result =
        deal.addToDB(closedDeals, errors, closing, false, QString(), -1, qevClsPaymentList());
    closed = stocksOf(closedDeals);
    return result;
}

QList<qint32> DealTest::stocksOf(const qevClsDealList& deals)
{
    QList<qint32> stocks;
    for (const auto& deal : deals.NewEnum())
        stocks.append(deal->stocknum());
    return stocks;
}

std::unique_ptr<qevClsDeal> DealTest::stored(qint32 stockNumber)
{
    auto deal = std::make_unique<qevClsDeal>();
    qevClsErrorMsgs errors;
    deal->fromStock(stockNumber, errors, false);
    return deal;
}

QStringList DealTest::snapshot() const
{
    static const QStringList tables{QStringLiteral("tblDeal"),
                                    QStringLiteral("tblBuyerDeals"),
                                    QStringLiteral("tblPerson"),
                                    QStringLiteral("tblCompanies"),
                                    QStringLiteral("tblTradeIns"),
                                    QStringLiteral("tblNote"),
                                    QStringLiteral("tblcustaccts"),
                                    QStringLiteral("tblcustacctsmisc"),
                                    QStringLiteral("tblMiscContractCharges"),
                                    QStringLiteral("tblDeferred"),
                                    QStringLiteral("tblStatusChange"),
                                    QStringLiteral("tblPaymentGroup"),
                                    QStringLiteral("tblPayment"),
                                    QStringLiteral("tblInsurance"),
                                    QStringLiteral("tblCar"),
                                    QStringLiteral("tblMiscInvoices"),
                                    QStringLiteral("tblJournalEntry"),
                                    QStringLiteral("tblPendingchecks")};
    QStringList rows;
    for (const QString& table : tables) {
        Recordset all(db->connect(), QStringLiteral("SELECT * FROM ") + table, {},
                      Recordset::Access::ReadOnly);
        QStringList tableRows;
        for (; !all.eof(); all.moveNext()) {
            QStringList cells;
            for (const QString& field : all.fieldNames())
                cells.append(field + QLatin1Char('=') + all.value(field).toString());
            tableRows.append(table + QLatin1Char(':') + cells.join(QLatin1Char('|')));
        }
        tableRows.sort();
        rows.append(tableRows);
    }
    return rows;
}
