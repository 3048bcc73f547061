#include "payments/PaymentAccounting.h"

#include "accounting/qevClsAccount.h"
#include "common/EmptyDates.h"
#include "deal/DealPostingRoles.h"

std::shared_ptr<qevClsAccount> PaymentAccounting::accountOfRole(qint32 role)
{
    const auto item = DealPostingRoles::accountOf(role);
    if (!item)
        return nullptr;
    auto account = std::make_shared<qevClsAccount>();
    account->id = item->id;
    account->acctName = item->acctName;
    account->qbid = item->qbid;
    return account;
}

qevClsDeal::StatusChange PaymentAccounting::statusChange(qint32 newStatus, const QDate& date,
                                                         qint32 updater, double blueBookValue,
                                                         bool useDiscount)
{
    qevClsDeal::StatusChange change;
    change.newStatus = newStatus;
    change.updateDate = date;
    change.updater = updater;
    change.newPlateExpiration = EmptyDates::noDate();
    change.newInspectionExpiration = EmptyDates::noDate();
    change.BlueBookVal = blueBookValue;
    change.useDiscount = useDiscount;
    return change;
}
