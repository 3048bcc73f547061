#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCarList.h"
#include "parties/qevClsEmployeeList.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientLists {

// Fills a list the caller owns from then on. A database failure, or a row
// the list cannot take (a key it already holds), is told in the error list
// and leaves the list empty, never missing.
template <typename List, typename Fill>
std::unique_ptr<List> filled(std::unique_ptr<List> list, qevClsErrorMsgs& errmsgs, Fill fill)
{
    try {
        fill(*list);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        list = std::make_unique<List>();
    } catch (const RaisedError& failure) {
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
    // The log keeps the time of day: a bound is the start of its day.
    list->minDate = minDate.startOfDay();
    list->maxDate = maxDate.startOfDay();
    list->minAmount = minAmount;
    list->maxAmount = maxAmount;
    list->stocknum = stockNumber;
    return qevClsVoreClientLists::filled(
        std::move(list), errmsgs, [](qevClsLaborTrackingList& entries) { entries.fillList(); });
}

std::unique_ptr<qevClsDealList> qevClsVoreClient::getDealList(
    qevClsErrorMsgs& errmsgs, const QString& location, const QString& Vin, const QString& Make,
    const QString& Model, qint16 Year, const QString& Plates, const QString& color,
    const QString& body, const QDate& soldBefore, const QDate& soldAfter, const QDate& boughtBefore,
    const QDate& boughtAfter, const QString& IndividualSource, const QString& DealerSource,
    const QString& auctionSource, bool inInventory, bool isSold, const QString& ExcelID,
    bool showCurrent, const QString& BuyerFirstName, const QString& BuyerLastName, bool ignoreZero,
    bool showNoteDealsOnly, bool isTradeIn, bool lessThan10SinceRepo, bool noTitle,
    bool unTransfered, bool upForRepo, bool withLoanPrincipal, bool isOpen, bool useAllColors,
    const QString& Feature, const QString& DealType, bool hasDeposit, const QString& buyer,
    bool fillTradeIN, bool giveBack, ProgressSink* prgProgress) const
{
    auto list = std::make_unique<qevClsDealList>();
    qevClsDealListFilter& filter = list->filter();
    filter.location = location;
    filter.Vin = Vin;
    filter.Make = Make;
    filter.Model = Model;
    filter.Year = Year;
    filter.Plates = Plates;
    filter.color = color;
    filter.body = body;
    // A filter date is the start of its day; 1/1/1900 stays "no limit".
    filter.soldBefore = soldBefore.startOfDay();
    filter.soldAfter = soldAfter.startOfDay();
    filter.boughtBefore = boughtBefore.startOfDay();
    filter.boughtAfter = boughtAfter.startOfDay();
    filter.IndividualSource = IndividualSource;
    filter.DealerSource = DealerSource;
    filter.auctionSource = auctionSource;
    filter.inInventory = inInventory;
    filter.isSold = isSold;
    filter.ExcelID = ExcelID;
    filter.onlyCurrentDeals = showCurrent;
    filter.BuyerFirstName = BuyerFirstName;
    filter.BuyerLastName = BuyerLastName;
    filter.ignoreStockZero = ignoreZero;
    filter.isTradeIn = isTradeIn;
    filter.LessThan10DaysAfterRepo = lessThan10SinceRepo;
    filter.withNoTitle = noTitle;
    filter.withUntransferedTitle = unTransfered;
    filter.InactiveStatus = upForRepo;
    filter.withPrincipalBal = withLoanPrincipal;
    filter.isOpen = isOpen;
    filter.useAllColor = useAllColors;
    filter.Feature = Feature;
    // The note-deals-only flag wins over a deal type given with it.
    filter.DealType = showNoteDealsOnly ? QStringLiteral("Note") : DealType;
    filter.hasDeposit = hasDeposit;
    filter.buyer = buyer;
    filter.fillTradeIN = fillTradeIN;
    filter.giveBackToCust = giveBack;
    return qevClsVoreClientLists::filled(
        std::move(list), errmsgs,
        [prgProgress](qevClsDealList& deals) { deals.fillDealList(prgProgress); });
}

std::unique_ptr<qevClsPaymentGroupList>
qevClsVoreClient::getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    return qevClsVoreClientLists::filled(
        std::make_unique<qevClsPaymentGroupList>(), errmsgs,
        [stockNumber](qevClsPaymentGroupList& deposits) {
            // The list says what it holds, so a later fillList of it reads
            // the same deposits again.
            deposits.stocknum = stockNumber;
            deposits.paymentType->setId(qevClsPaymentType::deposit);
            deposits.fillList(false);
            // The picker names who made the deposit.
            for (const auto& group : deposits.NewEnum())
                if (group->cust->id() > 0)
                    group->cust->fromID(group->cust->id());
        });
}

bool qevClsVoreClient::getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                                       ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    try {
        deal.fromStock(deal.stocknum(), errmsgs, true);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    // A message the caller's list already held counts as a refusal too.
    return errmsgs.Count() == 0;
}

std::unique_ptr<qevclsAccountDetailList> qevClsVoreClient::getAccountDetails(
    qevClsErrorMsgs& errmsgs, qint32 accountId, const QDate& earliest, const QDate& latest,
    qint32 customerId, qint32 vendorId, qint32 otherAccountId, bool checksOnly, double minAmount,
    double maxAmount, const QString& lowestNumber, const QString& highestNumber, qint32 stockNumber,
    qint32 otherNameId, ProgressSink* prgProgress) const
{
    Q_UNUSED(prgProgress)
    auto details = std::make_unique<qevclsAccountDetailList>();
    details->acctid = accountId;
    details->minDate = earliest;
    details->maxDate = latest;
    details->custID = customerId;
    details->vendID = vendorId;
    details->forAcctID = otherAccountId;
    details->checksOnly = checksOnly;
    details->minAmount = minAmount;
    details->maxAmount = maxAmount;
    details->minNumber = lowestNumber;
    details->maxNumber = highestNumber;
    details->stocknum = stockNumber;
    details->OtherId = otherNameId;
    return qevClsVoreClientLists::filled(std::move(details), errmsgs,
                                         [](qevclsAccountDetailList& lines) { lines.fillList(); });
}
