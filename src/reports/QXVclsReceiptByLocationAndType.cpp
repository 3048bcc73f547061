#include "reports/QXVclsReceiptByLocationAndType.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVmodReports.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "reports/ReportCells.h"

#include <QHash>
#include <array>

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

// The month's money by account location, place paid, pay type and way
// paid; a payment is counted once when it has at least one line.
QString sums()
{
    return QStringLiteral(
        "SELECT d.Location_ID AS account, g.placePaid AS place, g.payType AS paytype, "
        "p.wayPaid AS way, SUM(p.totalPayment) AS amount "
        "FROM tblPayment p JOIN tblPaymentGroup g ON g.id = p.paymentGroupID "
        "LEFT JOIN tblDeal d ON d.Stock_Number = g.stocknum "
        "WHERE g.paymentDate >= ? AND g.paymentDate < ? "
        "AND (g.removed IS NULL OR g.removed = ?) "
        "AND EXISTS (SELECT 1 FROM tblPaymentLines l WHERE l.paymentID = p.id) "
        "GROUP BY d.Location_ID, g.placePaid, g.payType, p.wayPaid");
}

// A location id's place in the list, compared without regard to case; -1
// for one not listed.
int locationIndex(const QStringList& locations, const QString& id)
{
    for (int i = 0; i < locations.size(); ++i)
        if (locations.at(i).compare(id, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

struct Sums {
    // (account, place, paytype, way) and (account, place, way) and way.
    QHash<QString, double> cells;
    QHash<QString, double> subtotals;
    QHash<qint32, double> totals;
};

QString key(int a, int r, qint32 p, qint32 w)
{
    return QStringLiteral("%1|%2|%3|%4").arg(a).arg(r).arg(p).arg(w);
}

QString amountText(const QHash<QString, double>& sums, const QString& at)
{
    const auto found = sums.constFind(at);
    return found == sums.constEnd() ? QStringLiteral("0.00") : ReportCells::standard(*found);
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

    Sums found;
    // A payment taken on the month's last day carries its time of day: the
    // month ends where the next one starts.
    const QDate first = m_reportDate;
    const QDate next = first.addMonths(1);
    Recordset rows(Module1::getDatabase(), sums(), {first, next, false},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const double amount = rows.toDouble(QStringLiteral("amount"));
        const qint32 way = rows.toInt(QStringLiteral("way"));
        found.totals[way] += amount;
        const int a = locationIndex(locations, rows.text(QStringLiteral("account")));
        const int r = locationIndex(locations, rows.text(QStringLiteral("place")));
        if (rows.isNull(QStringLiteral("account")) || a < 0 || r < 0)
            continue;
        found.cells[key(a, r, rows.toInt(QStringLiteral("paytype")), way)] += amount;
        found.subtotals[key(a, r, 0, way)] += amount;
    }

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
                    m_cells[kLabelColumns + j][block + t] =
                        amountText(found.cells, key(a, r, types.at(t).id, ways.at(j).id));
            }
            labelRow(block + p + 1, QStringLiteral("SUBTOTAL"));
            for (int j = 0; j < w; ++j)
                m_cells[kLabelColumns + j][block + p + 1] =
                    amountText(found.subtotals, key(a, r, 0, ways.at(j).id));
        }
    }
    const int total = m_rowCount - 1;
    m_cells[0][total] = QStringLiteral("TOTAL");
    for (int j = 0; j < w; ++j) {
        const auto sum = found.totals.constFind(ways.at(j).id);
        m_cells[kLabelColumns + j][total] =
            sum == found.totals.constEnd() ? QStringLiteral("0.00") : ReportCells::standard(*sum);
    }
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
