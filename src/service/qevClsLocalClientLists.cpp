#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCarList.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefundList.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "repairs/qevClsRepairList.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

#include <QVariant>

namespace qevClsLocalClientListsParts {

QString number(double value)
{
    return ValueText::fromDouble(value);
}

QString date(const QDate& value)
{
    return ValueText::fromDate(value);
}

QString id(qint64 value)
{
    return ValueText::fromLong(value);
}

QString flag(bool value)
{
    return ValueText::fromBool(value);
}

} // namespace qevClsLocalClientListsParts

using qevClsLocalClientListsParts::date;
using qevClsLocalClientListsParts::flag;
using qevClsLocalClientListsParts::id;
using qevClsLocalClientListsParts::number;

template <typename List>
std::unique_ptr<List>
qevClsLocalClient::listRequest(const QString& operation, const QStringList& arguments,
                               qevClsErrorMsgs& errmsgs, ListReply kind, qint32 employee)
{
    qevClsCommandRequest::Reply reply;
    exchange(operation, arguments, employee, errmsgs, reply);
    if (!reply.exchanged)
        return nullptr;
    if (kind != ListReply::Data) {
        errmsgs.Clear();
        for (qint32 i = 1; i <= reply.errmsgs.Count(); ++i)
            errmsgs.Add(reply.errmsgs.item(i)->ErrorMsg());
    }
    auto list = std::make_unique<List>();
    if (reply.args.isEmpty() || (kind == ListReply::Judged && reply.errmsgs.Count() > 0))
        return list;
    if (!qevClsReplyReader::read(reply, errmsgs,
                                 [&] { qevClsReplyReader::fill(*list, reply.arg(1), progress); }))
        return std::make_unique<List>();
    return list;
}

// The records file asks for these lists too; instantiated here so it links
// whichever batch of the unity build each file falls in.
template std::unique_ptr<qevClsCashedChecks>
qevClsLocalClient::listRequest<qevClsCashedChecks>(const QString&, const QStringList&,
                                                   qevClsErrorMsgs&, ListReply, qint32);
template std::unique_ptr<qevClsCarList>
qevClsLocalClient::listRequest<qevClsCarList>(const QString&, const QStringList&, qevClsErrorMsgs&,
                                              ListReply, qint32);

std::unique_ptr<qevclsAccountDetailList>
qevClsLocalClient::getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId) const
{
    return getAccountDetails(errmsgs, accountId, ValueText::zeroDate(), ValueText::zeroDate(), -1,
                             -1, -1, false, -1, -1, {}, {}, -1, -1, progress);
}

std::unique_ptr<qevclsAccountDetailList> qevClsLocalClient::getAccountDetails(
    qevClsErrorMsgs& errmsgs, qint32 accountId, const QDate& earliest, const QDate& latest,
    qint32 customerId, qint32 vendorId, qint32 otherAccountId, bool checksOnly, double minAmount,
    double maxAmount, const QString& lowestNumber, const QString& highestNumber, qint32 stockNumber,
    qint32 otherNameId, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevclsAccountDetailList>(
        QStringLiteral("getAccountDetails"),
        {id(accountId), flag(checksOnly), id(customerId), id(otherAccountId), number(maxAmount),
         date(latest), number(minAmount), date(earliest), id(vendorId), lowestNumber, highestNumber,
         id(stockNumber), id(otherNameId)},
        errmsgs, ListReply::ReasonsAndList);
}

std::unique_ptr<qevClsPaymentGroupList>
qevClsLocalClient::getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsPaymentGroupList>(QStringLiteral("getDepositList"),
                                                      {id(stockNumber)}, errmsgs);
}

std::unique_ptr<qevClsRefundList>
qevClsLocalClient::getRefundList(double minAmount, double maxAmount, const QDate& minDate,
                                 const QDate& maxDate, qevClsErrorMsgs& errmsgs) const
{
    return getRefundList(minAmount, maxAmount, minDate, maxDate, errmsgs, progress);
}

std::unique_ptr<qevClsRefundList>
qevClsLocalClient::getRefundList(double minAmount, double maxAmount, const QDate& minDate,
                                 const QDate& maxDate, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsRefundList>(
        QStringLiteral("getRefundList"),
        {number(minAmount), number(maxAmount), date(minDate), date(maxDate)}, errmsgs);
}

std::unique_ptr<qevClsRepairList> qevClsLocalClient::getRepairList(qint32 stockNumber,
                                                                   qevClsErrorMsgs& errmsgs) const
{
    return getRepairList(stockNumber, errmsgs, progress);
}

std::unique_ptr<qevClsRepairList> qevClsLocalClient::getRepairList(qint32 stockNumber,
                                                                   qevClsErrorMsgs& errmsgs,
                                                                   ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsRepairList>(QStringLiteral("getRepairList"), {id(stockNumber)},
                                                errmsgs);
}

std::unique_ptr<qevClsAccountDeposits>
qevClsLocalClient::getaccountDepositList(qevClsErrorMsgs& errmsgs, bool creditCardOnly,
                                         bool cashOnly, const QString& location,
                                         ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsAccountDeposits>(
        QStringLiteral("getaccountDepositList"), {flag(creditCardOnly), flag(cashOnly), location},
        errmsgs, ListReply::ReasonsAndList);
}

std::unique_ptr<qevClsBankDepositList>
qevClsLocalClient::getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 acctId, qint32 intoId,
                                      double minAmt, double maxAmt, const QDate& minDate,
                                      const QDate& maxDate, qint32 custId, qint32 vendId,
                                      qint32 otherId, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsBankDepositList>(QStringLiteral("getBankDepositList"),
                                                     {id(acctId), id(intoId), number(minAmt),
                                                      number(maxAmt), date(minDate), date(maxDate),
                                                      id(custId), id(vendId), id(otherId)},
                                                     errmsgs, ListReply::ReasonsAndList);
}

std::unique_ptr<qevClsPendingCheckList>
qevClsLocalClient::getPendingChecks(qevClsErrorMsgs& errmsgs) const
{
    return getPendingChecks(errmsgs, progress);
}

std::unique_ptr<qevClsPendingCheckList>
qevClsLocalClient::getPendingChecks(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsPendingCheckList>(QStringLiteral("getPendingChecks"), {},
                                                      errmsgs, ListReply::ReasonsAndList);
}

std::unique_ptr<qevClsDealList> qevClsLocalClient::getDealList(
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
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsDealList>(QStringLiteral("getDealList"),
                                              {location,
                                               Vin,
                                               Make,
                                               Model,
                                               id(Year),
                                               Plates,
                                               color,
                                               body,
                                               date(soldBefore),
                                               date(soldAfter),
                                               date(boughtBefore),
                                               date(boughtAfter),
                                               IndividualSource,
                                               DealerSource,
                                               auctionSource,
                                               flag(inInventory),
                                               flag(isSold),
                                               ExcelID,
                                               flag(showCurrent),
                                               BuyerFirstName,
                                               BuyerLastName,
                                               flag(ignoreZero),
                                               flag(showNoteDealsOnly),
                                               flag(isTradeIn),
                                               flag(lessThan10SinceRepo),
                                               flag(noTitle),
                                               flag(unTransfered),
                                               flag(upForRepo),
                                               flag(withLoanPrincipal),
                                               flag(isOpen),
                                               flag(useAllColors),
                                               Feature,
                                               DealType,
                                               flag(hasDeposit),
                                               buyer,
                                               flag(fillTradeIN),
                                               flag(giveBack)},
                                              errmsgs);
}

std::unique_ptr<qevClsTransactionList> qevClsLocalClient::gettransactionList(
    qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
    const QString& minNumber, const QString& maxNumber, const QDate& earliest, const QDate& latest,
    qint32 companyId, qint32 customerId, qint32 stockNumber, qint32 lineAccountId,
    bool fundTransfersOnly) const
{
    return gettransactionList(errmsgs, accountId, minAmount, maxAmount, minNumber, maxNumber,
                              earliest, latest, companyId, customerId, stockNumber, QVariant(-1),
                              lineAccountId, fundTransfersOnly, progress);
}

std::unique_ptr<qevClsTransactionList> qevClsLocalClient::gettransactionList(
    qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
    const QString& minNumber, const QString& maxNumber, const QDate& earliest, const QDate& latest,
    qint32 companyId, qint32 customerId, qint32 stockNumber, const QVariant& ForID,
    qint32 lineAccountId, bool fundTransfersOnly, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsTransactionList>(
        QStringLiteral("gettransactionList"),
        {id(accountId), number(minAmount), number(maxAmount), minNumber, maxNumber, date(earliest),
         date(latest), id(companyId), id(customerId), id(stockNumber),
         ValueText::fromVariant(ForID), id(lineAccountId), flag(fundTransfersOnly)},
        errmsgs);
}

std::unique_ptr<qevClsJournalEntryList>
qevClsLocalClient::getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                             double maxAmount, const QDate& minDate, const QDate& maxDate,
                             qint32 companyId, qint32 customerId, qint32 stockNumber) const
{
    return getJEList(errmsgs, accountId, minAmount, maxAmount, minDate, maxDate, companyId,
                     customerId, stockNumber, progress);
}

std::unique_ptr<qevClsJournalEntryList>
qevClsLocalClient::getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                             double maxAmount, const QDate& minDate, const QDate& maxDate,
                             qint32 companyId, qint32 customerId, qint32 stockNumber,
                             ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsJournalEntryList>(
        QStringLiteral("getJEList"),
        {id(accountId), number(minAmount), number(maxAmount), date(minDate), date(maxDate),
         id(companyId), id(customerId), id(stockNumber)},
        errmsgs);
}

std::unique_ptr<qevClsLaborTrackingList>
qevClsLocalClient::getLaborList(qevClsErrorMsgs& errmsgs, const QString& employee,
                                const QDate& minDate, const QDate& maxDate, double minAmount,
                                double maxAmount, qint32 stockNumber) const
{
    return getLaborList(errmsgs, employee, minDate, maxDate, minAmount, maxAmount, stockNumber,
                        progress);
}

std::unique_ptr<qevClsLaborTrackingList> qevClsLocalClient::getLaborList(
    qevClsErrorMsgs& errmsgs, const QString& employee, const QDate& minDate, const QDate& maxDate,
    double minAmount, double maxAmount, qint32 stockNumber, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsLaborTrackingList>(QStringLiteral("getLaborList"),
                                                       {employee, date(minDate), date(maxDate),
                                                        number(minAmount), number(maxAmount),
                                                        id(stockNumber)},
                                                       errmsgs);
}

std::unique_ptr<qevClsRecieptList> qevClsLocalClient::getRecieptList(
    qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount, const QDate& fromDate,
    const QDate& toDate, qint32 wayPaid, qint32 payType, const QString& companyName,
    qint32 stockNumber, const QString& lastName, const QString& firstName, bool undeposited) const
{
    return getRecieptList(errmsgs, minAmount, maxAmount, fromDate, toDate, wayPaid, payType,
                          companyName, stockNumber, lastName, firstName, undeposited, progress);
}

std::unique_ptr<qevClsRecieptList>
qevClsLocalClient::getRecieptList(qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount,
                                  const QDate& fromDate, const QDate& toDate, qint32 wayPaid,
                                  qint32 payType, const QString& companyName, qint32 stockNumber,
                                  const QString& lastName, const QString& firstName,
                                  bool undeposited, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsRecieptList>(
        QStringLiteral("getRecieptList"),
        {number(minAmount), number(maxAmount), date(fromDate), date(toDate), id(wayPaid),
         id(payType), companyName, id(stockNumber), lastName, firstName, flag(undeposited)},
        errmsgs);
}

std::unique_ptr<qevClsBuisnessInvestmentList>
qevClsLocalClient::getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId,
                                     qint32 accountId, double minAmount, double maxAmount,
                                     const QDate& minDate, const QDate& maxDate) const
{
    return getInvestmentList(errmsgs, personId, companyId, accountId, minAmount, maxAmount, minDate,
                             maxDate, progress);
}

std::unique_ptr<qevClsBuisnessInvestmentList> qevClsLocalClient::getInvestmentList(
    qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId, double minAmount,
    double maxAmount, const QDate& minDate, const QDate& maxDate, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsBuisnessInvestmentList>(
        QStringLiteral("getInvestmentList"),
        {id(accountId), id(companyId), id(personId), number(maxAmount), date(maxDate),
         number(minAmount), date(minDate)},
        errmsgs);
}

std::unique_ptr<qevClsFeeList> qevClsLocalClient::getFeeList(qevClsErrorMsgs& errmsgs,
                                                             const QString& description,
                                                             qint32 accountId, double minAmount,
                                                             double maxAmount, const QDate& minDate,
                                                             const QDate& maxDate) const
{
    return getFeeList(errmsgs, description, accountId, minAmount, maxAmount, minDate, maxDate,
                      progress);
}

std::unique_ptr<qevClsFeeList> qevClsLocalClient::getFeeList(
    qevClsErrorMsgs& errmsgs, const QString& description, qint32 accountId, double minAmount,
    double maxAmount, const QDate& minDate, const QDate& maxDate, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsFeeList>(QStringLiteral("getFeeList"),
                                             {id(accountId), description, number(maxAmount),
                                              date(maxDate), number(minAmount), date(minDate)},
                                             errmsgs);
}

std::shared_ptr<qevClsPersonCompareList>
qevClsLocalClient::getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                                              qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsPersonCompareList>(QStringLiteral("getUnsynchronizedCustomers"),
                                                       {startsWith, endsWith, id(maxRecords)},
                                                       errmsgs);
}

std::shared_ptr<qevClsOtherNameCompareList>
qevClsLocalClient::getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                                              qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsOtherNameCompareList>(
        QStringLiteral("getUnsynchronizedothername"), {startsWith, endsWith, id(maxRecords)},
        errmsgs);
}

std::shared_ptr<qevClsCompanyCompareList>
qevClsLocalClient::getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                                              qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsCompanyCompareList>(
        QStringLiteral("getUnsynchronizedCompanies"), {startsWith, endsWith, id(maxRecords)},
        errmsgs);
}
