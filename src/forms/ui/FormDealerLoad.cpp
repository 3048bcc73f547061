#include "forms/ui/FormDealerLoad.h"

#include "deal/qevClsDealer.h"
#include "platform/DbException.h"

namespace FormDealerLoad {

void reload(qevClsDealer& dealer, const QString& locationId)
{
    try {
        dealer.fromID(locationId);
    } catch (const DbException&) {
        // What was read before stands; the form is still drawn.
    }
}

} // namespace FormDealerLoad
