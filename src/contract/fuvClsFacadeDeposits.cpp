#include "contract/fuvClsFacadeDeposits.h"

#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "service/qevClsVoreClient.h"

bool fuvClsFacadeDeposits::depositsOf(qint32 stockNumber, QList<Payment>& payments,
                                      qevClsErrorMsgs& errmsgs)
{
    const qint32 before = errmsgs.Count();
    const auto groups = m_client.getDepositList(stockNumber, errmsgs, nullptr);
    if (!groups || errmsgs.Count() > before)
        return false;
    payments.append(paymentsOf(*groups));
    return true;
}

QList<fuvClsDepositSource::Payment>
fuvClsFacadeDeposits::paymentsOf(const qevClsPaymentGroupList& groups)
{
    QList<Payment> payments;
    for (qint32 i = 1; i <= groups.Count(); ++i) {
        const qevClsPaymentGroup* group = groups.item(i);
        const qevClsPerson& customer = *group->cust;
        payments.append({group->total(), group->paymentDate, customer.SSN(), customer.FirstName(),
                         customer.LastName(), customer.id()});
    }
    return payments;
}
