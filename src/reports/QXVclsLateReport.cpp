#include "reports/QXVclsLateReport.h"

#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsMiscTable.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "platform/SharedReadConnection.h"
#include "reports/CreditReport.h"
#include "reports/ReportCells.h"

#include <cmath>
#include <utility>

namespace QXVclsLateReportCalc {

// The working values of one account; every one starts afresh per account.
// An account with no note schedule, or behind on misc charges only, keeps
// these starting dates unless its misc ledger moves them: no payment yet
// (1/1/1900), late since tomorrow, no due dates.
struct Account {
    QDate lastPayment = EmptyDates::noDate();
    QDate lateSince;
    QDate dueDate;
    QDate nextDueDate;
    double amountBehind = 0;
    double nextDueAmount = 0;
    double payoffToday = 0;
    double totalBalance = 0;
};

struct NoteRow {
    double number = 0;
    QDate due;
    QDate paid;
    double amount = 0;    // 0 for a null amount
    double intTaxCar = 0; // 0 for a null balance
};

QList<NoteRow> noteRows(const std::shared_ptr<DbConnection>& connection, qint64 stock)
{
    Recordset rows(connection,
                   QStringLiteral("SELECT Number, \"pmt date\", \"actual pmt date\", \"pmt amt\", "
                                  "IntTaxCar FROM tblcustaccts WHERE stocknum = ? ORDER BY Number"),
                   {stock}, Recordset::Access::ReadOnly);
    QList<NoteRow> list;
    for (; !rows.eof(); rows.moveNext()) {
        const auto number = [&rows](const QString& column) {
            return rows.isNull(column) ? 0.0 : rows.toDouble(column);
        };
        const auto date = [&rows](const QString& column) {
            return rows.isNull(column) ? QDate() : rows.toDate(column);
        };
        list.append({number(QStringLiteral("Number")), date(QStringLiteral("pmt date")),
                     date(QStringLiteral("actual pmt date")), number(QStringLiteral("pmt amt")),
                     number(QStringLiteral("IntTaxCar"))});
    }
    return list;
}

void applyNote(const QList<NoteRow>& rows, const QDate& today, Account& account)
{
    if (rows.isEmpty())
        return;
    const NoteRow& opening = rows.first();
    const double regular = opening.amount;
    const double totalOfPayments = opening.intTaxCar;
    qsizetype lastPaid = -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).amount != 0 && rows.at(i).number != 0)
            lastPaid = i;
    account.lastPayment = lastPaid >= 0 ? rows.at(lastPaid).paid : EmptyDates::noDate();
    const qsizetype standIn = lastPaid >= 0 ? lastPaid : 0;
    const double balanceAtLast = rows.at(standIn).intTaxCar;
    account.lateSince = standIn + 1 < rows.size() ? rows.at(standIn + 1).due : today.addDays(1);
    qsizetype lastDue = -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).due.isValid() && rows.at(i).due < today)
            lastDue = i;
    if (lastDue >= 0) {
        const double scheduled = totalOfPayments - std::trunc(rows.at(lastDue).number) * regular;
        const double behind = balanceAtLast - scheduled;
        if (behind > 0) {
            account.amountBehind = behind;
            account.dueDate = rows.at(lastDue).due;
            if (lastDue + 1 < rows.size()) {
                account.nextDueDate = rows.at(lastDue + 1).due;
                account.nextDueAmount = regular + behind;
            } else {
                account.nextDueDate = account.dueDate;
                account.nextDueAmount = behind;
            }
        }
    }
    account.totalBalance = balanceAtLast;
}

void applyMiscDues(const std::shared_ptr<DbConnection>& connection, qint64 stock,
                   const QDate& today, Account& account)
{
    Recordset due(connection,
                  QStringLiteral("SELECT SUM(\"amount paid or charged\") AS total FROM "
                                 "tblcustacctsmisc WHERE stocknum = ? AND \"date due\" <= ?"),
                  {stock, today}, Recordset::Access::ReadOnly);
    if (!due.eof() && !due.isNull(QStringLiteral("total"))) {
        const double sum = due.toDouble(QStringLiteral("total"));
        if (sum < 0) {
            account.amountBehind += -sum;
            account.nextDueAmount += -sum;
        }
    }
    Recordset unpaid(connection,
                     QStringLiteral("SELECT MIN(\"date due\") AS earliest FROM tblcustacctsmisc "
                                    "WHERE stocknum = ? AND \"payment date\" IS NULL"),
                     {stock}, Recordset::Access::ReadOnly);
    if (!unpaid.eof() && !unpaid.isNull(QStringLiteral("earliest"))) {
        const QDate earliest = unpaid.toDate(QStringLiteral("earliest"));
        if (earliest < account.lateSince)
            account.lateSince = earliest;
    }
    Recordset paid(connection,
                   QStringLiteral("SELECT MAX(\"payment date\") AS latest FROM tblcustacctsmisc "
                                  "WHERE stocknum = ? AND \"amount paid or charged\" > ?"),
                   {stock, 0}, Recordset::Access::ReadOnly);
    if (!paid.eof() && !paid.isNull(QStringLiteral("latest"))) {
        const QDate latest = paid.toDate(QStringLiteral("latest"));
        if (latest > account.lastPayment)
            account.lastPayment = latest;
    }
}

QString dateCell(const QDate& date)
{
    return date.isValid() ? ValueText::fromDate(date) : QString();
}

QStringList rowCells(const Recordset& main, const Account& account, qint64 daysBehind)
{
    const auto text = [&main](const char* column) {
        return ValueText::fromVariant(main.value(QString::fromLatin1(column)));
    };
    const QString name =
        main.isNull(QStringLiteral("tblbuyer1.social_security_number"))
            ? text("tblbuyer1.companyname")
            : text("tblbuyer1.last_name") + QStringLiteral(", ") + text("tblbuyer1.first_name");
    return {name,
            text("Old_System_ID"),
            QStringLiteral(" ") + text("Year_of_Vehicle") + QStringLiteral(" ") + text("Make") +
                QStringLiteral(" ") + text("Model"),
            QString::number(daysBehind),
            dateCell(account.lastPayment),
            ReportCells::standard(account.amountBehind),
            text("Stock_Number"),
            text("tblbuyer1.street_address"),
            text("tblbuyer1.city"),
            text("tblbuyer1.state"),
            text("tblbuyer1.zip_code"),
            dateCell(account.dueDate),
            dateCell(account.nextDueDate),
            ReportCells::standard(account.nextDueAmount),
            ReportCells::standard(account.payoffToday),
            ReportCells::standard(account.totalBalance)};
}

QDate readDate(const QString& text)
{
    if (text == QStringLiteral("12:00:00 AM"))
        return ValueText::zeroDate();
    return ValueText::toDate(text);
}

} // namespace QXVclsLateReportCalc

void QXVclsLateReport::CalculateAll()
{
    using namespace QXVclsLateReportCalc;
    const SharedReadConnection reads;
    const auto connection = Module1::getDatabase();
    Recordset main(connection,
                   QStringLiteral("SELECT Stock_Number, Old_System_ID, Year_of_Vehicle, Make, "
                                  "Model, \"tblbuyer1.last_name\", \"tblbuyer1.first_name\", "
                                  "\"tblbuyer1.companyname\", "
                                  "\"tblbuyer1.social_security_number\", "
                                  "\"tblbuyer1.street_address\", \"tblbuyer1.city\", "
                                  "\"tblbuyer1.state\", \"tblbuyer1.zip_code\" "
                                  "FROM Main WHERE statusID = ? ORDER BY Stock_Number"),
                   {1}, Recordset::Access::ReadOnly);
    const auto figures = std::make_shared<QXVclsNoteDealFigures>();
    qint32 position = 0;
    QList<std::pair<qint32, QStringList>> listed;
    for (; !main.eof(); main.moveNext(), ++position) {
        const qint64 stock = main.toLong(QStringLiteral("Stock_Number"));
        Account account;
        account.lateSince = m_today.addDays(1);
        if (QXVmodReports::hasAccountRows(false, stock)) {
            applyNote(noteRows(connection, stock), m_today, account);
            qevClsAccountTable note;
            note.setDealFigures(figures);
            note.fromStock(qint32(stock));
            QDate payoffDate = m_today;
            account.payoffToday = note.calculatePayoff(payoffDate, false, false);
        }
        qevClsMiscTable misc;
        misc.fromStock(qint32(stock));
        const double miscPayoff = misc.calculatePayoff(EmptyDates::noDate());
        account.payoffToday += miscPayoff;
        account.totalBalance += miscPayoff;
        if (QXVmodReports::hasAccountRows(true, stock))
            applyMiscDues(connection, stock, m_today, account);
        const qint64 daysBehind = account.lateSince.daysTo(m_today);
        const bool late = daysBehind > MinDaysLate &&
                          account.lastPayment.addDays(MinDaysSinceLastPmt) < m_today &&
                          account.amountBehind > MinAmountLate;
        if (late)
            listed.append({position, rowCells(main, account, daysBehind)});
    }
    if (position == 0) {
        m_lastCellIndex = -1;
        return;
    }
    m_cells = QStringList(qsizetype(position) * kCells);
    m_lastCellIndex = position * kCells - 1;
    for (const auto& [at, row] : std::as_const(listed))
        setRow(at, row);
}

void QXVclsLateReport::setRow(qint32 position, const QStringList& row)
{
    for (int k = 0; k < kCells; ++k)
        (*m_cells)[qsizetype(position) * kCells + k] = k < row.size() ? row.at(k) : QString();
}

QList<QStringList> QXVclsLateReport::listedRows() const
{
    QList<QStringList> rows;
    if (!m_cells)
        return rows;
    for (qint32 i = 0; i < m_lastCellIndex && i + kCells <= m_cells->size(); i += kCells)
        if (!m_cells->at(i).isEmpty())
            rows.append(m_cells->mid(i, kCells));
    return rows;
}

void QXVclsLateReport::FillGrid(GridSink& grid) const
{
    for (const QStringList& cells : listedRows()) {
        const int at = grid.rowCount();
        grid.setRowCount(at + 1);
        for (int column = 0; column < cells.size() && column < grid.columnCount(); ++column)
            grid.setText(at, column, cells.at(column));
    }
}

QString QXVclsLateReport::ToString() const
{
    QStringList fields{
        QStringLiteral("QXVclsLateReport"),   CreditReport::dateText(m_reportDate),
        ValueText::fromLong(m_lastCellIndex), ValueText::fromDouble(MinAmountLate),
        ValueText::fromLong(MinDaysLate),     ValueText::fromLong(MinDaysSinceLastPmt)};
    if (m_cells)
        for (qint32 i = 0; i <= m_lastCellIndex && i < m_cells->size(); ++i)
            fields.append(TextForm::escape(m_cells->at(i), {separator()}));
    QString text;
    for (const QString& field : std::as_const(fields))
        text += field + separator();
    return text;
}

void QXVclsLateReport::FromString(const QString& text)
{
    const QStringList pieces = TextForm::split(text, separator());
    if (pieces.size() < 6)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The late report text is too short."));
    const QDate reportDate = QXVclsLateReportCalc::readDate(pieces.at(1));
    const qint32 last = ValueText::toLong(pieces.at(2));
    const double minAmount = ValueText::toDouble(pieces.at(3));
    const qint32 minDays = ValueText::toLong(pieces.at(4));
    const qint32 minSince = ValueText::toLong(pieces.at(5));
    if (last < -1)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("The late report text holds a negative cell index."));
    std::optional<QStringList> cells = m_cells;
    if (last >= 0) {
        if (pieces.size() < 6 + qsizetype(last) + 1)
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The late report text holds fewer cells than its "
                                             "index."));
        QStringList read;
        for (qsizetype i = 0; i <= last; ++i)
            read.append(TextForm::unescape(pieces.at(6 + i)));
        cells = read;
    }
    m_reportDate = reportDate;
    m_lastCellIndex = last;
    MinAmountLate = minAmount;
    MinDaysLate = minDays;
    MinDaysSinceLastPmt = minSince;
    m_cells = cells;
}
