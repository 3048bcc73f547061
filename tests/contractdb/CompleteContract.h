#pragma once

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsVehicle.h"

#include <QDate>
#include <QSharedPointer>
#include <QString>

// The contract Note Deal's wizard holds once its pages are filled in for a
// stocked car: Ana Garza buys it for 6,000.00 in 24 monthly payments from
// today, paying the down payment given.
namespace CompleteContract {

inline void fill(fuvClsContract& contract, qint32 stock, const QString& vin, double down)
{
    contract.setSuppressUsRuleMsgBox(true);
    auto salesperson = QSharedPointer<fuvClsDataPair>::create();
    salesperson->pair(1, QStringLiteral("ADMIN"));
    contract.setSalesPerson(salesperson);
    const auto buyer = contract.Buyer1();
    buyer->setFirstName(QStringLiteral("Ana"));
    buyer->setLastName(QStringLiteral("Garza"));
    buyer->setSSN(QStringLiteral("555-11-2222"));
    buyer->address()->setStreet(QStringLiteral("1 Main St"));
    buyer->address()->setCity(QStringLiteral("Tyler"));
    buyer->address()->setState(QStringLiteral("TX"));
    buyer->address()->setZipCode(QStringLiteral("75701"));
    buyer->HomePhone()->setNumber(QStringLiteral("(903) 555-0123"));
    contract.vehicle()->setStockNumber(stock);
    contract.vehicle()->setVin(vin);
    const auto insurance = contract.Insurance();
    auto coverage = QSharedPointer<fuvClsDataPair>::create();
    coverage->pair(1, QStringLiteral("Liability"));
    insurance->setCoverage(coverage);
    insurance->Agent()->setName(QStringLiteral("Bob Agent"));
    insurance->Agent()->Phone()->setNumber(QStringLiteral("(903) 555-0101"));
    insurance->Company()->setName(QStringLiteral("Acme Insurance"));
    insurance->Company()->Phone()->setNumber(QStringLiteral("(903) 555-0100"));
    const auto af = contract.AmountFinanced();
    af->setCashPrice(6000);
    af->setCashDownpayment(down);
    const auto schedule = contract.PaymentSchedule();
    schedule->setContractDate(QDate::currentDate());
    schedule->setPaymentPeriod(0);
    schedule->setNumberOfPayments(24);
    contract.Figure();
}

} // namespace CompleteContract
