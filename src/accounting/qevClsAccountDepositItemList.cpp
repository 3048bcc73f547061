#include "accounting/qevClsAccountDepositItemList.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/Clipboard.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

namespace {

constexpr qint16 depositCashWay = 1;
constexpr qint16 depositCheckWay = 2;
constexpr qint16 depositMoneyOrderWay = 3;
constexpr qint16 depositCardWay = 4;

// A position the list does not hold, and a key no item has, reach the
// caller as the collection's errors.
RaisedError missingItem()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsAccountDepositItemList"));
}

RaisedError missingKey()
{
    return RaisedError(RaisedError::InvalidArgument,
                       QStringLiteral("Invalid procedure call or argument"),
                       QStringLiteral("qevClsAccountDepositItemList"));
}

} // namespace

void qevClsAccountDepositItemList::AddItem(const qevClsAccountDepositItem& item)
{
    m_items.append(std::make_shared<qevClsAccountDepositItem>(item));
    m_itemKeys.append(QString());
}

qevClsAccountDepositItemList::Item qevClsAccountDepositItemList::Add(
    const QString& paymentBy, double creditCard, double cash, double checkMo, const QDateTime& payDate,
    const QString& wayPaid, const QString& takenBy, const QString& location, const QString& qbid,
    qint32 id, const QString& stocknum, qint16 waypaidid, const QString& key)
{
    if (!key.isEmpty() && m_keys.contains(key.toLower()))
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"));
    auto item = std::make_shared<qevClsAccountDepositItem>();
    item->paymentBy = paymentBy;
    item->creditCard = creditCard;
    item->cash = cash;
    item->checkMo = checkMo;
    item->payDate = payDate;
    item->wayPaid = wayPaid;
    item->takenBy = takenBy;
    item->location = location;
    item->qbid = qbid;
    item->id = id;
    item->stocknum = stocknum;
    item->waypaidid = waypaidid;
    const QString stored = key.toLower();
    m_items.append(item);
    m_itemKeys.append(stored);
    if (!stored.isEmpty())
        m_keys.insert(stored, item);
    return item;
}

void qevClsAccountDepositItemList::fillList()
{
    QString statement = QStringLiteral(
        "SELECT p.ID AS id, p.qbid AS qbid, p.totalPayment AS totalpayment, "
        "w.Description AS description, g.PaymentDate AS paymentdate, g.placePaid AS placepaid, "
        "pe.Last_Name AS last_name, pe.First_Name AS first_name, pe.CompanyName AS companyname, "
        "e.Display_ID AS display_id, w.ID AS waypaidid, d.Old_System_ID AS old_system_id "
        "FROM tblPaymentGroup g "
        "INNER JOIN tblPerson pe ON g.Cust = pe.ID "
        "INNER JOIN tblEmployee e ON g.Cashier = e.ID "
        "INNER JOIN tblPayment p ON g.ID = p.PaymentGroupID "
        "INNER JOIN tblWayPaid w ON p.wayPaid = w.ID "
        "INNER JOIN tblDeal d ON g.StockNum = d.stock_number "
        "WHERE g.removed = ? AND p.depositID = ? AND g.placePaid = ?");
    QVariantList values{false, depositId, location};
    if (checkCashMoneyOrderOnly) {
        statement += QStringLiteral(" AND w.ID <= ?");
        values.append(qint32(depositMoneyOrderWay));
    }
    if (creditCardsOnly) {
        statement += QStringLiteral(" AND w.ID = ?");
        values.append(qint32(depositCardWay));
    }
    statement += QStringLiteral(" ORDER BY p.ID");
    Clear();
    // The statement is left on the clipboard, so that the list a deposit
    // shows can be asked of the database again by hand. A server has no
    // clipboard.
    Clipboard::putText(statement);
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const auto way = qint16(rows.toInt(QStringLiteral("waypaidid")));
        const double amount = rows.toDouble(QStringLiteral("totalpayment"));
        double cash = 0;
        double checkMo = 0;
        double card = 0;
        if (way == depositCashWay)
            cash = amount;
        else if (way == depositCheckWay || way == depositMoneyOrderWay)
            checkMo = amount;
        else if (way == depositCardWay)
            card = amount;
        else
            continue;
        const QString payer = rows.text(QStringLiteral("companyname")) + u' ' +
                              rows.text(QStringLiteral("first_name")) + u' ' +
                              rows.text(QStringLiteral("last_name"));
        Add(payer, card, cash, checkMo, rows.toDateTime(QStringLiteral("paymentdate")),
            rows.text(QStringLiteral("description")), rows.text(QStringLiteral("display_id")),
            rows.text(QStringLiteral("placepaid")), rows.text(QStringLiteral("qbid")),
            rows.toInt(QStringLiteral("id")), rows.text(QStringLiteral("old_system_id")), way);
    }
}

double qevClsAccountDepositItemList::totalCash() const
{
    double sum = 0;
    for (const auto& item : m_items)
        sum += item->cash;
    return sum;
}

double qevClsAccountDepositItemList::totalCheckAndMoneyorder() const
{
    double sum = 0;
    for (const auto& item : m_items)
        sum += item->checkMo;
    return sum;
}

double qevClsAccountDepositItemList::totalCreditCard() const
{
    double sum = 0;
    for (const auto& item : m_items)
        sum += item->creditCard;
    return sum;
}

qevClsAccountDepositItemList::Item qevClsAccountDepositItemList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw missingItem();
    return m_items.at(position - 1);
}

void qevClsAccountDepositItemList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        throw missingItem();
    removeAt(position - 1);
}

qevClsAccountDepositItemList::Item qevClsAccountDepositItemList::item(const QString& key) const
{
    const Item keyed = m_keys.value(key.toLower());
    if (!keyed)
        throw missingKey();
    return keyed;
}

void qevClsAccountDepositItemList::Remove(const QString& key)
{
    removeAt(m_items.indexOf(item(key)));
}

void qevClsAccountDepositItemList::removeAt(qsizetype index)
{
    m_items.removeAt(index);
    const QString key = m_itemKeys.takeAt(index);
    if (!key.isEmpty())
        m_keys.remove(key);
}

qint32 qevClsAccountDepositItemList::addToGrid(GridSink& grid) const
{
    const qint32 rows = Count() + 3;
    grid.setRowCount(0);
    grid.setRowCount(rows);
    grid.setColumnCount(9);
    grid.clearCells();
    grid.setColumnWidth(0, 500);
    for (int column = 1; column <= 8; ++column) {
        grid.setColumnWidth(column, 1400);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setColumnWidth(4, 500);
    grid.setColumnWidth(5, 500);
    const QStringList headings{QStringLiteral("receipt Number"),
                               QStringLiteral("Way Paid"),
                               QStringLiteral("Payment By"),
                               QStringLiteral("Date Paid"),
                               QStringLiteral("Payment Taken By"),
                               QStringLiteral("Account Location"),
                               QStringLiteral("Cash"),
                               QStringLiteral("Check/Moneyorder"),
                               QStringLiteral("Credit Card")};
    for (int column = 0; column < headings.size(); ++column)
        grid.setText(0, column, headings.at(column));
    qint32 row = 1;
    for (const auto& item : m_items) {
        const QStringList cells{ValueText::fromLong(item->id),
                                item->wayPaid,
                                item->paymentBy,
                                ValueText::fromDateTime(item->payDate),
                                item->takenBy,
                                item->location,
                                ValueText::fromDouble(item->cash),
                                ValueText::fromDouble(item->checkMo),
                                ValueText::fromDouble(item->creditCard)};
        for (int column = 0; column < cells.size(); ++column)
            grid.setText(row, column, cells.at(column));
        ++row;
    }
    return rows;
}

void qevClsAccountDepositItemList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsAccountDepositItem item;
        item.ImportElement(child);
        AddItem(item);
    }
}

QDomElement qevClsAccountDepositItemList::ExportElements(const QString& elementName,
                                                         const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const auto& item : m_items)
        element.appendChild(item->ExportElement(childName));
    return element;
}

void qevClsAccountDepositItemList::removeAfterReciptDate(const QDateTime& date)
{
    for (qint32 position = Count(); position >= 1; --position) {
        if (m_items.at(position - 1)->payDate > date)
            removeAt(position - 1);
    }
}

void qevClsAccountDepositItemList::removeAfterReciptNumber(qint32 number)
{
    for (qint32 position = Count(); position >= 1; --position) {
        if (m_items.at(position - 1)->id >= number)
            removeAt(position - 1);
    }
}
