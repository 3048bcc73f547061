#include "deal/qevClsVehicleValueMemberList.h"

#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/SchemaBuilder.h"
#include "db/fuvModVersion.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"
#include "deal/qevClsDetailedDealList.h"
#include "deal/qevClsItemizedCharges.h"
#include "inventory/qevClsCar.h"
#include "platform/GridSink.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/qevClsRepairParts.h"

#include <QDomElement>
#include <QLocale>

namespace qevClsVehicleValueMemberListParts {

double round2(double value)
{
    return fuvModMath::roundTo(value, 2);
}

QDateTime dayOf(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

QString miscColumn(const char* name)
{
    return SchemaBuilder::identifier(QString::fromLatin1(name));
}

// The misc-ledger amounts of the stock above 0 whose kind the condition
// picks, summed per payment date, earliest first.
QList<std::pair<QDate, double>> paymentsByDate(qint32 stock, const QString& kinds)
{
    const QString paid = miscColumn("Payment Date");
    const QString amount = miscColumn("Amount Paid or Charged");
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ") + paid + QStringLiteral(" AS paid, SUM(") + amount +
                       QStringLiteral(") AS total FROM tblcustacctsmisc WHERE stocknum = ? AND ") +
                       amount + QStringLiteral(" > 0 AND (") + kinds +
                       QStringLiteral(") GROUP BY ") + paid + QStringLiteral(" ORDER BY ") + paid,
                   {stock}, Recordset::Access::ReadOnly);
    QList<std::pair<QDate, double>> groups;
    for (; !rows.eof(); rows.moveNext())
        groups.append(
            {rows.isNull(QStringLiteral("paid")) ? QDate() : rows.toDate(QStringLiteral("paid")),
             rows.toDouble(QStringLiteral("total"))});
    return groups;
}

} // namespace qevClsVehicleValueMemberListParts

qint16 qevClsVehicleValueMemberList::linecount() const
{
    qint32 rows = 0;
    for (const Item& member : m_members)
        rows += member->detailedDeals().linecount() + 2;
    return qint16(rows);
}

qevClsVehicleValueMemberList::Item
qevClsVehicleValueMemberList::AddItem(qevClsVehicleValueMember& member)
{
    return Add(member.sharedDetailedDeals());
}

qevClsVehicleValueMemberList::Item
qevClsVehicleValueMemberList::Add(std::shared_ptr<qevClsDetailedDealList> deals)
{
    auto member = std::make_shared<qevClsVehicleValueMember>();
    member->setDetailedDeals(std::move(deals));
    m_members.append(member);
    return member;
}

qevClsVehicleValueMember& qevClsVehicleValueMemberList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return *m_members.at(position - 1);
}

void qevClsVehicleValueMemberList::Remove(qint32 position)
{
    item(position);
    m_members.removeAt(position - 1);
}

qevClsVehicleValueMember& qevClsVehicleValueMemberList::item(const QString& /*key*/) const
{
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
}

void qevClsVehicleValueMemberList::Remove(const QString& key)
{
    item(key);
}

double qevClsVehicleValueMemberList::Balance(qint32 member, qint32 stay, qint32 line) const
{
    double total = 0;
    for (qint32 i = 1; i <= member; ++i) {
        qevClsDetailedDealList& stays = item(i).detailedDeals();
        const qint32 lastStay = i < member ? stays.Count() : stay;
        for (qint32 j = 1; j <= lastStay; ++j) {
            const qevClsDealDetailList& lines = stays.item(j).details();
            const qint32 lastLine = (i < member || j < stay) ? lines.Count() : line;
            for (qint32 k = 1; k <= lastLine; ++k)
                total += lines.item(k).amount();
        }
    }
    return qevClsVehicleValueMemberListParts::round2(total);
}

void qevClsVehicleValueMemberList::fill(const QString& vin, bool detailed, bool inInventoryOnly)
{
    QList<std::shared_ptr<qevClsDealDetailType>> types;
    for (qint32 id = 0; id <= 8; ++id) {
        types.append(std::make_shared<qevClsDealDetailType>());
        types.last()->id = id;
    }
    Clear();
    QString statement = QStringLiteral("SELECT * FROM Main WHERE Stock_Number > 0");
    QVariantList values;
    if (!vin.isEmpty()) {
        statement += QStringLiteral(" AND Vehicle_Identification_Number = ?");
        values.append(vin);
    }
    if (inInventoryOnly)
        statement += QStringLiteral(" AND Dealid = 0");
    statement += QStringLiteral(" ORDER BY Vehicle_Identification_Number, Stock_Number");
    // One connection for the report: the stays' figure queries run on it.
    const std::shared_ptr<DbConnection> db = Module1::getDatabase();
    Recordset rows(db, statement, values, Recordset::Access::ReadOnly);
    if (rows.eof())
        return;
    auto stays = std::make_shared<qevClsDetailedDealList>();
    while (!rows.eof()) {
        auto deal = std::make_shared<qevClsDeal>();
        qevClsCar& car = deal->car();
        car.setMake(rows.text(QStringLiteral("make")));
        car.setModel(rows.text(QStringLiteral("model")));
        car.setBody(rows.text(QStringLiteral("body")));
        car.setYear(qint16(rows.toInt(QStringLiteral("year_of_vehicle"))));
        deal->setStocknum(rows.toInt(QStringLiteral("stock_number")));
        auto lines = std::make_shared<qevClsDealDetailList>();
        addStayLines(rows, *lines, detailed, types, db);
        lines->Sort();
        stays->Add(lines, deal);

        const qint32 dealType = rows.toInt(QStringLiteral("dealid"));
        const bool notRestocked =
            !rows.isNull(QStringLiteral("restocked")) && !rows.toBool(QStringLiteral("restocked"));
        rows.moveNext();
        // A chain ends after a cash or wholesale sale or a stay that was not
        // restocked; consecutive rows join by that alone, whatever their VIN.
        if (dealType == 1 || dealType == 2 || notRestocked) {
            Add(stays);
            stays = std::make_shared<qevClsDetailedDealList>();
        }
    }
    if (stays->Count() > 0)
        Add(stays);
    Sort();
}

double qevClsVehicleValueMemberList::getPrincTTLDown(qint32 stock,
                                                     const std::shared_ptr<DbConnection>& db)
{
    // The first of 1900 asks the figures for every date.
    const QDate allDates = EmptyDates::noDate();
    return qevClsVehicleValueMemberListParts::round2(
        QXVmodReports::getCarPrincDown(stock, db, allDates) +
        QXVmodReports::getTitleLicenseDown(stock, db, allDates));
}

double qevClsVehicleValueMemberList::getPrincTTLPaidOn(const QDate& date, qint32 stock,
                                                       const std::shared_ptr<DbConnection>& db)
{
    return qevClsVehicleValueMemberListParts::round2(
        QXVmodReports::getCarPrincPaidOn(stock, db, date) +
        QXVmodReports::getTitleLicensePaidOn(stock, db, date));
}

void qevClsVehicleValueMemberList::addStayLines(
    const Recordset& row, qevClsDealDetailList& lines, bool detailed,
    const QList<std::shared_ptr<qevClsDealDetailType>>& types,
    const std::shared_ptr<DbConnection>& db) const
{
    using qevClsVehicleValueMemberListParts::dayOf;
    using qevClsVehicleValueMemberListParts::round2;
    const qint32 stock = row.toInt(QStringLiteral("stock_number"));
    qevClsDeal deal;
    qevClsErrorMsgs ignored;
    deal.fromStock(stock, ignored, false);
    if (deal.DealTypeID() != 0) {
        const QDateTime sold = dayOf(deal.SellDate());
        if (!detailed)
            lines.Add(sold, deal.Price(), QStringLiteral("Car Sold"), types.at(0));
        const double invTax = deal.calcInvTax();
        if (invTax > 0)
            lines.Add(sold, round2(-invTax), QStringLiteral("Inv Tax"), types.at(1));
        const double titleFee = deal.itemized().TitleFee();
        if (titleFee > 0)
            lines.Add(sold, round2(-titleFee), QStringLiteral("Title Fee"), types.at(3));
        const double licenseFee = deal.itemized().LicenseFee();
        if (licenseFee > 0)
            lines.Add(sold, round2(-licenseFee), QStringLiteral("License Fee"), types.at(2));
        if (deal.DealTypeID() == 3) {
            const double fees = round2(titleFee + licenseFee + invTax);
            const double down = deal.itemized().DownPayment();
            if (down > fees) {
                lines.Add(sold, fees, QStringLiteral("Deal fees paid from down"), types.at(8));
            } else {
                double left = fees;
                if (down > 0) {
                    left -= down;
                    lines.Add(sold, down, QStringLiteral("Deal fees paid from down"), types.at(8));
                }
                const QString kind = qevClsVehicleValueMemberListParts::miscColumn("For ID");
                const auto deferred = qevClsVehicleValueMemberListParts::paymentsByDate(
                    stock, kind + QStringLiteral(" <= 13 OR ") + kind + QStringLiteral(" = 19"));
                for (const auto& [date, sum] : deferred) {
                    if (left <= 0)
                        break;
                    if (!date.isValid())
                        continue;
                    const double part = left < sum ? left : sum;
                    lines.Add(dayOf(date), part, QStringLiteral("Deal fees paid from ddp"),
                              types.at(8));
                    left = left < sum ? 0 : left - sum;
                }
            }
        }
    }
    addChecksAndLedger(stock, lines, types);
    if (detailed && deal.DealTypeID() == 3) {
        Recordset paid(db,
                       QStringLiteral("SELECT DISTINCT ") +
                           qevClsVehicleValueMemberListParts::miscColumn("Actual Pmt Date") +
                           QStringLiteral(" AS paid FROM tblcustaccts WHERE stocknum = ? AND ") +
                           qevClsVehicleValueMemberListParts::miscColumn("Number") +
                           QStringLiteral(" > 0 ORDER BY 1"),
                       {stock}, Recordset::Access::ReadOnly);
        for (; !paid.eof(); paid.moveNext()) {
            if (paid.isNull(QStringLiteral("paid")))
                continue;
            const QDate day = paid.toDate(QStringLiteral("paid"));
            const double principal = getPrincTTLPaidOn(day, stock, db);
            if (principal > 0)
                lines.Add(dayOf(day), principal, QStringLiteral("principal payment"), types.at(8));
        }
        const double fromDown = getPrincTTLDown(stock, db);
        if (fromDown > 0)
            lines.Add(dayOf(deal.SellDate()), fromDown,
                      QStringLiteral("Principal/TTL/Inv Tax from Down"), types.at(8));
    }
    const bool restocked =
        !row.isNull(QStringLiteral("restocked")) && row.toBool(QStringLiteral("restocked"));
    if (restocked && !detailed) {
        const double owed = QXVmodReports::getCarPrincOwed(stock) -
                            QXVmodReports::getItemizedPrincUnpaid(stock, db);
        if (owed > 0)
            lines.Add(dayOf(deal.closedDate()), round2(-owed), QStringLiteral("Closed Bal"),
                      types.at(0));
    }
}

void qevClsVehicleValueMemberList::addChecksAndLedger(
    qint32 stock, qevClsDealDetailList& lines,
    const QList<std::shared_ptr<qevClsDealDetailType>>& types) const
{
    using qevClsVehicleValueMemberListParts::dayOf;
    using qevClsVehicleValueMemberListParts::miscColumn;
    // A check is the money that went out with it: one written for several
    // cars shows its whole total under each of their stays.
    qevClsTransactionList checks;
    checks.Clear();
    checks.stocknum = stock;
    checks.fillList();
    for (const auto& check : checks)
        lines.Add(check->transactiondate, -check->total(), check->memo, types.at(4));

    // A repair bill counts its labour and tax: its parts, outside repair and
    // towing are paid through checks of their own.
    qevClsRepairList repairs;
    repairs.stocknum = stock;
    repairs.fillRepairList(-1);
    for (const auto& bill : repairs.NewEnum())
        lines.Add(
            dayOf(bill->repairDate),
            qevClsVehicleValueMemberListParts::round2(
                -(bill->total() - bill->parts()->total() - bill->outSideCost - bill->towingCost)),
            bill->description, types.at(6));

    const QString kind = miscColumn("For ID");
    const QString amount = miscColumn("Amount Paid or Charged");
    Recordset charges(Module1::getDatabase(),
                      QStringLiteral("SELECT ") + miscColumn("Date Due") +
                          QStringLiteral(" AS due, ") + miscColumn("For") +
                          QStringLiteral(" AS what, ") + amount +
                          QStringLiteral(" AS charged FROM tblcustacctsmisc WHERE "
                                         "stocknum = ? AND ") +
                          kind + QStringLiteral(" IN (23, 24) AND ") + amount +
                          QStringLiteral(" < 0 ORDER BY ") + miscColumn("Number"),
                      {stock}, Recordset::Access::ReadOnly);
    for (; !charges.eof(); charges.moveNext())
        lines.Add(dayOf(charges.isNull(QStringLiteral("due"))
                            ? QDate()
                            : charges.toDate(QStringLiteral("due"))),
                  charges.toDouble(QStringLiteral("charged")),
                  charges.isNull(QStringLiteral("what")) ? QString()
                                                         : charges.text(QStringLiteral("what")),
                  types.at(5));
    for (const auto& [date, sum] : qevClsVehicleValueMemberListParts::paymentsByDate(
             stock, kind + QStringLiteral(" IN (23, 24, 25)"))) {
        if (date.isValid())
            lines.Add(dayOf(date), sum, QString(), types.at(8));
    }
}

void qevClsVehicleValueMemberList::Sort(ProgressSink* progress)
{
    const qint32 n = Count();
    if (n == 0)
        return;
    // The bar counts the copy and the refill on n and the heap sort on
    // n * n, and stays shown from the first phase to the end.
    if (progress) {
        progress->setMaximum(n);
        progress->setVisible(true);
        progress->setValue(0);
    }
    QList<Item> former;
    for (qint32 position = 1; position <= n; ++position) {
        former.append(m_members.at(position - 1));
        if (progress)
            progress->setValue(position);
    }
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(n * n);
    }
    const QList<qint32> order = qevClsDealDetailList::heapOrder(
        n, [&former, progress](QList<qint32>& index, qint32 a, qint32 m) {
            siftDown(former, index, a, m, progress);
        });
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(n);
    }
    Clear();
    for (qint32 k = 0; k < n; ++k) {
        AddItem(*former.at(order.at(k)));
        if (progress)
            progress->setValue(k);
    }
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
}

void qevClsVehicleValueMemberList::siftDown(const QList<Item>& former, QList<qint32>& index,
                                            qint32 a, qint32 m, ProgressSink* progress)
{
    qevClsDealDetailList::siftDown(
        index, a, m,
        [&former](qint32 left, qint32 right) {
            return former.at(left)->compare(*former.at(right));
        },
        progress);
}

void qevClsVehicleValueMemberList::addToGrid(GridSink& grid, int gridWidth) const
{
    // A stay without lines still takes its heading row and a blank row, so
    // the grid is sized from the layout and never written past its end.
    int needed = 1;
    for (const Item& member : m_members) {
        for (const auto& stay : member->detailedDeals().NewEnum())
            needed += std::max<qint32>(stay->details().Count(), 1) + 1;
        needed += 1;
    }
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setRowCount(std::max(int(linecount()) + 2, needed));
    grid.setColumnCount(6);
    const bool spanish = fuvModVersion::isSpanish();
    const QStringList english{QStringLiteral("Deal"),        QStringLiteral("Date"),
                              QStringLiteral("Amount"),      QStringLiteral("Type"),
                              QStringLiteral("Description"), QStringLiteral("Balance")};
    const QStringList spanishHeadings{QStringLiteral("Venta"),       QStringLiteral("Fecha"),
                                      QStringLiteral("Cantidad"),    QStringLiteral("Tipo"),
                                      QStringLiteral("Descripcion"), QStringLiteral("Balance")};
    const int divisors[] = {4, 12, 12, 6, 6, 12};
    for (int column = 0; column < 6; ++column) {
        grid.setText(0, column, spanish ? spanishHeadings.at(column) : english.at(column));
        grid.setColumnWidth(column,
                            int(fuvModMath::roundTo(double(gridWidth) / divisors[column], 0)));
    }
    int row = 1;
    double running = 0;
    for (const Item& member : m_members) {
        for (const auto& stay : member->detailedDeals().NewEnum()) {
            grid.setText(row, 0,
                         QString::number(stay->deal().stocknum()) + u' ' +
                             stay->deal().car().carInfo());
            for (const auto& line : stay->details().NewEnum()) {
                running += line->amount();
                grid.setText(row, 1, ValueText::fromDate(line->tDate().date()));
                grid.setText(row, 2, ValueText::fromDouble(line->amount()));
                grid.setText(row, 3, line->tType().description());
                grid.setText(row, 4, line->description());
                grid.setText(
                    row, 5,
                    ValueText::fromDouble(qevClsVehicleValueMemberListParts::round2(running)));
                ++row;
            }
            if (stay->details().Count() == 0)
                ++row;
            ++row;
        }
        ++row;
    }
}

QDomElement qevClsVehicleValueMemberList::ExportElements(const QString& name,
                                                         const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    for (const Item& member : m_members)
        element.appendChild(member->ExportElement(childName));
    return element;
}

void qevClsVehicleValueMemberList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsVehicleValueMember member;
        member.ImportElement(child);
        AddItem(member);
    }
}

QString qevClsVehicleValueMemberList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsVehicleValueMemberList"),
                                               QStringLiteral("qevClsVehicleValueMember")));
}

void qevClsVehicleValueMemberList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
