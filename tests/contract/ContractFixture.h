#pragma once

#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsVehicle.h"

#include <QDate>
#include <QSharedPointer>

// A contract as the wizard would leave it before figuring: cash price, down
// payment, one fee, a sales tax rate, a vehicle year and a schedule.
struct ContractTerms {
    const char* name;
    double cashPrice;
    double downPayment;
    double salesTaxRate;
    double documentaryFee;
    int modelYear;
    QDate contractDate;
    int period;
    int payments;
    int contractType;
    int target;
    double targetValue;
};

// A used car sold with a down payment over two years: the contract most tests start from.
inline const ContractTerms usedCar = {"usedCar",          8995, 1000, 0.0625, 150, 2018,
                                      QDate(2024, 3, 15), 0,    24,   0,      0,   0};

inline QSharedPointer<fuvClsContract> makeContract(const ContractTerms& terms)
{
    auto contract = QSharedPointer<fuvClsContract>::create();
    contract->setSuppressUsRuleMsgBox(true);
    const auto af = contract->AmountFinanced();
    af->setCashPrice(terms.cashPrice);
    af->setCashDownpayment(terms.downPayment);
    af->setDocumentaryFee(terms.documentaryFee);
    auto rate = QSharedPointer<fuvClsDataPair>::create();
    rate->pair(1, terms.salesTaxRate);
    af->setSalesTaxRate(rate);
    contract->vehicle()->setYear(terms.modelYear);
    const auto schedule = contract->PaymentSchedule();
    schedule->setContractDate(terms.contractDate);
    schedule->setPaymentPeriod(terms.period);
    schedule->setNumberOfPayments(terms.payments);
    contract->setContractType(terms.contractType);
    contract->setSelectedTarget(terms.target);
    if (terms.target != 0)
        contract->setTargetValue(terms.targetValue);
    return contract;
}
