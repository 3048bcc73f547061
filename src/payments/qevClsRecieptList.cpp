#include "payments/qevClsRecieptList.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "payments/qevClsRecieptListPrintout.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace qevClsRecieptListParts {

// A date-time at midnight is bound as a plain date: on SQLite dates are ISO
// text, and a stored day must compare equal to the bound day.
QVariant boundMoment(const QDateTime& moment)
{
    if (moment.time() == QTime(0, 0))
        return moment.date();
    return moment;
}

QString joined(const QStringList& parts)
{
    return parts.join(QLatin1Char(' '));
}

// Texts by id of a small table (pay types, ways paid).
QHash<qint32, QString> namesOf(const QString& statement)
{
    QHash<qint32, QString> names;
    Recordset rows(Module1::getDatabase(), statement, {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        names.insert(rows.toInt(QStringLiteral("id")), rows.text(QStringLiteral("name")));
    return names;
}

// The payment rows of one group as the search reads them in order. What the
// rows share (day, pay type, payer, vehicle) is read once per group; rows of
// one way paid that follow each other become one amount before they go to
// the list, which would merge them alike. Vehicles are described after the
// last row, once each.
class GroupRows {
public:
    explicit GroupRows(qevClsRecieptList& list) : m_list(list)
    {
        m_paymentTypes =
            namesOf(QStringLiteral("SELECT ID AS id, payment_type AS name FROM tblPaymentTypes"));
        m_waysPaid =
            namesOf(QStringLiteral("SELECT ID AS id, Description AS name FROM tblWayPaid"));
    }

    void take(const Recordset& rows)
    {
        const qint32 groupId = rows.toInt(QStringLiteral("groupid"));
        if (groupId != m_id || !m_read) {
            flush();
            read(rows, groupId);
        }
        const QString wayPaid = m_waysPaid.value(rows.toInt(QStringLiteral("wayPaid")));
        const double amount = rows.toDouble(QStringLiteral("totalPayment"));
        if (m_pending && m_wayPaid == wayPaid) {
            m_amount += amount;
            return;
        }
        flush();
        m_wayPaid = wayPaid;
        m_amount = amount;
        m_pending = true;
    }

    // Adds the last rows and describes every vehicle.
    void finish()
    {
        flush();
        if (m_stockSeen.isEmpty())
            return;
        // The vehicles are read by the range of stock numbers they span,
        // one statement however many there are; those in between that no
        // receipt names are passed over.
        const auto [lowest, highest] =
            std::minmax_element(m_stockSeen.cbegin(), m_stockSeen.cend());
        QHash<qint32, QString> cars;
        Recordset rows(
            Module1::getDatabase(),
            QStringLiteral("SELECT d.Stock_Number, d.Old_System_ID, "
                           "d.Vehicle_Identification_Number, b.Body_Type AS Body, "
                           "mk.Make_Type AS Make, COALESCE(mo.Model, mm.Model) AS Model, "
                           "car.Year_of_Vehicle FROM tblDeal d "
                           "INNER JOIN tblCar car ON car.Vehicle_Identification_Number = "
                           "d.Vehicle_Identification_Number "
                           "LEFT JOIN tblMakeModel mm ON mm.ID = car.Make_Model_ID "
                           "LEFT JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
                           "LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID "
                           "LEFT JOIN tblBodys b ON b.ID = car.Body_ID "
                           "WHERE d.Stock_Number BETWEEN ? AND ?"),
            {*lowest, *highest}, Recordset::Access::ReadOnly);
        for (; !rows.eof(); rows.moveNext()) {
            const qint32 stock = rows.toInt(QStringLiteral("Stock_Number"));
            if (!m_stockSeen.contains(stock))
                continue;
            const QString vin = rows.text(QStringLiteral("Vehicle_Identification_Number"));
            cars.insert(
                stock, joined({rows.text(QStringLiteral("Old_System_ID")),
                               rows.text(QStringLiteral("Body")), rows.text(QStringLiteral("Make")),
                               rows.text(QStringLiteral("Model")),
                               rows.text(QStringLiteral("Year_of_Vehicle")), vin.right(6)}));
        }
        for (const auto& receipt : m_added)
            receipt->carInfo = cars.value(receipt->StockNumber);
    }

private:
    void read(const Recordset& rows, qint32 groupId)
    {
        m_id = groupId;
        m_read = true;
        // Making a local date-time looks at the time zone each time, so each
        // day is made once.
        const QString day = rows.text(QStringLiteral("paymentDate"));
        auto known = m_moments.constFind(day);
        if (known == m_moments.constEnd())
            known = m_moments.insert(day, rows.toDateTime(QStringLiteral("paymentDate")));
        m_moment = *known;
        m_stocknum =
            rows.isNull(QStringLiteral("stocknum")) ? 0 : rows.toInt(QStringLiteral("stocknum"));
        m_payer = joined({rows.text(QStringLiteral("CompanyName")),
                          rows.text(QStringLiteral("First_Name")),
                          rows.text(QStringLiteral("Last_Name"))});
        m_paymentFor = m_paymentTypes.value(rows.toInt(QStringLiteral("payType")));
        m_stockSeen.insert(m_stocknum);
    }

    void flush()
    {
        if (m_pending) {
            if (auto added = m_list.Add(m_moment, m_amount, m_payer, m_wayPaid, m_paymentFor, m_id,
                                        QString(), m_stocknum))
                m_added.append(added);
        }
        m_pending = false;
    }

    qevClsRecieptList& m_list;
    QHash<qint32, QString> m_paymentTypes;
    QHash<qint32, QString> m_waysPaid;
    QHash<QString, QDateTime> m_moments;
    QList<QSharedPointer<qevClsReciept>> m_added;
    QSet<qint32> m_stockSeen;
    qint32 m_id = -1;
    bool m_read = false;
    QDateTime m_moment;
    qint32 m_stocknum = 0;
    QString m_payer;
    QString m_paymentFor;
    QString m_wayPaid;
    double m_amount = 0;
    bool m_pending = false;
};

} // namespace qevClsRecieptListParts

qevClsRecieptList::qevClsRecieptList()
    : maxDate(EmptyDates::noDate(), QTime(0, 0)), minDate(EmptyDates::noDate(), QTime(0, 0))
{}

QString qevClsRecieptList::columnTitle(int column)
{
    static const QStringList titles{QStringLiteral("Car Info"), QStringLiteral("Date"),
                                    QStringLiteral("Payer"),    QStringLiteral("Amount"),
                                    QStringLiteral("Way Paid"), QStringLiteral("For")};
    return titles.value(column);
}

double qevClsRecieptList::totalAmt() const
{
    double sum = 0;
    for (const auto& row : m_rows.items())
        sum += row->amount;
    return sum;
}

void qevClsRecieptList::Clear()
{
    m_rows.clear();
}

void qevClsRecieptList::AddItem(const qevClsReciept& row)
{
    Add(row.tDate, row.amount, row.payer, row.wayPaid, row.paymentFor, row.id, row.carInfo,
        row.StockNumber);
}

QSharedPointer<qevClsReciept> qevClsRecieptList::Add(const QDateTime& date, double amount,
                                                     const QString& payer, const QString& wayPaid,
                                                     const QString& paymentFor, qint32 id,
                                                     const QString& carInfo, qint32 stockNumber)
{
    const QString key = wayPaid + ValueText::fromLong(id);
    if (const auto existing = m_rows.byKey(key)) {
        existing->amount += amount;
        return {};
    }
    auto row = QSharedPointer<qevClsReciept>::create();
    row->tDate = date;
    row->amount = amount;
    row->payer = payer;
    row->wayPaid = wayPaid;
    row->paymentFor = paymentFor;
    row->id = id;
    row->carInfo = carInfo;
    row->StockNumber = stockNumber;
    m_rows.add(row, key);
    return row;
}

QSharedPointer<qevClsReciept> qevClsRecieptList::item(qint32 index) const
{
    return m_rows.at(index);
}

QSharedPointer<qevClsReciept> qevClsRecieptList::item(const QString& key) const
{
    return m_rows.byKey(key);
}

qint32 qevClsRecieptList::Count() const
{
    return m_rows.count();
}

void qevClsRecieptList::Remove(qint32 index)
{
    m_rows.removeAt(index);
}

void qevClsRecieptList::Remove(const QString& key)
{
    m_rows.removeKey(key);
}

QList<QSharedPointer<qevClsReciept>> qevClsRecieptList::NewEnum() const
{
    return m_rows.items();
}

void qevClsRecieptList::fillList()
{
    QString search = QStringLiteral("FROM tblPayment p "
                                    "INNER JOIN tblPaymentGroup g ON p.paymentGroupID = g.id "
                                    "INNER JOIN tblPerson per ON per.ID = g.cust "
                                    "INNER JOIN tblPaymentTypes pt ON pt.ID = g.payType "
                                    "INNER JOIN tblWayPaid wp ON wp.ID = p.wayPaid "
                                    "INNER JOIN tblDeal d ON d.Stock_Number = g.stocknum "
                                    "INNER JOIN tblCar car ON car.Vehicle_Identification_Number = "
                                    "d.Vehicle_Identification_Number "
                                    "WHERE g.removed = ?");
    QVariantList values{false};
    const auto where = [&search, &values](const QString& condition, const QVariant& value) {
        search += QStringLiteral(" AND ") + condition;
        values.append(value);
    };
    const QDateTime unsetDate(EmptyDates::noDate(), QTime(0, 0));
    if (stocknum != -1)
        where(QStringLiteral("g.stocknum = ?"), stocknum);
    if (minDate != unsetDate)
        where(QStringLiteral("g.paymentDate >= ?"), qevClsRecieptListParts::boundMoment(minDate));
    if (maxDate != unsetDate)
        where(QStringLiteral("g.paymentDate < ?"),
              qevClsRecieptListParts::boundMoment(maxDate.addSecs(1)));
    // The amount bounds act on each payment row before rows of one group
    // merge, so a merged row may pass the highest amount.
    if (minAmount != -1)
        where(QStringLiteral("p.totalPayment >= ?"), minAmount);
    if (maxAmount != -1)
        where(QStringLiteral("p.totalPayment <= ?"), maxAmount);
    if (waypaidid != -1)
        where(QStringLiteral("p.wayPaid = ?"), waypaidid);
    const QString like = QStringLiteral(" ILIKE ?") + LikePattern::escapeClause();
    if (!companyName.isEmpty())
        where(QStringLiteral("per.CompanyName") + like,
              LikePattern::startsWith(companyName));
    if (!FirstName.isEmpty())
        where(QStringLiteral("per.First_Name") + like, LikePattern::startsWith(FirstName));
    if (!LastName.isEmpty())
        where(QStringLiteral("per.Last_Name") + like, LikePattern::startsWith(LastName));
    if (payID != -1)
        where(QStringLiteral("g.payType = ?"), payID);
    if (undeposited) {
        where(QStringLiteral("p.depositid = ?"), 0);
        where(QStringLiteral("p.wayPaid <= ?"), 4);
    }
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT g.id AS groupid, g.stocknum, g.paymentDate, "
                                  "p.totalPayment, per.CompanyName, per.First_Name, "
                                  "per.Last_Name, g.payType, p.wayPaid ") +
                       search + QStringLiteral(" ORDER BY g.paymentDate, g.id, p.id"),
                   values, Recordset::Access::ReadOnly);
    // A search may run over every payment ever taken: the rows carry ids, and
    // names and descriptions are read once each.
    qevClsRecieptListParts::GroupRows groups(*this);
    for (; !rows.eof(); rows.moveNext())
        groups.take(rows);
    groups.finish();
}

QString qevClsRecieptList::cellText(qint32 row, int column) const
{
    if (row == 0)
        return columnTitle(column);
    const auto receipt = item(row);
    if (!receipt)
        return {};
    switch (column) {
    case 0:
        return receipt->carInfo;
    case 1:
        return ValueText::fromDateTime(receipt->tDate);
    case 2:
        return receipt->payer;
    case 3:
        return ValueText::fromDouble(receipt->amount);
    case 4:
        return receipt->wayPaid;
    case 5:
        return receipt->paymentFor;
    default:
        return {};
    }
}

int qevClsRecieptList::visibleColumnCount() const
{
    return int(std::count(m_columnShown.begin(), m_columnShown.end(), true));
}

QString qevClsRecieptList::visibleCellText(qint32 row, int position) const
{
    int seen = -1;
    for (int column = 0; column < columnCount; ++column) {
        if (m_columnShown.at(std::size_t(column)) && ++seen == position)
            return cellText(row, column);
    }
    return {};
}

void qevClsRecieptList::addToGrid(GridSink& grid, ProgressSink* progress) const
{
    const int columns = visibleColumnCount();
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(columns);
    if (progress) {
        progress->setMaximum(Count() + 1);
        progress->setVisible(true);
    }
    QList<int> widths(columns, 0);
    for (qint32 row = 0; row <= Count(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QString text = visibleCellText(row, column);
            grid.setText(row, column, text);
            widths[column] = std::max(widths[column], grid.textWidth(text) + 90);
        }
        if (row > 0)
            grid.setRowData(row, item(row)->id);
        if (progress)
            progress->setValue(row + 1);
    }
    for (int column = 0; column < columns; ++column) {
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
        grid.setColumnWidth(column, widths.at(column));
    }
}

QDomElement qevClsRecieptList::ExportElements(const QString& elementName,
                                              const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_rows.items());
}

void qevClsRecieptList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsReciept row;
        row.ImportElement(child);
        AddItem(row);
    }
}

QString qevClsRecieptList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsRecieptList"), QStringLiteral("qevClsReciept")));
}

void qevClsRecieptList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevClsRecieptList::printList(std::optional<double> left, std::optional<double> top,
                                  QObject* owner)
{
    if (m_preview && m_preview->isOpen()) {
        if (m_preview->isVisible())
            m_preview->setFocus();
        return;
    }
    preparePrint();
    m_preview->display(left, top, owner, true);
    // Closed, the preview is let go, so the next call builds it anew.
    if (!m_preview->isOpen())
        m_preview.reset();
}

void qevClsRecieptList::preparePrint()
{
    // The printout holds the rows as they are now; the preview asks it for
    // its pages whenever it paints them, on the screen or the printer.
    auto printout = std::make_shared<qevClsRecieptListPrintout>(*this);
    fuvClsPreviewPort::Document document;
    document.caption = QString::fromLatin1(qevClsRecieptListPrintout::previewCaption());
    document.enableEdit = false;
    document.paperSize = 1;
    document.minMargins = 360;
    document.paginate = [printout](fuvCtlPainter& painter) {
        return qint32(printout->Paginate(painter));
    };
    document.paintPage = [printout](qint16 page, fuvCtlPainter& painter) {
        printout->PaintPage(page, painter);
    };
    m_preview = fuvClsPreviewPort::current().create(document);
}
