#include "service/qevClsServerLocationScope.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsRepair.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

const QString qevClsServerLocationScope::kRefusal =
    QStringLiteral("This desk may work only with the data of its own location.");

bool qevClsServerLocationScope::allows(const qevClsInternetMsg& request, const QString& location)
{
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    if (!row)
        return true; // no such request: refused as unknown
    const qint32 named = qMin<qint32>(qint32(row->arguments.size()), request.args.Count());
    for (qint32 i = 0; i < named; ++i) {
        const QString& name = row->arguments.at(i);
        const QString text = request.args.item(i + 1).arg();
        if (isLocationArgument(name, text) && text.trimmed() != location)
            return false;
        const std::optional<qint32> stock = stockNumberIn(name, text);
        if (stock && !standsAt(*stock, location))
            return false;
    }
    return true;
}

std::optional<qint32> qevClsServerLocationScope::stockNumberIn(const QString& name,
                                                               const QString& text)
{
    static const QStringList plain{QStringLiteral("stock number"), QStringLiteral("stocknum"),
                                   QStringLiteral("StockNumber")};
    if (plain.contains(name))
        return ValueText::toLong(text);
    if (name == QStringLiteral("deal")) {
        // Some requests send the deal's stock number, others its text.
        bool number = false;
        const qint32 stock = text.trimmed().toInt(&number);
        if (number)
            return stock;
        qevClsDeal deal;
        deal.FromString(text);
        return deal.stocknum();
    }
    if (name == QStringLiteral("payment group")) {
        qevClsPaymentGroup group;
        group.FromString(text);
        return group.deal->stocknum();
    }
    if (name == QStringLiteral("bill")) {
        qevClsRepair bill;
        bill.FromString(text);
        return bill.stocknum;
    }
    if (name == QStringLiteral("document's text form")) {
        qevClsDoc document;
        document.FromString(text);
        return document.stocknum;
    }
    return std::nullopt;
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
