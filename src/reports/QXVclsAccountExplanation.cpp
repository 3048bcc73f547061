#include "reports/QXVclsAccountExplanation.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/NotePaymentCents.h"
#include "deal/QXVclsNoteDealFigures.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsMiscTable.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "reports/CreditReport.h"
#include "reports/ReportCells.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

namespace QXVclsAccountExplanationCalc {

// One dated amount of the statement.
struct Entry {
    QDate date;
    double amount = 0;
    QString forText;
    double interest = 0;
    double principal = 0;
    double salesTax = 0;
    // The payment that paid the note off: nothing of the schedule is left.
    bool paysOff = false;
};

using Connection = std::shared_ptr<DbConnection>;

QString text(const Recordset& rows, const QString& column)
{
    return ValueText::fromVariant(rows.value(column));
}

double number(const Recordset& rows, const QString& column)
{
    return rows.isNull(column) ? 0.0 : rows.toDouble(column);
}

QDate date(const Recordset& rows, const QString& column)
{
    return rows.isNull(column) ? QDate() : rows.toDate(column);
}

// Two date-ordered lists as one: an entry of the first list goes first only
// when it is strictly earlier, so on one date the second list's entries lead.
QList<Entry> merged(const QList<Entry>& first, const QList<Entry>& second)
{
    QList<Entry> all;
    qsizetype i = 0;
    qsizetype k = 0;
    while (i < first.size() || k < second.size()) {
        if (k >= second.size() || (i < first.size() && first.at(i).date < second.at(k).date))
            all.append(first.at(i++));
        else
            all.append(second.at(k++));
    }
    return all;
}

QString schedule(const Recordset& main)
{
    const QString perYear = QStringLiteral("Number_of_Payments_Per_Year");
    if (main.isNull(perYear))
        return {};
    QString how;
    switch (main.toInt(perYear)) {
    case 12:
        how = QStringLiteral(" once a month");
        break;
    case 24:
        how = QStringLiteral(" twice a month");
        break;
    case 26:
        how = QStringLiteral(" every 14 days");
        break;
    case 52:
        how = QStringLiteral(" every seven days");
        break;
    default:
        return {};
    }
    return text(main, QStringLiteral("Contracted_Number_of_Payments")) +
           QStringLiteral(" payments of ") +
           text(main, QStringLiteral("Car_Payment_plus_Tax_Payment")) + how;
}

QString amount(double value)
{
    return ReportCells::standard(value);
}

QString dateCell(const QDate& day)
{
    return day.isValid() ? ValueText::fromDate(day) : QString();
}

struct NotePart {
    bool exists = false;
    double regularPayment = 0;
    double totalOfPayments = 0;
    double financeCharge = 0;
    QList<Entry> installments;
    QList<Entry> payments;
};

NotePart readNote(const Connection& connection, qint64 stock)
{
    NotePart note;
    Recordset rows(connection,
                   QStringLiteral("SELECT Number, \"pmt date\", \"pmt amt\", "
                                  "\"finance charge remaining\", IntTaxCar FROM tblcustaccts "
                                  "WHERE stocknum = ? ORDER BY Number"),
                   {stock}, Recordset::Access::ReadOnly);
    if (rows.eof())
        return note;
    note.exists = true;
    note.regularPayment = number(rows, QStringLiteral("pmt amt"));
    note.totalOfPayments = number(rows, QStringLiteral("IntTaxCar"));
    note.financeCharge = number(rows, QStringLiteral("finance charge remaining"));
    for (rows.moveNext(); !rows.eof(); rows.moveNext()) {
        const double installment = number(rows, QStringLiteral("Number"));
        // Extra payments sit on fractional numbers and never fall due.
        if (installment != std::trunc(installment))
            continue;
        Entry due;
        due.date = date(rows, QStringLiteral("pmt date"));
        due.amount = note.regularPayment;
        due.forText = QString::number(qint64(installment));
        note.installments.append(due);
    }
    // A payment day's principal, tax and interest are the sums of its
    // rows' own parts; the running principal and tax only tell whether the
    // note was paid off.
    Recordset paid(connection,
                   QStringLiteral("SELECT Number, \"actual pmt date\" AS paid, \"pmt amt\" AS "
                                  "amount, Principal, \"total tax\" AS tax, \"int pmt\" AS "
                                  "interest, \"tax pmt\" AS taxpaid, \"princ pmt\" AS "
                                  "principalpaid FROM tblcustaccts "
                                  "WHERE stocknum = ? AND \"actual pmt date\" IS NOT NULL ORDER "
                                  "BY Number"),
                   {stock}, Recordset::Access::ReadOnly);
    NotePaymentCents::Left left;
    bool principalStored = false;
    for (; !paid.eof(); paid.moveNext()) {
        left = NotePaymentCents::left(number(paid, QStringLiteral("Principal")),
                                      number(paid, QStringLiteral("tax")));
        if (number(paid, QStringLiteral("Number")) <= 0)
            continue;
        const QDate day = date(paid, QStringLiteral("paid"));
        if (note.payments.isEmpty() || note.payments.last().date != day) {
            Entry payment;
            payment.date = day;
            note.payments.append(payment);
        }
        Entry& payment = note.payments.last();
        payment.amount += number(paid, QStringLiteral("amount"));
        payment.interest += number(paid, QStringLiteral("interest"));
        payment.salesTax += number(paid, QStringLiteral("taxpaid"));
        payment.principal += number(paid, QStringLiteral("principalpaid"));
        principalStored = !paid.isNull(QStringLiteral("Principal"));
    }
    // Paid off, the note has nothing more to fall due after the payoff.
    if (left.paidOff && principalStored && !note.payments.isEmpty()) {
        Entry& payoff = note.payments.last();
        payoff.paysOff = true;
        note.installments.removeIf(
            [&payoff](const Entry& due) { return due.date > payoff.date; });
    }
    std::stable_sort(note.payments.begin(), note.payments.end(),
                     [](const Entry& a, const Entry& b) { return a.date < b.date; });
    // One entry per payment day, also when rows paid on other days sit
    // between that day's rows.
    QList<Entry> days;
    for (const Entry& payment : std::as_const(note.payments)) {
        if (days.isEmpty() || days.last().date != payment.date) {
            days.append(payment);
            continue;
        }
        Entry& day = days.last();
        day.amount += payment.amount;
        day.principal += payment.principal;
        day.salesTax += payment.salesTax;
        day.interest += payment.interest;
        day.paysOff = day.paysOff || payment.paysOff;
    }
    note.payments = days;
    return note;
}

QList<Entry> readMiscCharges(const Connection& connection, qint64 stock)
{
    Recordset rows(connection,
                   QStringLiteral("SELECT \"date due\", \"for\", \"amount paid or charged\" FROM "
                                  "tblcustacctsmisc WHERE stocknum = ? AND "
                                  "\"amount paid or charged\" < ? ORDER BY \"date due\", \"for\""),
                   {stock, 0}, Recordset::Access::ReadOnly);
    QList<Entry> charges;
    for (; !rows.eof(); rows.moveNext()) {
        Entry charge;
        charge.date = date(rows, QStringLiteral("date due"));
        charge.amount = -number(rows, QStringLiteral("amount paid or charged"));
        charge.forText = text(rows, QStringLiteral("for"));
        charges.append(charge);
    }
    return charges;
}

QList<Entry> readMiscPayments(const Connection& connection, qint64 stock)
{
    Recordset rows(
        connection,
        QStringLiteral("SELECT \"payment date\" AS paid, SUM(\"amount paid or charged\") "
                       "AS amount FROM tblcustacctsmisc WHERE stocknum = ? AND "
                       "\"amount paid or charged\" > ? GROUP BY \"payment date\""),
        {stock, 0}, Recordset::Access::ReadOnly);
    QList<Entry> payments;
    for (; !rows.eof(); rows.moveNext()) {
        Entry payment;
        payment.date = date(rows, QStringLiteral("paid"));
        payment.amount = number(rows, QStringLiteral("amount"));
        payments.append(payment);
    }
    // Ascending, the payments without a date first, whichever engine.
    std::stable_sort(payments.begin(), payments.end(),
                     [](const Entry& a, const Entry& b) { return a.date < b.date; });
    return payments;
}

// The running figures of the statement; never rounded.
struct Running {
    double balance = 0;
    double totalDue = 0;
    double totalPaid = 0;

    std::pair<QString, QString> behindAhead() const
    {
        const double behind = totalDue - totalPaid;
        if (behind >= 0)
            return {amount(behind), QString()};
        return {QString(), amount(totalPaid - totalDue)};
    }
};

QStringList paymentRow(const Entry& payment, Running& running)
{
    running.balance -= payment.amount;
    running.totalPaid += payment.amount;
    // Paid off, the note owes nothing: the finance charge not yet earned is
    // not owed, and the payoff is the rest of the note falling due at once,
    // not money paid ahead of it.
    if (payment.paysOff) {
        running.balance = 0;
        running.totalDue = running.totalPaid;
    }
    const auto [behind, ahead] = running.behindAhead();
    return {dateCell(payment.date),
            amount(payment.amount),
            QString(),
            QStringLiteral(" Payment"),
            behind,
            ahead,
            amount(running.balance),
            amount(payment.principal),
            amount(payment.salesTax),
            amount(payment.interest)};
}

// Whether a due entry's name reads as a number, as an installment's does.
bool readsAsNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(trimmed, &ok);
    if (!ok)
        QLocale::c().toDouble(trimmed, &ok);
    return ok;
}

QStringList dueRow(const Entry& due, Running& running)
{
    // An entry named by a number is an installment, already part of the
    // note's total of payments; every other one is a charge that adds to it.
    const bool installment = readsAsNumber(due.forText);
    if (!installment)
        running.balance += due.amount;
    running.totalDue += due.amount;
    const auto [behind, ahead] = running.behindAhead();
    const QString forText = installment
                                ? QStringLiteral(" #") + due.forText + QStringLiteral(" Due")
                                : QStringLiteral(" ") + due.forText + QStringLiteral(" Due");
    return {dateCell(due.date),      QString(), amount(due.amount), forText,  behind, ahead,
            amount(running.balance), QString(), QString(),          QString()};
}

QDate readDate(const QString& text)
{
    if (text == QStringLiteral("12:00:00 AM"))
        return ValueText::zeroDate();
    return ValueText::toDate(text);
}

} // namespace QXVclsAccountExplanationCalc

const QStringList& QXVclsAccountExplanation::headings()
{
    static const QStringList names{QStringLiteral("Date"),          QStringLiteral("Amount Paid"),
                                   QStringLiteral("Amount Due"),    QStringLiteral("For"),
                                   QStringLiteral("Behind"),        QStringLiteral("Ahead"),
                                   QStringLiteral("Total Balance"), QStringLiteral("Principal"),
                                   QStringLiteral("Sales Tax"),     QStringLiteral("Interest")};
    return names;
}

QString QXVclsAccountExplanation::separator()
{
    return TextForm::separator(kSeparatorCode);
}

void QXVclsAccountExplanation::CalculateAll()
{
    using namespace QXVclsAccountExplanationCalc;
    const auto connection = Module1::getDatabase();
    const qint64 stock = StockNumber;

    qevClsMiscTable misc;
    misc.fromStock(StockNumber);
    TotalDeferred = misc.deferredCharges().total();

    Recordset main(connection, QStringLiteral("SELECT * FROM Main WHERE Stock_Number = ?"), {stock},
                   Recordset::Access::ReadOnly);
    const auto field = [&main](const char* column) {
        return text(main, QString::fromLatin1(column));
    };
    StockId = field("Old_System_ID");
    CustName =
        main.isNull(QStringLiteral("tblbuyer1.social_security_number"))
            ? field("tblbuyer1.companyname")
            : field("tblbuyer1.last_name") + QStringLiteral(", ") + field("tblbuyer1.first_name");
    StreetAddress = field("tblbuyer1.street_address");
    CityStateZip = field("tblbuyer1.city") + QStringLiteral(", ") + field("tblbuyer1.state") +
                   QStringLiteral(" ") + field("tblbuyer1.zip_code");
    HomePhone = field("tblbuyer1.home_phone_number");
    WorkPhone = field("tblbuyer1.work_phone_number");
    VehicleDesc = field("Year_of_Vehicle") + QStringLiteral(" ") + field("Make") +
                  QStringLiteral(" ") + field("Model") + QStringLiteral(" ") + field("Body") +
                  QStringLiteral(" ") + field("Colors");
    Vin = field("Vehicle_Identification_Number");
    const QString scheduleText = schedule(main);
    if (!scheduleText.isEmpty())
        PmtSchedule = scheduleText;
    const auto optional = [&main](const char* column, double& target) {
        const QString name = QString::fromLatin1(column);
        if (!main.isNull(name))
            target = main.toDouble(name);
    };
    optional("Car_Payment_plus_Tax_Payment", PmtAmt);
    optional("Add_ON_Interest_Percentage_Rate", AddOn);
    optional("Annual_Percentage_Rate_of_Interest_Plus_Tax", Apr);
    optional("Price", sellPrice);
    const QDate sold = date(main, QStringLiteral("Our_Sell_Day"));
    if (sold.isValid())
        SellDay = sold;
    AccountStatus = field("Note_Status");
    PrincBal = QXVmodReports::getCarPrincOwed(stock);
    const bool closed =
        !main.isNull(QStringLiteral("isClosed")) && main.toBool(QStringLiteral("isClosed"));
    const QDate closedOn = date(main, QStringLiteral("Date_of_Status_Change"));

    NotePart note = readNote(connection, stock);
    if (note.exists) {
        qevClsAccountTable account;
        account.setDealFigures(std::make_shared<QXVclsNoteDealFigures>());
        account.fromStock(StockNumber);
        QDate payoffDate = m_today;
        PayoffToday = account.calculatePayoff(payoffDate, false, false) +
                      QXVmodReports::getMiscOwed(stock, true).value_or(0.0);
        TotalFC = note.financeCharge;
    }
    const QList<Entry> charges = readMiscCharges(connection, stock);
    QList<Entry> miscPayments;
    if (note.exists || !charges.isEmpty())
        miscPayments = readMiscPayments(connection, stock);
    const QList<Entry> dues = merged(note.installments, charges);
    const QList<Entry> payments = merged(note.payments, miscPayments);

    Running running;
    running.balance = note.exists ? note.totalOfPayments : 0;
    addRow({QString(), amount(0), amount(0), QStringLiteral(" -- "), QString(), QString(),
            amount(running.balance), amount(0), amount(0), QString()});
    // The row that pays the note off says so: its total balance reads 0.00
    // where every other nothing shows as an empty cell.
    const auto addPaymentRow = [this](const Entry& payment, Running& figures) {
        addRow(paymentRow(payment, figures));
        constexpr qsizetype kTotalBalance = 6;
        if (payment.paysOff)
            m_rows.last()[kTotalBalance] = amount(0);
    };
    qsizetype p = 0;
    qsizetype d = 0;
    while (true) {
        if (p < payments.size() && (d >= dues.size() || dues.at(d).date > payments.at(p).date)) {
            addPaymentRow(payments.at(p++), running);
        } else if (d < dues.size()) {
            const Entry& due = dues.at(d++);
            addRow(dueRow(due, running));
            // The first installment or charge after the view date closes the list.
            if (due.date > ViewDate)
                break;
        } else {
            break;
        }
    }
    // Every payment received is listed, whatever its date.
    while (p < payments.size())
        addPaymentRow(payments.at(p++), running);
    if (closed)
        addRow({dateCell(closedOn), amount(0), QString(), QStringLiteral("--Account Closed--"),
                amount(0), QString(), amount(0), amount(0), amount(0), QString()});
}

void QXVclsAccountExplanation::addRow(QStringList cells)
{
    while (cells.size() < kColumns)
        cells.append(QString());
    cells.resize(kColumns);
    // Nothing owed, paid or left shows as an empty cell.
    for (QString& cell : cells)
        if (cell == QStringLiteral("0.00"))
            cell.clear();
    m_rows.append(cells);
}

void QXVclsAccountExplanation::FillGrid(GridSink& grid) const
{
    grid.setRowCount(1);
    for (const QStringList& cells : m_rows) {
        const int at = grid.rowCount();
        grid.setRowCount(at + 1);
        for (int column = 0; column < cells.size() && column < grid.columnCount(); ++column)
            grid.setText(at, column, cells.at(column));
    }
}

QString QXVclsAccountExplanation::ToString() const
{
    const QString sep = separator();
    const auto free = [&sep](const QString& value) {
        return TextForm::escape(value, {sep});
    };
    QStringList fields{QStringLiteral("QXVclsAccountExplanation"),
                       CreditReport::dateText(ViewDate),
                       ValueText::fromDouble(TotalDeferred),
                       free(CustName),
                       free(StreetAddress),
                       free(CityStateZip),
                       free(HomePhone),
                       free(WorkPhone),
                       ValueText::fromLong(StockNumber),
                       free(VehicleDesc),
                       free(Vin),
                       free(PmtSchedule),
                       ValueText::fromDouble(PmtAmt),
                       ValueText::fromBool(DisplaySums),
                       ValueText::fromDouble(Apr),
                       ValueText::fromDouble(AddOn),
                       CreditReport::dateText(SellDay),
                       ValueText::fromDouble(sellPrice),
                       ValueText::fromDouble(TotalFC),
                       free(StockId),
                       ValueText::fromDouble(PayoffToday),
                       ValueText::fromDouble(PrincBal),
                       free(AccountStatus),
                       ValueText::fromLong(rowCount())};
    for (int column = 0; column < kColumnsCarried; ++column)
        for (const QStringList& row : m_rows)
            fields.append(free(row.at(column)));
    QString text;
    for (const QString& value : std::as_const(fields))
        text += value + sep;
    return text;
}

void QXVclsAccountExplanation::FromString(const QString& text)
{
    using QXVclsAccountExplanationCalc::readDate;
    const QStringList parts = TextForm::split(text, separator());
    constexpr qsizetype kHeader = 24;
    // Fields are read in order: a bad or missing one raises with the fields
    // before it already read.
    const auto at = [&parts](qsizetype index) {
        if (index >= parts.size())
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The account explanation text is too short."));
        return TextForm::unescape(parts.at(index));
    };
    QXVclsAccountExplanation& read = *this;
    read.ViewDate = readDate(at(1));
    read.TotalDeferred = ValueText::toDouble(at(2));
    read.CustName = at(3);
    read.StreetAddress = at(4);
    read.CityStateZip = at(5);
    read.HomePhone = at(6);
    read.WorkPhone = at(7);
    read.StockNumber = ValueText::toLong(at(8));
    read.VehicleDesc = at(9);
    read.Vin = at(10);
    read.PmtSchedule = at(11);
    read.PmtAmt = ValueText::toDouble(at(12));
    read.DisplaySums = ValueText::toBool(at(13));
    read.Apr = ValueText::toDouble(at(14));
    read.AddOn = ValueText::toDouble(at(15));
    read.SellDay = readDate(at(16));
    read.sellPrice = ValueText::toDouble(at(17));
    read.TotalFC = ValueText::toDouble(at(18));
    read.StockId = at(19);
    read.PayoffToday = ValueText::toDouble(at(20));
    read.PrincBal = ValueText::toDouble(at(21));
    read.AccountStatus = at(22);
    const qint32 count = ValueText::toLong(at(23));
    if (count < 0)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("The account explanation text holds a negative row "
                                         "count."));
    // The record holds exactly the rows the text counts; the cells of the
    // rows it already held stay where the text writes none (Interest).
    // A count beyond the text's own length cannot be read: refused before
    // rows are made for it, so no wild count can exhaust memory.
    if (count > parts.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The account explanation text holds fewer cells than "
                                         "its rows."));
    read.m_rows.resize(count);
    for (QStringList& cells : read.m_rows)
        if (cells.size() < kColumns)
            cells.resize(kColumns);
    for (int column = 0; column < kColumnsCarried; ++column)
        for (qint32 row = 0; row < count; ++row) {
            const QString cell = at(kHeader + qsizetype(column) * count + row);
            read.m_rows[row][column] = cell.isEmpty() ? QStringLiteral(" ") : cell;
        }
    for (QString* value : {&read.CustName, &read.StreetAddress, &read.CityStateZip, &read.HomePhone,
                           &read.WorkPhone, &read.VehicleDesc, &read.Vin})
        if (value->isEmpty())
            *value = QStringLiteral(" ");
}
