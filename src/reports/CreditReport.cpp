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

CreditReport::CreditReport(int perRow) : m_perRow(perRow) {}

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

void CreditReport::appendRow(QStringList cells)
{
    cells.resize(m_perRow);
    m_cells.append(cells);
}

void CreditReport::FillGrid(GridSink& grid) const
{
    for (int index = 0; index < rows(); ++index) {
        const QStringList cells = row(index);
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
    // A count of 0 or less reads no cell, whatever the object held.
    QStringList cells;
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

namespace CreditReportLoad {

// Accounts read per statement: well within the bound values both engines take.
constexpr qsizetype kChunk = 400;

QString marks(qsizetype count)
{
    QStringList list(count, QStringLiteral("?"));
    return list.join(QStringLiteral(", "));
}

QString text(const Recordset& row, const char* column)
{
    return ValueText::fromVariant(row.value(QString::fromLatin1(column)));
}

CreditReport::NoteRow noteRow(const Recordset& rows)
{
    const auto number = [&rows](const char* column) {
        const QString name = QString::fromLatin1(column);
        return rows.isNull(name) ? 0.0 : rows.toDouble(name);
    };
    const auto date = [&rows](const char* column) {
        const QString name = QString::fromLatin1(column);
        return rows.isNull(name) ? QDate() : rows.toDate(name);
    };
    const auto isNull = [&rows](const char* column) {
        return rows.isNull(QString::fromLatin1(column));
    };
    CreditReport::NoteRow row;
    row.nullNumber = isNull("Number");
    row.nullDue = isNull("pmt date");
    row.nullAmount = isNull("pmt amt");
    row.nullPrincipal = isNull("Principal");
    row.nullTotalTax = isNull("total tax");
    row.number = number("Number");
    row.due = date("pmt date");
    row.paid = date("actual pmt date");
    row.amount = number("pmt amt");
    if (!rows.isNull(QStringLiteral("IntTaxCar")))
        row.intTaxCar = rows.toDouble(QStringLiteral("IntTaxCar"));
    row.principal = number("Principal");
    row.totalTax = number("total tax");
    return row;
}

CreditReport::MainFacts mainFacts(const Recordset& main)
{
    CreditReport::MainFacts facts;
    facts.buyer = {text(main, "Location_ID"),
                   text(main, "Note_Status"),
                   text(main, "tblbuyer1.last_name"),
                   text(main, "tblbuyer1.first_name"),
                   text(main, "tblbuyer1.street_address"),
                   text(main, "tblbuyer1.city") + QStringLiteral(", ") +
                       text(main, "tblbuyer1.state") + QStringLiteral(" ") +
                       text(main, "tblbuyer1.zip_code"),
                   text(main, "tblbuyer1.social_security_number")};
    if (main.isNull(QStringLiteral("tblbuyer2.social_security_number")))
        facts.secondBuyer = {QString(), QString(), QString()};
    else
        facts.secondBuyer = {text(main, "tblbuyer2.last_name"), text(main, "tblbuyer2.first_name"),
                             text(main, "tblbuyer2.social_security_number")};
    facts.sold = CreditReport::dateColumn(main, QStringLiteral("Our_Sell_Day"));
    if (!main.isNull(QStringLiteral("Closed_Date")))
        facts.closed = main.toDate(QStringLiteral("Closed_Date"));
    facts.contracted = text(main, "Contracted_Number_of_Payments");
    facts.perYear = text(main, "Number_of_Payments_Per_Year");
    facts.payment = text(main, "Car_Payment_Plus_Tax_Payment");
    return facts;
}

void loadChunk(const QList<qint64>& stocks, CreditReport::Accounts& accounts)
{
    QVariantList values;
    for (const qint64 stock : stocks)
        values.append(stock);
    const auto connection = Module1::getDatabase();
    Recordset notes(connection,
                    QStringLiteral("SELECT stocknum, Number, \"pmt date\", \"actual pmt date\", "
                                   "\"pmt amt\", IntTaxCar, Principal, \"total tax\" "
                                   "FROM tblcustaccts WHERE stocknum IN (%1) "
                                   "ORDER BY stocknum, Number")
                        .arg(marks(stocks.size())),
                    values, Recordset::Access::ReadOnly);
    for (; !notes.eof(); notes.moveNext())
        accounts.notes[notes.toLong(QStringLiteral("stocknum"))].append(noteRow(notes));
    Recordset main(
        connection,
        QStringLiteral(
            "SELECT Stock_Number, Location_ID, Note_Status, Our_Sell_Day, Closed_Date, "
            "Contracted_Number_of_Payments, Number_of_Payments_Per_Year, "
            "Car_Payment_Plus_Tax_Payment, \"tblbuyer1.last_name\", \"tblbuyer1.first_name\", "
            "\"tblbuyer1.street_address\", \"tblbuyer1.city\", \"tblbuyer1.state\", "
            "\"tblbuyer1.zip_code\", \"tblbuyer1.social_security_number\", "
            "\"tblbuyer2.last_name\", \"tblbuyer2.first_name\", "
            "\"tblbuyer2.social_security_number\" FROM Main WHERE Stock_Number IN (%1)")
            .arg(marks(stocks.size())),
        values, Recordset::Access::ReadOnly);
    for (; !main.eof(); main.moveNext())
        accounts.main.insert(main.toLong(QStringLiteral("Stock_Number")), mainFacts(main));
    try {
        Recordset misc(connection,
                       QStringLiteral("SELECT DISTINCT stocknum FROM tblcustacctsmisc "
                                      "WHERE stocknum IN (%1)")
                           .arg(marks(stocks.size())),
                       values, Recordset::Access::ReadOnly);
        for (; !misc.eof(); misc.moveNext())
            accounts.withMisc.insert(misc.toLong(QStringLiteral("stocknum")));
    } catch (const DbException& failure) {
        // A database without the misc ledger has no misc rows.
        if (failure.number() != DbException::MissingTable)
            throw;
    }
}

} // namespace CreditReportLoad

CreditReport::Accounts CreditReport::loadAccounts(const QList<qint64>& stockNumbers)
{
    Accounts accounts;
    for (qsizetype at = 0; at < stockNumbers.size(); at += CreditReportLoad::kChunk)
        CreditReportLoad::loadChunk(stockNumbers.mid(at, CreditReportLoad::kChunk), accounts);
    return accounts;
}

const CreditReport::MainFacts& CreditReport::Accounts::mainOf(qint64 stockNumber) const
{
    const auto found = main.constFind(stockNumber);
    if (found == main.constEnd())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    return *found;
}

QString CreditReport::dateColumn(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : dateText(row.toDate(column));
}

void CreditReport::needValue(bool isNull)
{
    constexpr qint32 invalidUseOfNull = 94;
    if (isNull)
        throw RaisedError(invalidUseOfNull, QStringLiteral("Invalid use of Null"));
}

int CreditReport::monthsBetween(const QDate& from, const QDate& to)
{
    return (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
}
