#include "accounting/qevClsJournalEntryList.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCarList.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DbException.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientLists {

// Fills a list the caller owns from then on. A database failure is told in
// the error list and leaves the list empty, never missing.
template <typename List, typename Fill>
std::unique_ptr<List> filled(std::unique_ptr<List> list, qevClsErrorMsgs& errmsgs, Fill fill)
{
    try {
        fill(*list);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        list = std::make_unique<List>();
    }
    return list;
}

} // namespace qevClsVoreClientLists

std::unique_ptr<qevClsEmployeeList>
qevClsVoreClient::GetEmployeeList(qevClsErrorMsgs& errmsgs) const
{
    return qevClsVoreClientLists::filled(std::make_unique<qevClsEmployeeList>(), errmsgs,
                                         [](qevClsEmployeeList& list) { list.fillEmployeeList(); });
}

std::unique_ptr<qevClsCarList>
qevClsVoreClient::getCarList(const QString& vinEnding, const QString& make, const QString& model,
                             const QString& body, qint16 year, const QString& color, bool inINV,
                             const QString& stockId, qevClsErrorMsgs& errmsgs) const
{
    auto list = std::make_unique<qevClsCarList>();
    list->setVin(vinEnding);
    list->setMake(make);
    list->setModel(model);
    list->setBody(body);
    list->setYear(year);
    list->setColor(color);
    list->setInINV(inINV);
    list->setStockId(stockId);
    return qevClsVoreClientLists::filled(std::move(list), errmsgs,
                                         [](qevClsCarList& cars) { cars.fillList(); });
}

std::unique_ptr<qevClsJournalEntryList>
qevClsVoreClient::getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                            double maxAmount, const QDate& minDate, const QDate& maxDate,
                            qint32 companyId, qint32 customerId, qint32 stockNumber) const
{
    auto list = std::make_unique<qevClsJournalEntryList>();
    list->accountID = accountId;
    list->minAmt = minAmount;
    list->maxAmount = maxAmount;
    list->minDate = minDate;
    list->maxDate = maxDate;
    list->vendID = companyId;
    list->custID = customerId;
    list->stocknum = stockNumber;
    return qevClsVoreClientLists::filled(
        std::move(list), errmsgs, [](qevClsJournalEntryList& entries) { entries.fillList(); });
}

std::unique_ptr<qevClsLaborTrackingList>
qevClsVoreClient::getLaborList(qevClsErrorMsgs& errmsgs, const QString& employee,
                               const QDate& minDate, const QDate& maxDate, double minAmount,
                               double maxAmount, qint32 stockNumber) const
{
    auto list = std::make_unique<qevClsLaborTrackingList>();
    list->employee = employee;
    list->minDate = minDate;
    list->maxDate = maxDate;
    list->minAmount = minAmount;
    list->maxAmount = maxAmount;
    list->stocknum = stockNumber;
    return qevClsVoreClientLists::filled(
        std::move(list), errmsgs, [](qevClsLaborTrackingList& entries) { entries.fillList(); });
}
