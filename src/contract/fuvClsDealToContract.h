#pragma once

#include "contract/fuvClsDepositSource.h"

#include <QSharedPointer>

class fuvClsContract;
class qevClsDeal;

// Rebuilds the contract of a stored note deal, so the deal can be shown again
// in the contract wizard: the reverse of fuvClsContractToDeal where both
// sides keep the field. Every deposit payment of the car comes back credited.
// The figures are not copied: the caller figures the contract.
class fuvClsDealToContract {
public:
    static QSharedPointer<fuvClsContract>
    build(const qevClsDeal& deal, const QList<fuvClsDepositSource::Payment>& deposits);
};
