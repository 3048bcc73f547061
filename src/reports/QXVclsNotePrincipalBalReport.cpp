#include "reports/QXVclsNotePrincipalBalReport.h"

#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVclsFigurePayoff.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsStatus.h"
#include "platform/DataFolder.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "reports/ReportCells.h"

#include <QFile>
#include <QSaveFile>

namespace QXVclsNotePrincipalBalReportRules {

// What the car principal owed may exceed the price by before the vehicle is
// put on the check list.
constexpr double kCheckMargin = 0.05;

// A deal not sold yet shows the not-set sale date.
QString sellDateText(const Recordset& row)
{
    const QString column = QStringLiteral("Our_Sell_Day");
    return ValueText::fromDate(row.isNull(column) ? EmptyDates::notSet() : row.toDate(column));
}

} // namespace QXVclsNotePrincipalBalReportRules

QString QXVclsNotePrincipalBalReport::checkListFile() const
{
    return m_checkListFile.isEmpty()
               ? DataFolder::current().path() + QStringLiteral("qxvnoteremaining.txt")
               : m_checkListFile;
}

QStringList QXVclsNotePrincipalBalReport::checkListLines() const
{
    using namespace QXVclsNotePrincipalBalReportRules;
    const auto connection = Module1::getDatabase();
    Recordset rows(connection,
                   // A deal without note rows owes no car principal: it can only be
                   // listed for a price of -0.05 or less, so only those are read.
                   QStringLiteral("SELECT m.Stock_Number, m.Price, m.Our_Sell_Day FROM Main m "
                                  "WHERE m.Stock_Number > 0 AND (m.Price <= ? OR EXISTS "
                                  "(SELECT 1 FROM tblcustaccts c WHERE c.stocknum = "
                                  "m.Stock_Number)) ORDER BY m.Stock_Number"),
                   {-kCheckMargin}, Recordset::Access::ReadOnly);
    QStringList lines;
    for (; !rows.eof(); rows.moveNext()) {
        const qint64 stock = rows.toLong(QStringLiteral("Stock_Number"));
        const double price =
            rows.isNull(QStringLiteral("Price")) ? 0.0 : rows.toDouble(QStringLiteral("Price"));
        if (QXVclsFigurePayoff::carPrincOwed(connection, stock) - price < kCheckMargin)
            continue;
        // The account's newest status change; with no history the status
        // keeps its empty description and its no-date.
        qevClsStatus status;
        status.fromStock(stock);
        lines.append(ValueText::fromLong(stock) + QLatin1Char(' ') + sellDateText(rows) +
                     QLatin1Char(' ') + status.CurrentStatus() +
                     ValueText::fromDate(status.StatusDate()));
    }
    return lines;
}

void QXVclsNotePrincipalBalReport::writeCheckList(const QStringList& lines)
{
    // The old lines and the new ones go to a temporary file that then takes
    // the list's place, so a failed write never leaves half a list.
    m_checkListFailure.clear();
    const QString path = checkListFile();
    QByteArray content;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            m_checkListFailure = old.errorString();
            return;
        }
        content = old.readAll();
    }
    for (const QString& line : lines)
        content += line.toLocal8Bit() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        m_checkListFailure = file.errorString();
}

void QXVclsNotePrincipalBalReport::CalculateAll()
{
    writeCheckList(checkListLines());
    const auto connection = Module1::getDatabase();
    m_lastCellIndex = 0;
    Recordset accounts(connection,
                       QStringLiteral("SELECT Stock_Number FROM Main WHERE StatusID = 1 "
                                      "ORDER BY Stock_Number"),
                       {}, Recordset::Access::ReadOnly);
    QList<qint64> stocks;
    for (; !accounts.eof(); accounts.moveNext())
        stocks.append(accounts.toLong(QStringLiteral("Stock_Number")));
    if (stocks.isEmpty()) {
        m_cells.clear();
        m_lastCellIndex = -2;
        return;
    }
    // An active account without a buyer keeps an empty row, after the
    // others: it still counts among the active accounts.
    m_cells = QStringList(stocks.size() * kCells);
    m_lastCellIndex = qint32(m_cells.size()) - 1;
    int row = 0;
    for (const qint64 stock : stocks) {
        const Recordset buyer(
            connection,
            QStringLiteral("SELECT d.Old_System_ID, d.Stock_Number, p.Last_Name, p.First_Name "
                           "FROM tblPerson p LEFT JOIN tblDeal d ON p.ID = d.Buyer_1 "
                           "WHERE d.Stock_Number = ?"),
            {stock}, Recordset::Access::ReadOnly);
        if (buyer.eof())
            continue;
        const QChar tab(QLatin1Char('\t'));
        storeLine(row++, buyer.text(QStringLiteral("Old_System_ID")) + tab +
                             buyer.text(QStringLiteral("Last_Name")) + tab +
                             buyer.text(QStringLiteral("First_Name")) + tab +
                             ValueText::fromDouble(QXVmodReports::getCarPrincBalZ(
                                 stock, connection, m_reportDate)));
    }
}

void QXVclsNotePrincipalBalReport::storeLine(int row, const QString& line)
{
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (int cell = 0; cell < kCells; ++cell)
        m_cells[row * kCells + cell] = pieces.value(cell);
}

void QXVclsNotePrincipalBalReport::FillGrid(GridSink& grid) const
{
    for (int first = 0; first + kCells - 1 <= m_lastCellIndex; first += kCells)
        grid.appendRow(m_cells.mid(first, kCells));
}

QString QXVclsNotePrincipalBalReport::ToString() const
{
    const QString separator = ReportCells::separator();
    QString text = QStringLiteral("QXVclsNotePrincipalBalReport") + separator +
                   ValueText::fromDate(m_reportDate) + separator +
                   ValueText::fromLong(m_lastCellIndex) + separator;
    // A count of 0 carries no cell, whatever cells the object still holds;
    // a report not computed yet counts cells it does not hold.
    for (int index = 0; m_lastCellIndex != 0 && index <= m_lastCellIndex && index < m_cells.size();
         ++index)
        text += m_cells.at(index) + separator;
    return text;
}

void QXVclsNotePrincipalBalReport::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, ReportCells::separator());
    const QDate date = ValueText::toDate(TextForm::field(fields, 1));
    const qint32 last = ValueText::toLong(TextForm::field(fields, 2));
    if (last > 0 && fields.size() < 3 + qint64(last) + 2)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The text holds fewer cells than its count"));
    m_reportDate = date;
    m_lastCellIndex = last;
    if (last > 0)
        // The empty piece after the final separator is read as one more cell.
        m_cells = fields.mid(3, last + 2);
}
