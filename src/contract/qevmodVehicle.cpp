#include "contract/qevmodVehicle.h"

#include "contract/fuvClsDealToContract.h"
#include "contract/fuvClsFacadeDeposits.h"

QSharedPointer<fuvClsContract>
qevmodVehicle::contractFromDeal(const qevClsDeal& deal, const qevClsPaymentGroupList& deposits)
{
    return fuvClsDealToContract::build(deal, fuvClsFacadeDeposits::paymentsOf(deposits));
}
