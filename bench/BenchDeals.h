#pragma once

// A fresh SQLite database of the full schema with every posting role bound,
// cars to sell and note sales on them, for the benchmarks that need sold
// deals.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"

#include <stdexcept>

namespace BenchDeals {

class BenchDatabase {
public:
    BenchDatabase()
    {
        qevClsErrorMsgs errors;
        qevClsCar reference;
        reference.setMake(QStringLiteral("Gamma"));
        reference.setModel(QStringLiteral("Wagon"));
        reference.setBody(QStringLiteral("Coupe"));
        if (!reference.addMaketodb(errors) || !reference.addModeltodb(errors))
            throw std::runtime_error("make or model not stored");
        reference.setMakemodelid(-1);
        if (!reference.addMakeModelCombo(errors) || !reference.addbodytoDB(errors))
            throw std::runtime_error("body not stored");
        makeId = reference.makeid();
        modelId = reference.modelid();
        bodyId = reference.bodyid();
    }

    qint32 stockCar(int n) const
    {
        return stockCar(QStringLiteral("BENCH%1").arg(n, 12, 10, QLatin1Char('0')));
    }

    // A 2004 Gamma Wagon coupe bought for 4,000.00 on 3 June 2024.
    qint32 stockCar(const QString& vin) const
    {
        qevClsCar car;
        car.setVin(vin);
        car.setYear(2004);
        car.setMake(QStringLiteral("Gamma"));
        car.setMakeid(makeId);
        car.setModel(QStringLiteral("Wagon"));
        car.setModelid(modelId);
        car.setBody(QStringLiteral("Coupe"));
        car.setBodyid(bodyId);
        car.setLocation(QStringLiteral("01"));
        car.setMileage(90000);
        car.setBuyDate(QDate(2024, 6, 3));
        car.setBuyAmount(4000);
        car.setDealerSourceId(2);
        qevClsErrorMsgs errors;
        if (!car.addToDB(errors, false, QString()))
            throw std::runtime_error(errors.Display().toStdString());
        return qint32(car.stocknum());
    }

    const std::shared_ptr<DbConnection>& connection() const { return m_schema.connection(); }

private:
    BenchSchema m_schema;
    qint64 makeId = -1, modelId = -1, bodyId = -1;
};

// Dana, of 12 Elm St, Austin, the buyer of every bench sale.
inline std::shared_ptr<qevClsPerson> benchBuyer(const QString& lastName, const QString& ssn)
{
    auto buyer = std::make_shared<qevClsPerson>();
    buyer->setFirstName(QStringLiteral("Dana"));
    buyer->setLastName(lastName);
    buyer->setSSN(ssn);
    buyer->address()->setStreet(QStringLiteral("12 Elm St"));
    buyer->address()->setCity(QStringLiteral("Austin"));
    buyer->address()->setState(QStringLiteral("TX"));
    buyer->address()->setZip(QStringLiteral("78701"));
    buyer->HomePhone()->setNumber(QStringLiteral("(512) 555-0101"));
    return buyer;
}

inline void sellNote(qint32 stock, int n)
{
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, false);
    deal.setDealType(QStringLiteral("Note"));
    deal.setDealTypeID(3);
    deal.buyer().setBuyer1(
        benchBuyer(QStringLiteral("Rivera%1").arg(n),
                   QStringLiteral("123-45-%1").arg(n % 10000, 4, 10, QLatin1Char('0'))));
    deal.setSalespersonID(1);
    deal.setSellDate(QDate(2025, 1, 2));
    deal.setPrice(10000);
    qevClsAccountTable& note = deal.acctTable();
    note.setAmountFinanced(5000);
    note.setPayment(290);
    note.setPaymentPT(300);
    note.setApr(0.2);
    note.setAprPT(0.2);
    note.setNumberOfPayments(24);
    note.setPaymentsPerYear(12);
    note.setFirstPaymentDate(QDate(2025, 2, 2));
    deal.dealPayment().paymentType->setId(qevClsPaymentType::down);
    deal.dealPayment().paymentList->addTendered(1, 500);
    qevClsDealList reopened;
    qevClsPaymentGroupList closing;
    if (deal.addToDB(reopened, errors, closing, false, QString(), -1, qevClsPaymentList()) != 1)
        throw std::runtime_error(errors.Display().toStdString());
}

} // namespace BenchDeals
