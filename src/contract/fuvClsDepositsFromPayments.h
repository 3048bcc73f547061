#pragma once

#include "contract/fuvClsDepositSource.h"

#include <QSharedPointer>

class fuvClsContract;
class fuvClsDepositList;
class fuvClsPerson;

// Turns the deposit payments of a car into the vehicle page's deposit list:
// deposits paid by a buyer of the contract show as "Customer 1" or
// "Customer 2" and are credited at once; anybody else's are listed unchecked.
class fuvClsDepositsFromPayments {
public:
    static QSharedPointer<fuvClsDepositList>
    build(const QList<fuvClsDepositSource::Payment>& payments, const fuvClsContract& contract);
    static QSharedPointer<fuvClsPerson>
    depositorFromCustomer(const fuvClsDepositSource::Payment& payment,
                          const fuvClsContract& contract);
};
