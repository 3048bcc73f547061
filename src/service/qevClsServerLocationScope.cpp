#include "service/qevClsServerLocationScope.h"

#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRefund.h"
#include "platform/DbConnection.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsRepair.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"
#include "service/qevClsServerStoredRows.h"

#include <QHash>

namespace {

// What an argument the request table names generically carries.
enum class Carries {
    StockNumber,  // a list's filter (0 or -1: none)
    Location,     // a list's location
    Destination,  // where a car goes; empty: it stays
    Vin,          // a VIN, empty: none
    DealList,     // deals by their text
    Transaction,  // a register transaction's text
    Refund,       // a refund's text, with its transaction
    Deposit,      // a location's account deposit
    PaymentGroup, // a payment group's text
};

struct Further {
    qint32 argument; // 1-based
    Carries carries;
};

// The arguments whose names in the request table do not say what they
// carry, by request.
const QHash<QString, QList<Further>>& furtherArguments()
{
    static const QHash<QString, QList<Further>> further{
        {QStringLiteral("getDealList"), {{1, Carries::Location}}},
        {QStringLiteral("gettransactionList"), {{10, Carries::StockNumber}}},
        {QStringLiteral("getJEList"), {{8, Carries::StockNumber}}},
        {QStringLiteral("getLaborList"), {{6, Carries::StockNumber}}},
        {QStringLiteral("getRecieptList"), {{8, Carries::StockNumber}}},
        {QStringLiteral("transferCar"), {{2, Carries::Destination}}},
        {QStringLiteral("changeStatus"), {{10, Carries::Destination}}},
        {QStringLiteral("getTradePayoff"), {{1, Carries::Vin}}},
        {QStringLiteral("getvehicleValueReport"), {{1, Carries::Vin}}},
        {QStringLiteral("editDeal"), {{2, Carries::Vin}}},
        {QStringLiteral("addComments"), {{1, Carries::DealList}}},
        {QStringLiteral("addTransaction"), {{1, Carries::Transaction}}},
        {QStringLiteral("voidTransaction"), {{1, Carries::Transaction}}},
        {QStringLiteral("deleteTransaction"), {{1, Carries::Transaction}}},
        {QStringLiteral("addRefund"), {{1, Carries::Refund}}},
        {QStringLiteral("deleteRefund"), {{1, Carries::Refund}}},
        {QStringLiteral("addaccountDeposit"), {{1, Carries::Deposit}}},
        {QStringLiteral("removeAccountDeposit"), {{1, Carries::Deposit}}},
        {QStringLiteral("transferDeposit"), {{2, Carries::PaymentGroup}}},
    };
    return further;
}

void addLines(const qevClsTransactionLineList& lines, std::vector<qint32>& stockNumbers)
{
    for (const auto& line : lines) {
        if (line)
            stockNumbers.push_back(line->stockNum());
    }
}

void addDeal(const qevClsDeal& deal, std::vector<qint32>& stockNumbers, QStringList& locations)
{
    stockNumbers.push_back(deal.stocknum());
    // A deal's text may place it at a location: only the desk's own.
    if (!deal.location().trimmed().isEmpty())
        locations.append(deal.location());
}

} // namespace

const QString qevClsServerLocationScope::kRefusal =
    QStringLiteral("This desk may work only with the data of its own location.");

bool qevClsServerLocationScope::allows(const qevClsInternetMsg& request, const QString& location)
{
    const Named named = namedBy(request);
    for (const QString& place : named.locations) {
        if (place.trimmed() != location)
            return false;
    }
    for (const QString& destination : named.destinations) {
        if (!destination.trimmed().isEmpty() && destination.trimmed() != location)
            return false;
    }
    for (const qint32 stock : named.stockNumbers) {
        if (stock > 0 && !standsAt(stock, location))
            return false;
    }
    for (const QString& vin : named.vins) {
        if (!vin.trimmed().isEmpty() && !vinStandsAt(vin, location))
            return false;
    }
    // A row named by its id is judged as it is stored, whatever the
    // desk's copy of it says.
    return qevClsServerStoredRows::standAt(qevClsServerStoredRows::namedBy(request), location);
}

bool qevClsServerLocationScope::allowsReply(const qevClsInternetMsg& request,
                                            const qevClsInternetMsg& reply, const QString& location)
{
    return qevClsServerStoredRows::standAt(qevClsServerStoredRows::handedOutBy(request, reply),
                                           location);
}

qevClsServerLocationScope::Named
qevClsServerLocationScope::namedBy(const qevClsInternetMsg& request)
{
    Named named;
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    if (!row)
        return named; // no such request: refused as unknown
    const qint32 count = qMin<qint32>(qint32(row->arguments.size()), request.args.Count());
    for (qint32 i = 0; i < count; ++i)
        readNamedArgument(row->arguments.at(i), request.args.item(i + 1).arg(), named);
    readFurtherArguments(request, named);
    return named;
}

void qevClsServerLocationScope::readNamedArgument(const QString& name, const QString& text,
                                                  Named& named)
{
    static const QStringList plain{QStringLiteral("stock number"), QStringLiteral("stocknum"),
                                   QStringLiteral("StockNumber")};
    if (isLocationArgument(name, text))
        named.locations.append(text);
    else if (plain.contains(name))
        named.stockNumbers.push_back(ValueText::toLong(text));
    else if (name == QStringLiteral("deal")) {
        // Some requests send the deal's stock number, others its text.
        bool number = false;
        const qint32 stock = text.trimmed().toInt(&number);
        if (number) {
            named.stockNumbers.push_back(stock);
            return;
        }
        qevClsDeal deal;
        deal.FromString(text);
        addDeal(deal, named.stockNumbers, named.locations);
    } else if (name == QStringLiteral("payment group")) {
        qevClsPaymentGroup group;
        group.FromString(text);
        named.stockNumbers.push_back(group.deal->stocknum());
    } else if (name == QStringLiteral("bill")) {
        qevClsRepair bill;
        bill.FromString(text);
        named.stockNumbers.push_back(bill.stocknum);
    } else if (name == QStringLiteral("document's text form")) {
        qevClsDoc document;
        document.FromString(text);
        named.stockNumbers.push_back(document.stocknum);
    } else {
        readRecordArgument(name, text, named);
    }
}

void qevClsServerLocationScope::readRecordArgument(const QString& name, const QString& text,
                                                   Named& named)
{
    if (name == QStringLiteral("labour entry")) {
        qevClsLaborTrackingEntry entry;
        entry.FromString(text);
        if (entry.car())
            named.stockNumbers.push_back(qint32(entry.car()->stocknum()));
    } else if (name == QStringLiteral("check")) {
        // A cashed check is taken at a location.
        qevClsCashedCheck check;
        check.FromString(text);
        named.destinations.append(check.location);
    } else if (name == QStringLiteral("pending check")) {
        qevClsPendingCheck check;
        check.FromString(text);
        addLines(check.check().list(), named.stockNumbers);
    } else if (name == QStringLiteral("vehicle")) {
        // A car taken in stands where its text places it ("NA": at none).
        qevClsCar car;
        car.FromString(text);
        named.stockNumbers.push_back(qint32(car.stocknum()));
        if (car.location().trimmed() != QStringLiteral("NA"))
            named.destinations.append(car.location());
    }
}

void qevClsServerLocationScope::readFurtherArguments(const qevClsInternetMsg& request, Named& named)
{
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    const auto found = furtherArguments().constFind(row->operation);
    if (found == furtherArguments().cend())
        return;
    for (const Further& further : *found) {
        if (further.argument > request.args.Count())
            continue;
        const QString text = request.args.item(further.argument).arg();
        switch (further.carries) {
        case Carries::StockNumber:
            named.stockNumbers.push_back(ValueText::toLong(text));
            break;
        case Carries::Location:
            named.locations.append(text);
            break;
        case Carries::Destination:
            named.destinations.append(text);
            break;
        case Carries::Vin:
            named.vins.append(text);
            break;
        case Carries::DealList: {
            qevClsDealList deals;
            deals.FromString(text);
            for (qint32 i = 1; i <= deals.Count(); ++i)
                addDeal(deals.item(i), named.stockNumbers, named.locations);
            break;
        }
        case Carries::Transaction: {
            try {
                qevClsTransaction transaction;
                transaction.FromString(text);
                addLines(transaction.list(), named.stockNumbers);
            } catch (const RaisedError&) {
                // A text that is no whole transaction names no car; the
                // request's own reading refuses it with the argument named.
            }
            break;
        }
        case Carries::Refund: {
            try {
                qevClsRefund refund;
                refund.FromString(text);
                addLines(refund.Transaction->list(), named.stockNumbers);
            } catch (const RaisedError&) {
                // A refund whose transaction is not whole names no car; the
                // request's own reading refuses it with the argument named.
            }
            break;
        }
        case Carries::Deposit: {
            qevClsAccountDeposit deposit;
            deposit.FromString(text);
            named.locations.append(deposit.location);
            break;
        }
        case Carries::PaymentGroup: {
            qevClsPaymentGroup group;
            group.FromString(text);
            named.stockNumbers.push_back(group.deal->stocknum());
            break;
        }
        }
    }
}

bool qevClsServerLocationScope::isLocationArgument(const QString& name, const QString& text)
{
    if (name == QStringLiteral("location id") || name == QStringLiteral("location text"))
        return true;
    // A location's record (a new location) is no location argument.
    return name == QStringLiteral("location") && !text.trimmed().startsWith(QLatin1Char('<'));
}

bool qevClsServerLocationScope::standsAt(qint32 stockNumber, const QString& location)
{
    const QVariant stands = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT Location_ID FROM tblDeal WHERE Stock_Number = ?"), {stockNumber});
    // A stock number without a deal reaches no location's data; the
    // request's own checks refuse it.
    return stands.isNull() || stands.toString().trimmed() == location;
}

bool qevClsServerLocationScope::vinStandsAt(const QString& vin, const QString& location)
{
    // The VIN's latest deal is the one a request by VIN reaches; any
    // spelling of the VIN reaches it.
    const QVariant stands = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT Location_ID FROM tblDeal WHERE Stock_Number = (SELECT "
                       "MAX(Stock_Number) FROM tblDeal WHERE "
                       "UPPER(TRIM(Vehicle_Identification_Number)) = ?)"),
        {vin.trimmed().toUpper()});
    return stands.isNull() || stands.toString().trimmed() == location;
}
