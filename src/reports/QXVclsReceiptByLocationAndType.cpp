#include "reports/QXVclsReceiptByLocationAndType.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "platform/SharedReadConnection.h"
#include "reports/ReportCells.h"

#include <array>
#include <memory>

namespace QXVclsReceiptByLocationAndTypeRules {

constexpr int kLabelColumns = 3;

// Pay type names compared exactly: "down" is translated, "Down" is not.
constexpr std::array<ReportText, 12> payTypes = {{
    {u"Account Payment", u"Cuenta"},
    {u"Change", u"Cambio"},
    {u"Deferred Cash Deal Payment", u"Pago diferido en venta al contado"},
    {u"deposit", u"Deposito"},
    {u"down", u"Enganche"},
    {u"misc Fee", u"Cuotas"},
    {u"Other", u"Otro"},
    {u"payment to account", u"Pago a cuenta"},
    {u"retail", u"Menudeo"},
    {u"Sales Reciept", u"Recibo de Venta"},
    {u"Sold Note", u"Nota de Venta"},
    {u"wholesale", u"Mayoreo"},
}};

QString payTypeLabel(const QString& name, bool spanish)
{
    if (spanish)
        for (const ReportText& t : payTypes)
            if (name == QString::fromUtf16(t.english))
                return QString::fromUtf16(t.spanish);
    return name;
}

QString wayPaidHeading(const QString& description, bool spanish)
{
    return spanish && description == QStringLiteral("Cash") ? QStringLiteral("Efectivo")
                                                            : description;
}

struct Named {
    qint32 id = 0;
    QString text;
};

QList<Named> read(const QString& statement, const QString& id, const QString& text)
{
    QList<Named> rows;
    Recordset set(Module1::getDatabase(), statement, {}, Recordset::Access::ReadOnly);
    for (; !set.eof(); set.moveNext())
        rows.append({id.isEmpty() ? 0 : set.toInt(id), set.text(text)});
    return rows;
}

// The month's money of one way paid, a payment counted once when it has at
// least one line and a removed group not at all. The blocks add the deal's
// location (the account's), the place paid and, for a cell, the pay type;
// a location matches its id whatever the letter case.
QString sumOfWay(bool ofBlock, bool ofPayType)
{
    QString statement = QStringLiteral(
        "SELECT SUM(p.totalPayment) FROM tblPayment p "
        "JOIN tblPaymentGroup g ON g.id = p.paymentGroupID ");
    if (ofBlock)
        statement += QStringLiteral("JOIN tblDeal d ON d.Stock_Number = g.stocknum ");
    statement += QStringLiteral(
        "WHERE g.paymentDate >= ? AND g.paymentDate < ? "
        "AND (g.removed IS NULL OR g.removed = ?) "
        "AND EXISTS (SELECT 1 FROM tblPaymentLines l WHERE l.paymentID = p.id) "
        "AND p.wayPaid = ?");
    if (ofBlock)
        statement += QStringLiteral(
            " AND LOWER(d.Location_ID) = LOWER(?) AND LOWER(g.placePaid) = LOWER(?)");
    if (ofPayType)
        statement += QStringLiteral(" AND g.payType = ?");
    return statement;
}

// One amount cell: "0.00" when no payment was found.
QString amountText(DbConnection& connection, const QString& statement, const QVariantList& values)
{
    const QVariant sum = connection.scalar(statement, values);
    return DbValue::isNull(sum) ? QStringLiteral("0.00")
                                : ReportCells::standard(DbValue::toDouble(sum));
}

} // namespace QXVclsReceiptByLocationAndTypeRules

void QXVclsReceiptByLocationAndType::setReportdate(const QDate& value)
{
    m_reportDate = QDate(value.year(), value.month(), 1);
}

void QXVclsReceiptByLocationAndType::resize(int columns, int rows)
{
    m_colCount = columns;
    m_rowCount = rows;
    m_cells = QList<QStringList>(columns, QStringList(rows));
}

void QXVclsReceiptByLocationAndType::CalulateAll()
{
    using namespace QXVclsReceiptByLocationAndTypeRules;
    const bool spanish = LanguageSwitch::isSpanish();
    const SharedReadConnection reads;
    const QList<Named> ways = read(QStringLiteral("SELECT * FROM tblWayPaid ORDER BY Payment_Type"),
                                   QStringLiteral("ID"), QStringLiteral("Description"));
    QStringList locations;
    for (const Named& location :
         read(QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID <> 'NA'"), QString(),
              QStringLiteral("Location_ID")))
        locations.append(location.text);
    const QList<Named> types =
        read(QStringLiteral("SELECT * FROM tblPaymentTypes ORDER BY Payment_Type"),
             QStringLiteral("ID"), QStringLiteral("Payment_Type"));
    const int w = int(ways.size());
    const int l = int(locations.size());
    const int p = int(types.size());

    // A payment taken on the month's last day carries its time of day: the
    // month ends where the next one starts.
    const QDate first = m_reportDate;
    const QDate next = first.addMonths(1);
    const std::shared_ptr<DbConnection> connection = Module1::getDatabase();
    const QString cellSum = sumOfWay(true, true);
    const QString subtotalSum = sumOfWay(true, false);
    const QString totalSum = sumOfWay(false, false);

    resize(w + kLabelColumns, (p + 3) * l * l + 2);
    m_cells[0][0] = spanish ? QStringLiteral("Proposito") : QStringLiteral("Purpose");
    m_cells[1][0] =
        spanish ? QStringLiteral("Locacion de Cuenta") : QStringLiteral("Account Location");
    m_cells[2][0] = spanish ? QStringLiteral("Recibido en") : QStringLiteral("Received At");
    for (int j = 0; j < w; ++j)
        m_cells[kLabelColumns + j][0] = wayPaidHeading(ways.at(j).text, spanish);
    for (int a = 0; a < l; ++a) {
        for (int r = 0; r < l; ++r) {
            const int block = 1 + (a * l + r) * (p + 3);
            const auto labelRow = [&](int row, const QString& label) {
                m_cells[0][row] = label;
                m_cells[1][row] = locations.at(a);
                m_cells[2][row] = locations.at(r);
            };
            for (int t = 0; t < p; ++t) {
                labelRow(block + t, payTypeLabel(types.at(t).text, spanish));
                for (int j = 0; j < w; ++j)
                    m_cells[kLabelColumns + j][block + t] = amountText(
                        *connection, cellSum,
                        {first, next, false, ways.at(j).id, locations.at(a), locations.at(r),
                         types.at(t).id});
            }
            labelRow(block + p + 1, QStringLiteral("SUBTOTAL"));
            for (int j = 0; j < w; ++j)
                m_cells[kLabelColumns + j][block + p + 1] =
                    amountText(*connection, subtotalSum,
                               {first, next, false, ways.at(j).id, locations.at(a),
                                locations.at(r)});
        }
    }
    const int total = m_rowCount - 1;
    m_cells[0][total] = QStringLiteral("TOTAL");
    for (int j = 0; j < w; ++j)
        m_cells[kLabelColumns + j][total] =
            amountText(*connection, totalSum, {first, next, false, ways.at(j).id});
}

void QXVclsReceiptByLocationAndType::FillGrid(GridSink& grid) const
{
    grid.setRowHeight(0, 440);
    grid.setColumnCount(m_colCount);
    grid.setRowCount(m_rowCount);
    for (int column = 0; column < m_colCount; ++column)
        for (int row = 0; row < m_rowCount; ++row)
            grid.setText(row, column, m_cells.at(column).at(row));
    QXVmodReports::sizeGridColumns(grid, 0);
}

QString QXVclsReceiptByLocationAndType::ToString() const
{
    const QString separator = ReportCells::separator();
    QString text = QStringLiteral("QXVclsReceiptByLocationAndType") + separator +
                   ValueText::fromDate(m_reportDate) + separator + ValueText::fromLong(m_rowCount) +
                   separator + ValueText::fromLong(m_colCount) + separator;
    for (const QStringList& column : m_cells)
        for (const QString& cell : column)
            text += cell + separator;
    return text;
}

void QXVclsReceiptByLocationAndType::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, ReportCells::separator());
    const QDate date = ValueText::toDate(TextForm::field(fields, 1));
    const qint32 rows = ValueText::toLong(TextForm::field(fields, 2));
    const qint32 columns = ValueText::toLong(TextForm::field(fields, 3));
    if (rows < 0 || columns < 0 || fields.size() < 4 + qint64(rows) * columns)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The text holds fewer cells than its counts"));
    QList<QStringList> cells(columns);
    for (int column = 0; column < columns; ++column)
        cells[column] = fields.mid(4 + column * rows, rows);
    m_reportDate = date;
    m_rowCount = rows;
    m_colCount = columns;
    m_cells = cells;
}
