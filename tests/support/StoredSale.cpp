#include "support/StoredSale.h"

#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"

#include <QDate>
#include <gtest/gtest.h>

StoredSale::StoredSale(DbConnection& connection) : m_connection(connection) {}

qint32 StoredSale::addCar(const QString& vin, qint64 titleType)
{
    qevClsErrorMsgs problems;
    if (m_make == -1) {
        qevClsCar reference;
        reference.setMake(QStringLiteral("Alpha Motors"));
        reference.setModel(QStringLiteral("Road Star"));
        reference.setBody(QStringLiteral("Sedan"));
        EXPECT_TRUE(reference.addMaketodb(problems) && reference.addModeltodb(problems) &&
                    reference.addbodytoDB(problems))
            << problems.Display().toStdString();
        reference.setMakemodelid(-1);
        EXPECT_TRUE(reference.addMakeModelCombo(problems)) << problems.Display().toStdString();
        m_make = reference.makeid();
        m_model = reference.modelid();
        m_body = reference.bodyid();
        qevClsColor red(QStringLiteral("Red"), -1);
        EXPECT_TRUE(red.addToDB(problems)) << problems.Display().toStdString();
        m_red = red.id();
    }
    qevClsCar car;
    car.setVin(vin);
    car.setYear(2003);
    car.setMake(QStringLiteral("Alpha Motors"));
    car.setMakeid(m_make);
    car.setModel(QStringLiteral("Road Star"));
    car.setModelid(m_model);
    car.setBody(QStringLiteral("Sedan"));
    car.setBodyid(m_body);
    car.setLocation(QStringLiteral("01"));
    car.setMileage(123456);
    car.setBuyDate(QDate(2024, 3, 15));
    car.setBuyAmount(2500.5);
    car.setDealerSourceId(2);
    car.setAuctionSourceId(0);
    car.color().Add(QStringLiteral("Red"), m_red);
    qevClsTitle& title = car.Title();
    title.setDateEntered(QDate(2024, 3, 15));
    title.setTitle_ID(titleType);
    title.setTransactionID(1);
    title.setTitleCompleteDate(QDate(2024, 3, 15));
    EXPECT_TRUE(car.addToDB(problems, false, QString())) << problems.Display().toStdString();
    return qint32(car.stocknum());
}

void StoredSale::bindEveryPostingRole()
{
    for (qint32 role = 1; role <= 26; ++role)
        m_connection.execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
            {100 + role, QStringLiteral("Role %1").arg(role), role});
}

std::shared_ptr<qevClsPerson> StoredSale::retailBuyer()
{
    auto buyer = std::make_shared<qevClsPerson>();
    buyer->setFirstName(QStringLiteral("Dana"));
    buyer->setLastName(QStringLiteral("Rivera"));
    buyer->setSSN(QStringLiteral("123-45-6789"));
    buyer->setBirthDate(QDate(1980, 4, 2));
    buyer->address()->setStreet(QStringLiteral("12 Elm St"));
    buyer->address()->setCity(QStringLiteral("Austin"));
    buyer->address()->setState(QStringLiteral("TX"));
    buyer->address()->setZip(QStringLiteral("78701"));
    buyer->HomePhone()->setNumber(QStringLiteral("(512) 555-0101"));
    return buyer;
}

std::shared_ptr<qevClsDeal> StoredSale::sellRetail(qint32 stockNumber)
{
    qevClsErrorMsgs problems;
    qevClsDeal sale;
    sale.fromStock(stockNumber, problems, false);
    sale.setDealType(QStringLiteral("Retail"));
    sale.setDealTypeID(1);
    sale.buyer().setBuyer1(StoredSale::retailBuyer());
    sale.setSalespersonID(1);
    sale.setSellDate(QDate::currentDate());
    sale.setPrice(10000);
    sale.setSellPrice(10500);
    qevClsDealList reopened;
    qevClsPaymentGroupList closing;
    EXPECT_EQ(sale.addToDB(reopened, problems, closing, false, QString(), -1, qevClsPaymentList()),
              1)
        << problems.Display().toStdString();
    return load(stockNumber);
}

std::shared_ptr<qevClsDeal> StoredSale::sellOnNote(qint32 stockNumber)
{
    qevClsErrorMsgs problems;
    qevClsDeal sale;
    sale.fromStock(stockNumber, problems, false);
    sale.setDealType(QStringLiteral("Note"));
    sale.setDealTypeID(3);
    sale.buyer().setBuyer1(StoredSale::retailBuyer());
    sale.setSalespersonID(1);
    sale.setSellDate(QDate::currentDate());
    sale.setPrice(10000);
    sale.setSellPrice(10500);
    qevClsAccountTable& note = sale.acctTable();
    note.setAmountFinanced(5000);
    note.setPayment(290);
    note.setPaymentPT(300);
    note.setApr(0.2);
    note.setAprPT(0.2);
    note.setNumberOfPayments(24);
    note.setPaymentsPerYear(12);
    note.setFirstPaymentDate(QDate::currentDate().addMonths(1));
    // The down payment pays the sale down to what is financed.
    sale.dealPayment().paymentType->setId(qevClsPaymentType::down);
    sale.dealPayment().paymentList->addTendered(qevClsWayPaid::cash, 5000);
    qevClsDealList reopened;
    qevClsPaymentGroupList closing;
    EXPECT_EQ(sale.addToDB(reopened, problems, closing, false, QString(), -1, qevClsPaymentList()),
              1)
        << problems.Display().toStdString();
    return load(stockNumber);
}

void StoredSale::dropTitleType(qint32 stockNumber)
{
    m_connection.execute(
        QStringLiteral("UPDATE tblTitleProgress SET Title_Type_ID = NULL WHERE Stock_Number = ?"),
        {stockNumber});
    m_connection.execute(
        QStringLiteral("UPDATE tblDeal SET Title_Type = NULL WHERE Stock_Number = ?"),
        {stockNumber});
}

std::shared_ptr<qevClsDeal> StoredSale::load(qint32 stockNumber)
{
    qevClsErrorMsgs problems;
    auto deal = std::make_shared<qevClsDeal>();
    deal->fromStock(stockNumber, problems, false);
    EXPECT_EQ(problems.Count(), 0) << problems.Display().toStdString();
    return deal;
}
