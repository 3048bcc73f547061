#include "reports/QXVclsLateReport.h"

#include "common/EmptyDates.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/NotePayoff.h"
#include "deal/NoteRows.h"
#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "reports/CreditReport.h"
#include "reports/ReportCells.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <utility>

namespace QXVclsLateReportCalc {

// How many accounts one batch of statements reads: well within what either
// engine binds in one statement, and few enough that binding the values
// (which costs more per value the more a statement has) stays cheap.
constexpr qsizetype kBatch = 250;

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

// What the misc ledger tells the report: its balance and the three
// questions about its dues (each unanswered when no row qualifies).
struct MiscFacts {
    bool hasRows = false;
    double payoff = 0;
    std::optional<double> dueSum;
    std::optional<QDate> earliestUnpaid;
    std::optional<QDate> latestPaid;
};

// Everything one account's figures are computed from, however it was read.
struct Inputs {
    QList<NoteRow> note; // empty without a note schedule
    double notePayoff = 0;
    MiscFacts misc;
};

// The columns of Main a row shows, read once per account.
struct MainRow {
    qint64 stock = 0;
    QString name;
    QString oldId;
    QString vehicle;
    QString stockText;
    QString street;
    QString city;
    QString state;
    QString zip;
};

void applyNote(const QList<NoteRow>& rows, const QDate& today, Account& account)
{
    if (rows.isEmpty())
        return;
    const NoteRow& opening = rows.first();
    const double regular = opening.pmtAmt;
    const double totalOfPayments = opening.intTaxCar;
    qsizetype lastPaid = -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).pmtAmt != 0 && rows.at(i).number != 0)
            lastPaid = i;
    account.lastPayment = lastPaid >= 0 ? rows.at(lastPaid).actualPmtDate : EmptyDates::noDate();
    const qsizetype standIn = lastPaid >= 0 ? lastPaid : 0;
    const double balanceAtLast = rows.at(standIn).intTaxCar;
    account.lateSince = standIn + 1 < rows.size() ? rows.at(standIn + 1).pmtDate : today.addDays(1);
    qsizetype lastDue = -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).pmtDate.isValid() && rows.at(i).pmtDate < today)
            lastDue = i;
    if (lastDue >= 0) {
        const double scheduled = totalOfPayments - std::trunc(rows.at(lastDue).number) * regular;
        const double behind = balanceAtLast - scheduled;
        if (behind > 0) {
            account.amountBehind = behind;
            account.dueDate = rows.at(lastDue).pmtDate;
            if (lastDue + 1 < rows.size()) {
                account.nextDueDate = rows.at(lastDue + 1).pmtDate;
                account.nextDueAmount = regular + behind;
            } else {
                account.nextDueDate = account.dueDate;
                account.nextDueAmount = behind;
            }
        }
    }
    account.totalBalance = balanceAtLast;
}

void applyMiscDues(const MiscFacts& misc, Account& account)
{
    if (misc.dueSum && *misc.dueSum < 0) {
        account.amountBehind += -*misc.dueSum;
        account.nextDueAmount += -*misc.dueSum;
    }
    if (misc.earliestUnpaid && *misc.earliestUnpaid < account.lateSince)
        account.lateSince = *misc.earliestUnpaid;
    if (misc.latestPaid && *misc.latestPaid > account.lastPayment)
        account.lastPayment = *misc.latestPaid;
}

Account accountOf(const Inputs& inputs, const QDate& today)
{
    Account account;
    account.lateSince = today.addDays(1);
    if (!inputs.note.isEmpty()) {
        applyNote(inputs.note, today, account);
        account.payoffToday = inputs.notePayoff;
    }
    account.payoffToday += inputs.misc.payoff;
    account.totalBalance += inputs.misc.payoff;
    if (inputs.misc.hasRows)
        applyMiscDues(inputs.misc, account);
    return account;
}

// ---- one account at a time, through the deal's own figures ----

std::optional<QDate> optionalDate(const Recordset& rows, const QString& column)
{
    if (rows.eof() || rows.isNull(column))
        return std::nullopt;
    return rows.toDate(column);
}

MiscFacts miscFactsOf(const std::shared_ptr<DbConnection>& connection, qint64 stock,
                      const QDate& today)
{
    MiscFacts misc;
    qevClsMiscTable table;
    table.fromStock(qint32(stock));
    misc.payoff = table.calculatePayoff(EmptyDates::noDate());
    misc.hasRows = QXVmodReports::hasAccountRows(true, stock);
    if (!misc.hasRows)
        return misc;
    Recordset due(connection,
                  QStringLiteral("SELECT SUM(\"amount paid or charged\") AS total FROM "
                                 "tblcustacctsmisc WHERE stocknum = ? AND \"date due\" <= ?"),
                  {stock, today}, Recordset::Access::ReadOnly);
    if (!due.eof() && !due.isNull(QStringLiteral("total")))
        misc.dueSum = due.toDouble(QStringLiteral("total"));
    const Recordset unpaid(connection,
                           QStringLiteral("SELECT MIN(\"date due\") AS earliest FROM "
                                          "tblcustacctsmisc WHERE stocknum = ? AND "
                                          "\"payment date\" IS NULL"),
                           {stock}, Recordset::Access::ReadOnly);
    misc.earliestUnpaid = optionalDate(unpaid, QStringLiteral("earliest"));
    const Recordset paid(connection,
                         QStringLiteral("SELECT MAX(\"payment date\") AS latest FROM "
                                        "tblcustacctsmisc WHERE stocknum = ? AND "
                                        "\"amount paid or charged\" > ?"),
                         {stock, 0}, Recordset::Access::ReadOnly);
    misc.latestPaid = optionalDate(paid, QStringLiteral("latest"));
    return misc;
}

Inputs inputsOfOneAccount(const std::shared_ptr<DbConnection>& connection, qint64 stock,
                          const QDate& today, const std::shared_ptr<const NoteDealFigures>& figures)
{
    Inputs inputs;
    if (QXVmodReports::hasAccountRows(false, stock)) {
        inputs.note = NoteRows(connection, stock).rows();
        qevClsAccountTable note;
        note.setDealFigures(figures);
        note.fromStock(qint32(stock));
        QDate payoffDate = today;
        inputs.notePayoff = note.calculatePayoff(payoffDate, false, false);
    }
    inputs.misc = miscFactsOf(connection, stock, today);
    return inputs;
}

// ---- a batch of accounts in a few statements ----

// The deal-start figures of the accounts of a batch, read with the batch;
// a deal not read with it is read on its own.
class BatchDealFigures : public NoteDealFigures {
public:
    explicit BatchDealFigures(QHash<qint64, QXVclsFigureDealStart> starts)
        : m_starts(std::move(starts))
    {}
    double itemizedPrincStart(qint64 stock) const override
    {
        return startOf(stock).itemizedPrincStart();
    }
    double itemizedPrincStartForPayment(qint64 stock) const override
    {
        return startOf(stock).itemizedPrincStartForPayment();
    }
    double carSalesTaxRate(qint64 stock) const override { return startOf(stock).carSalesTaxRate(); }
    double invTaxBalStart(qint64 stock) const override { return startOf(stock).invTaxBalStart(); }

private:
    const QXVclsFigureDealStart& startOf(qint64 stock) const
    {
        auto found = m_starts.constFind(stock);
        if (found == m_starts.cend())
            found =
                m_starts.insert(stock, QXVclsFigureDealStart::read(Module1::getDatabase(), stock));
        return *found;
    }

    mutable QHash<qint64, QXVclsFigureDealStart> m_starts;
};

// The note terms the payoff reads.
struct NoteTerms {
    double payment = 0;
    double paymentPT = 0;
    double aprPT = 0;
};

QString marks(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QVariantList values(const QList<qint64>& stocks)
{
    QVariantList list;
    list.reserve(stocks.size());
    for (const qint64 stock : stocks)
        list.append(stock);
    return list;
}

QHash<qint64, NoteTerms> readTerms(const std::shared_ptr<DbConnection>& connection,
                                   const QList<qint64>& stocks)
{
    QHash<qint64, NoteTerms> terms;
    QSqlQuery query =
        connection->run(QStringLiteral("SELECT Stock_Number, Car_Payment_Due_Amount, "
                                       "Car_Payment_Plus_Tax_Payment, "
                                       "Annual_Percentage_Rate_of_Interest_Plus_Tax FROM tblNote "
                                       "WHERE Stock_Number IN (%1)")
                            .arg(marks(stocks.size())),
                        values(stocks));
    while (query.next()) {
        const qint64 stock = DbValue::toLong(query.value(0));
        if (!terms.contains(stock))
            terms.insert(stock,
                         {DbValue::toDouble(query.value(1)), DbValue::toDouble(query.value(2)),
                          DbValue::toDouble(query.value(3))});
    }
    return terms;
}

std::optional<QDate> dateOf(const QSqlQuery& query, int column)
{
    const QVariant value = query.value(column);
    if (DbValue::isNull(value))
        return std::nullopt;
    return DbValue::toDate(value);
}

// The ledger rows in Number order answer the same questions the single
// account's statements ask: its last row's total, the sum due by today, the
// earliest open due date and the latest payment.
QHash<qint64, MiscFacts> readMisc(const std::shared_ptr<DbConnection>& connection,
                                  const QList<qint64>& stocks, const QDate& today)
{
    QHash<qint64, MiscFacts> facts;
    QSqlQuery query = connection->run(
        QStringLiteral("SELECT stocknum, \"date due\", \"payment date\", "
                       "\"amount paid or charged\", \"misc total\" FROM tblcustacctsmisc "
                       "WHERE stocknum IN (%1) ORDER BY stocknum, Number")
            .arg(marks(stocks.size())),
        values(stocks));
    while (query.next()) {
        MiscFacts& misc = facts[DbValue::toLong(query.value(0))];
        misc.hasRows = true;
        misc.payoff = DbValue::toDouble(query.value(4));
        const std::optional<QDate> due = dateOf(query, 1);
        const std::optional<QDate> paidOn = dateOf(query, 2);
        const QVariant amountValue = query.value(3);
        const bool hasAmount = !DbValue::isNull(amountValue);
        const double amount = hasAmount ? DbValue::toDouble(amountValue) : 0.0;
        if (due && *due <= today && hasAmount)
            misc.dueSum = misc.dueSum.value_or(0.0) + amount;
        if (due && !paidOn && (!misc.earliestUnpaid || *due < *misc.earliestUnpaid))
            misc.earliestUnpaid = due;
        if (paidOn && hasAmount && amount > 0 && (!misc.latestPaid || *paidOn > *misc.latestPaid))
            misc.latestPaid = paidOn;
    }
    return facts;
}

class Batch {
public:
    Batch(const std::shared_ptr<DbConnection>& connection, const QList<qint64>& stocks,
          const QDate& today)
        : m_connection(connection), m_today(today), m_notes(NoteRows::readEach(connection, stocks)),
          m_terms(readTerms(connection, stocks)), m_misc(readMisc(connection, stocks, today))
    {
        // Only a note whose installments carry tax asks for the deal-start
        // figures in its payoff.
        QList<qint64> taxed;
        for (auto it = m_notes.cbegin(); it != m_notes.cend(); ++it) {
            const auto terms = m_terms.constFind(it.key());
            if (terms == m_terms.cend())
                continue;
            qevClsAccountTable note;
            note.setPayment(terms->payment);
            note.setPaymentPT(terms->paymentPT);
            if (note.chargesTaxOnPayments())
                taxed.append(it.key());
        }
        m_figures =
            std::make_shared<BatchDealFigures>(QXVclsFigureDealStart::readEach(connection, taxed));
    }

    Inputs inputsOf(qint64 stock) const
    {
        Inputs inputs;
        inputs.note = m_notes.value(stock);
        const auto terms = m_terms.constFind(stock);
        if (!inputs.note.isEmpty() && terms != m_terms.cend()) {
            qevClsAccountTable note;
            note.setDealFigures(m_figures);
            note.setStocknum(qint32(stock));
            note.setPayment(terms->payment);
            note.setPaymentPT(terms->paymentPT);
            note.setAprPT(terms->aprPT);
            const NoteRows rows(m_connection, stock, inputs.note);
            QDate payoffDate = m_today;
            inputs.notePayoff = NotePayoff::payoff(note, rows, payoffDate, false, false);
        }
        inputs.misc = m_misc.value(stock);
        return inputs;
    }

private:
    std::shared_ptr<DbConnection> m_connection;
    QDate m_today;
    QHash<qint64, QList<NoteRow>> m_notes;
    QHash<qint64, NoteTerms> m_terms;
    QHash<qint64, MiscFacts> m_misc;
    std::shared_ptr<const NoteDealFigures> m_figures;
};

// ---- the rows ----

QList<MainRow> activeAccounts(const std::shared_ptr<DbConnection>& connection)
{
    Recordset main(connection,
                   QStringLiteral("SELECT Stock_Number, Old_System_ID, Year_of_Vehicle, Make, "
                                  "Model, \"tblbuyer1.last_name\", \"tblbuyer1.first_name\", "
                                  "\"tblbuyer1.companyname\", "
                                  "\"tblbuyer1.social_security_number\", "
                                  "\"tblbuyer1.street_address\", \"tblbuyer1.city\", "
                                  "\"tblbuyer1.state\", \"tblbuyer1.zip_code\" "
                                  "FROM Main WHERE statusID = ? ORDER BY Stock_Number"),
                   {1}, Recordset::Access::ReadOnly);
    QList<MainRow> rows;
    for (; !main.eof(); main.moveNext()) {
        const auto text = [&main](const char* column) {
            return ValueText::fromVariant(main.value(QString::fromLatin1(column)));
        };
        MainRow row;
        row.stock = main.toLong(QStringLiteral("Stock_Number"));
        row.name =
            main.isNull(QStringLiteral("tblbuyer1.social_security_number"))
                ? text("tblbuyer1.companyname")
                : text("tblbuyer1.last_name") + QStringLiteral(", ") + text("tblbuyer1.first_name");
        row.oldId = text("Old_System_ID");
        row.vehicle = QStringLiteral(" ") + text("Year_of_Vehicle") + QStringLiteral(" ") +
                      text("Make") + QStringLiteral(" ") + text("Model");
        row.stockText = text("Stock_Number");
        row.street = text("tblbuyer1.street_address");
        row.city = text("tblbuyer1.city");
        row.state = text("tblbuyer1.state");
        row.zip = text("tblbuyer1.zip_code");
        rows.append(row);
    }
    return rows;
}

QString dateCell(const QDate& date)
{
    return date.isValid() ? ValueText::fromDate(date) : QString();
}

QStringList rowCells(const MainRow& main, const Account& account, qint64 daysBehind)
{
    return {main.name,
            main.oldId,
            main.vehicle,
            QString::number(daysBehind),
            dateCell(account.lastPayment),
            ReportCells::standard(account.amountBehind),
            main.stockText,
            main.street,
            main.city,
            main.state,
            main.zip,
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
    calculate(Reading::Batched);
}

void QXVclsLateReport::calculateAccountByAccount()
{
    calculate(Reading::AccountByAccount);
}

void QXVclsLateReport::calculate(Reading reading)
{
    using namespace QXVclsLateReportCalc;
    const auto connection = Module1::getDatabase();
    const QList<MainRow> accounts = activeAccounts(connection);
    if (accounts.isEmpty()) {
        m_lastCellIndex = -1;
        return;
    }
    const auto figures = std::make_shared<QXVclsNoteDealFigures>();
    QList<std::pair<qint32, QStringList>> listed;
    for (qsizetype first = 0; first < accounts.size(); first += kBatch) {
        const qsizetype count = std::min(kBatch, accounts.size() - first);
        std::optional<Batch> batch;
        if (reading == Reading::Batched) {
            QList<qint64> stocks;
            for (qsizetype i = first; i < first + count; ++i)
                stocks.append(accounts.at(i).stock);
            batch.emplace(connection, stocks, m_today);
        }
        for (qsizetype i = first; i < first + count; ++i) {
            const MainRow& main = accounts.at(i);
            const Inputs inputs =
                batch ? batch->inputsOf(main.stock)
                      : inputsOfOneAccount(connection, main.stock, m_today, figures);
            const Account account = accountOf(inputs, m_today);
            const qint64 daysBehind = account.lateSince.daysTo(m_today);
            const bool late = daysBehind > MinDaysLate &&
                              account.lastPayment.addDays(MinDaysSinceLastPmt) < m_today &&
                              account.amountBehind > MinAmountLate;
            if (late)
                listed.append({qint32(i), rowCells(main, account, daysBehind)});
        }
    }
    const auto position = qint32(accounts.size());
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
    // Fields are read in order: a bad text raises with the fields before it
    // already read.
    const QStringList pieces = TextForm::split(text, separator());
    const auto piece = [&pieces](qsizetype index) {
        return TextForm::field(pieces, index);
    };
    m_reportDate = QXVclsLateReportCalc::readDate(piece(1));
    m_lastCellIndex = ValueText::toLong(piece(2));
    MinAmountLate = ValueText::toDouble(piece(3));
    MinDaysLate = ValueText::toLong(piece(4));
    MinDaysSinceLastPmt = ValueText::toLong(piece(5));
    // A text without cells (a calculation that found no account) leaves the
    // cells as they were; they are no longer read.
    if (m_lastCellIndex < 0)
        return;
    m_cells = QStringList(qsizetype(m_lastCellIndex) + 1);
    for (qsizetype i = 0; i <= m_lastCellIndex; ++i)
        (*m_cells)[i] = TextForm::unescape(piece(6 + i));
}
