#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"

#include <QDateTime>

bool qevClsDeal::payOffTradeIn(double amount, const QDate& refDate,
                               const std::shared_ptr<qevClsAccount>& inventoryAccount,
                               qevClsPaymentGroup* closedPayGroup, qevClsErrorMsgs& errmsgs)
{
    // The car came back as a trade-in on a new deal: what is still owed is
    // paid off with a credit on the inventory account.
    const std::shared_ptr<qevClsDeal> self(this, [](qevClsDeal*) {});
    const std::shared_ptr<qevClsPerson> buyer1(&buyer().Buyer1(), [](qevClsPerson*) {});
    const std::shared_ptr<qevClsInvoice> sale(&invoice(), [](qevClsInvoice*) {});
    qevClsPaymentGroup ownGroup;
    qevClsPaymentGroup& group = closedPayGroup ? *closedPayGroup : ownGroup;
    group.cust.set(buyer1);
    group.paymentDate = refDate;
    group.deal.set(self);
    group.discountAccount.set(inventoryAccount);
    group.paymentType->setId(qevClsPaymentType::account);
    group.placePaid = m_location;
    group.postDate = QDate::currentDate();
    group.remark = QStringLiteral("Trade in paid off from new deal");
    group.casher->setId(0);

    qevClsPayment payment;
    payment.wayPaid->setId(qevClsWayPaid::credit);
    payment.clientInfoOnly = false;
    payment.deal.set(self);
    payment.cust.set(buyer1);
    payment.discountAccount.set(inventoryAccount);
    payment.paymentDate = refDate;
    payment.paymentType->setId(qevClsPaymentType::account);
    payment.totalPayment = amount;
    payment.list->Add(-1, amount, sale, false);
    group.paymentList->addPayment(payment, false);
    double noChange = 0;
    group.getInitial(noChange, 0, errmsgs, std::make_shared<qevClsTransaction>(), inventoryAccount);

    double lateFee = 0;
    QDate lateDate = QDate::currentDate();
    qint32 miscId = -1;
    qevClsAccountPaymentList paid;
    double overCharge = 0;
    // Paying the account off would record status 5; the trade-in status
    // stays the current one, so that change is not made at all.
    m_payingOffTradeIn = true;
    const bool stored =
        group.addToDB(lateFee, lateDate, miscId, paid, errmsgs, false, overCharge, true);
    m_payingOffTradeIn = false;
    if (!stored)
        return false;
    Module1::getDatabase()->execute(
        QStringLiteral("UPDATE tblDeal SET closedPaymentID = ? WHERE Stock_Number = ?"),
        {group.id, m_stocknum});
    // The closing writes the column; the deal's own property stays as it is.
    closedJEnote().toClose = true;
    return true;
}
