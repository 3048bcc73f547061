#include "payments/ui/ReceivePaymentTaker.h"

#include "accounting/qevClsAccount.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "payments/ui/qevFrmMakePayment.h"

#include <QApplication>

bool ReceivePaymentTaker::takePayment(const Request& request, qevClsPaymentGroup& group)
{
    using Kind = qevFrmMakePayment::Kind;
    PaymentDeskWindows windows(m_client);
    qevFrmMakePayment window(m_client, windows, request.user, QApplication::activeWindow());
    Kind kind = Kind::Retail;
    if (request.option == QStringLiteral("Down"))
        kind = Kind::Down;
    else if (request.option == QStringLiteral("Wholesale"))
        kind = Kind::Wholesale;
    else if (request.option == QStringLiteral("Repair"))
        kind = Kind::Repair;
    window.setKind(kind);
    window.PassedAmt = request.amount;
    window.setPassTo(int(request.passTo));
    window.setSale(request.customer, request.car, request.paymentDate,
                   request.withoutSpecialCredit);
    window.exec();
    if (!window.handedBack())
        return false;
    // The sale's own group takes the prepared payment; its deal stays the
    // sale's.
    const qevClsPaymentGroup& prepared = *window.handedBack();
    group.paymentList.set(prepared.paymentList.ptr());
    group.paymentType.set(prepared.paymentType.ptr());
    group.casher.set(prepared.casher.ptr());
    group.cust.set(prepared.cust.ptr());
    group.toAccount.set(prepared.toAccount.ptr());
    group.discountAccount.set(prepared.discountAccount.ptr());
    group.paymentDate = prepared.paymentDate;
    group.placePaid = prepared.placePaid;
    group.payerDisplay = prepared.payerDisplay;
    return true;
}
