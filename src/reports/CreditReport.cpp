#include "reports/CreditReport.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVmodReports.h"
#include "platform/DbException.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <utility>

CreditReport::CreditReport(int perRow, QList<int> ssnColumns)
    : m_perRow(perRow), m_ssnColumns(std::move(ssnColumns))
{}

QDate CreditReport::zeroDate()
{
    return ValueText::zeroDate();
}

QString CreditReport::dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    if (date == zeroDate())
        return QStringLiteral("12:00:00 AM");
    return ValueText::fromDate(date);
}

QString CreditReport::maskedSsn(const QString& ssn)
{
    QString digits;
    for (const QChar c : ssn)
        if (c.isDigit())
            digits += c;
    if (digits.isEmpty())
        return {};
    return QStringLiteral("XXX-XX-") + digits.right(4);
}

void CreditReport::appendRow(QStringList cells)
{
    cells.resize(m_perRow);
    m_cells.append(cells);
}

void CreditReport::FillGrid(GridSink& grid) const
{
    for (int index = 0; index < rows(); ++index) {
        QStringList cells = row(index);
        for (const int column : m_ssnColumns)
            cells[column] = maskedSsn(cells.at(column));
        const int at = grid.rowCount();
        grid.setRowCount(at + 1);
        for (int column = 0; column < cells.size() && column < grid.columnCount(); ++column)
            grid.setText(at, column, cells.at(column));
    }
}

namespace CreditReportText {

QDate toDate(const QString& text)
{
    if (text == QStringLiteral("12:00:00 AM"))
        return CreditReport::zeroDate();
    return ValueText::toDate(text);
}

} // namespace CreditReportText

QString CreditReport::ToString() const
{
    QStringList fields{dateText(m_reportDate),
                       ValueText::fromLong(cellCount()),
                       ValueText::fromBool(ActiveAccounts),
                       dateText(StartDate),
                       dateText(EndDate),
                       ValueText::fromLong(MinMonths),
                       ValueText::fromLong(MaxDaysLAte),
                       ValueText::fromLong(MaxPmtsLAte)};
    fields.append(m_cells);
    QString text;
    for (const QString& field : std::as_const(fields))
        text += field + separator();
    return text;
}

void CreditReport::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, separator());
    if (fields.size() < 8)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The credit report text is too short."));
    const QDate reportDate = CreditReportText::toDate(fields.at(0));
    const qint32 count = ValueText::toLong(fields.at(1));
    const bool active = ValueText::toBool(fields.at(2));
    const QDate start = CreditReportText::toDate(fields.at(3));
    const QDate end = CreditReportText::toDate(fields.at(4));
    const qint16 minMonths = ValueText::toInteger(fields.at(5));
    const qint16 maxDays = ValueText::toInteger(fields.at(6));
    const qint16 maxPayments = ValueText::toInteger(fields.at(7));
    QStringList cells = m_cells;
    if (count > 0) {
        if (fields.size() < 8 + count)
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The credit report text holds fewer cells than "
                                             "its count."));
        if (count % m_perRow != 0)
            throw RaisedError(RaisedError::InvalidArgument,
                              QStringLiteral("The credit report text holds a part of a row."));
        cells = fields.mid(8, count);
    }
    m_reportDate = reportDate;
    ActiveAccounts = active;
    StartDate = start;
    EndDate = end;
    MinMonths = minMonths;
    MaxDaysLAte = maxDays;
    MaxPmtsLAte = maxPayments;
    m_cells = cells;
}

QList<qint64> CreditReport::chosenAccounts(const Recordset& location) const
{
    QList<qint64> accounts;
    if (ActiveAccounts) {
        const auto inProgress = QXVmodReports::openStatusInProgress(StartDate, EndDate, location);
        for (; !inProgress->eof(); inProgress->moveNext())
            accounts.append(inProgress->toLong(QStringLiteral("Stock_Number")));
        return accounts;
    }
    Recordset closed(Module1::getDatabase(),
                     QStringLiteral("SELECT Stock_Number FROM Main WHERE Dealid = ? "
                                    "AND isClosed = ? AND Date_of_Status_Change >= ? "
                                    "AND Date_of_Status_Change <= ? AND Location_ID = ? "
                                    "ORDER BY Stock_Number"),
                     {3, true, StartDate, EndDate, location.text(QStringLiteral("Location_ID"))},
                     Recordset::Access::ReadOnly);
    for (; !closed.eof(); closed.moveNext())
        accounts.append(closed.toLong(QStringLiteral("Stock_Number")));
    return accounts;
}

QList<CreditReport::NoteRow> CreditReport::noteRows(qint64 stockNumber)
{
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT Number, \"pmt date\", \"actual pmt date\", "
                                  "\"pmt amt\", IntTaxCar, Principal, \"total tax\" "
                                  "FROM tblcustaccts WHERE stocknum = ? ORDER BY Number"),
                   {stockNumber}, Recordset::Access::ReadOnly);
    QList<NoteRow> list;
    for (; !rows.eof(); rows.moveNext()) {
        NoteRow row;
        const auto number = [&rows](const QString& column) {
            return rows.isNull(column) ? 0.0 : rows.toDouble(column);
        };
        row.number = number(QStringLiteral("Number"));
        row.due = rows.isNull(QStringLiteral("pmt date")) ? QDate()
                                                          : rows.toDate(QStringLiteral("pmt date"));
        row.paid = rows.isNull(QStringLiteral("actual pmt date"))
                       ? QDate()
                       : rows.toDate(QStringLiteral("actual pmt date"));
        row.amount = number(QStringLiteral("pmt amt"));
        if (!rows.isNull(QStringLiteral("IntTaxCar")))
            row.intTaxCar = rows.toDouble(QStringLiteral("IntTaxCar"));
        row.principal = number(QStringLiteral("Principal"));
        row.totalTax = number(QStringLiteral("total tax"));
        list.append(row);
    }
    return list;
}

std::unique_ptr<Recordset> CreditReport::mainRow(qint64 stockNumber)
{
    auto row = std::make_unique<Recordset>(
        Module1::getDatabase(),
        QStringLiteral(
            "SELECT Stock_Number, Location_ID, Note_Status, Our_Sell_Day, Closed_Date, "
            "Contracted_Number_of_Payments, Number_of_Payments_Per_Year, "
            "Car_Payment_Plus_Tax_Payment, \"tblbuyer1.last_name\", \"tblbuyer1.first_name\", "
            "\"tblbuyer1.street_address\", \"tblbuyer1.city\", \"tblbuyer1.state\", "
            "\"tblbuyer1.zip_code\", \"tblbuyer1.social_security_number\", "
            "\"tblbuyer2.last_name\", \"tblbuyer2.first_name\", "
            "\"tblbuyer2.social_security_number\" FROM Main WHERE Stock_Number = ?"),
        QVariantList{stockNumber}, Recordset::Access::ReadOnly);
    if (row->eof())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    return row;
}

QString CreditReport::valueText(const Recordset& row, const QString& column)
{
    return ValueText::fromVariant(row.value(column));
}

QStringList CreditReport::buyerCells(const Recordset& main)
{
    const auto text = [&main](const char* column) {
        return valueText(main, QString::fromLatin1(column));
    };
    return {text("Location_ID"),
            text("Note_Status"),
            text("tblbuyer1.last_name"),
            text("tblbuyer1.first_name"),
            text("tblbuyer1.street_address"),
            text("tblbuyer1.city") + QStringLiteral(", ") + text("tblbuyer1.state") +
                QStringLiteral(" ") + text("tblbuyer1.zip_code"),
            text("tblbuyer1.social_security_number")};
}

QStringList CreditReport::secondBuyerCells(const Recordset& main)
{
    if (main.isNull(QStringLiteral("tblbuyer2.social_security_number")))
        return {QString(), QString(), QString()};
    return {valueText(main, QStringLiteral("tblbuyer2.last_name")),
            valueText(main, QStringLiteral("tblbuyer2.first_name")),
            valueText(main, QStringLiteral("tblbuyer2.social_security_number"))};
}

QString CreditReport::dateColumn(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : dateText(row.toDate(column));
}

int CreditReport::monthsBetween(const QDate& from, const QDate& to)
{
    return (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
}
