#include "deal/DealPostingRoles.h"

namespace qevClsInvoiceBuilderRoles {
qevClsAccountList::Item accountOfRole(qint32 role);
}

qevClsAccountList::Item DealPostingRoles::accountOf(qint32 role)
{
    return qevClsInvoiceBuilderRoles::accountOfRole(role);
}
