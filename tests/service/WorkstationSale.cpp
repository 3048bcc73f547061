#include "service/WorkstationSale.h"

#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "support/StoredSale.h"

bool WorkstationSalePayment::takePayment(const Request& request, qevClsPaymentGroup& group)
{
    requests.append(request);
    if (!pays)
        return false;
    const qint32 type = request.option == QStringLiteral("Down")     ? qevClsPaymentType::down
                        : request.option == QStringLiteral("Retail") ? qevClsPaymentType::retail
                                                                     : qevClsPaymentType::wholesale;
    group.paymentType->setId(type);
    group.paymentDate = request.paymentDate;
    group.casher->setId(request.user);
    group.paymentList->addTendered(qevClsWayPaid::cash, request.amount);
    return true;
}

std::unique_ptr<qevClsDeal> workstationSaleOf(qint32 stockNumber, qint32 dealType,
                                              qevClsErrorMsgs& errors)
{
    auto sale = std::make_unique<qevClsDeal>();
    sale->fromStock(stockNumber, errors, false);
    sale->setDealTypeID(dealType);
    sale->setDealType(dealType == 3   ? QStringLiteral("Note")
                      : dealType == 1 ? QStringLiteral("Retail")
                                      : QStringLiteral("Wholesale"));
    sale->buyer().setBuyer1(StoredSale::retailBuyer());
    sale->setSalespersonID(1);
    sale->setSellDate(QDate(2026, 3, 2));
    sale->setPrice(1000);
    if (dealType == 3) {
        qevClsAccountTable& note = sale->acctTable();
        note.setAmountFinanced(1000);
        note.setPayment(95);
        note.setPaymentPT(95);
        note.setApr(0.2);
        note.setAprPT(0.2);
        note.setNumberOfPayments(12);
        note.setPaymentsPerYear(12);
        note.setFirstPaymentDate(QDate(2026, 4, 2));
        // The contract wizard always gives the second due date.
        note.setSecondPaymentDate(QDate(2026, 5, 2));
        sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, 500);
    }
    return sale;
}
