#pragma once

#include <QSharedPointer>

class fuvClsContract;
class qevClsDeal;
class qevClsPaymentGroupList;

// The vehicle routines of the note deal that the main window calls.
namespace qevmodVehicle {

// The contract of a stored note deal, to show it again in the contract
// wizard, with every deposit payment of its car credited. The caller figures
// the contract.
QSharedPointer<fuvClsContract> contractFromDeal(const qevClsDeal& deal,
                                                const qevClsPaymentGroupList& deposits);

} // namespace qevmodVehicle
