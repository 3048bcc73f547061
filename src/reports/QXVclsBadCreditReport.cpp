#include "reports/QXVclsBadCreditReport.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsMiscTable.h"
#include "platform/Recordset.h"
#include "reports/ReportCells.h"

#include <QSet>
#include <cmath>
#include <utility>

QXVclsBadCreditReport::QXVclsBadCreditReport() : CreditReport(kCells) {}

void QXVclsBadCreditReport::CalculateAll()
{
    Recordset locations(Module1::getDatabase(),
                        QStringLiteral("SELECT Location_ID FROM tblLocation ORDER BY Location_ID"),
                        {}, Recordset::Access::ReadOnly);
    // The run stores its rows from row 0 on: the first account it lists
    // replaces the rows of an earlier run; a run that lists none keeps them.
    bool firstRow = true;
    for (; !locations.eof(); locations.moveNext()) {
        const QList<qint64> chosen = chosenAccounts(locations);
        const Accounts accounts = loadAccounts(chosen);
        for (const qint64 stock : chosen) {
            // Only accounts with a note schedule are listed.
            const auto notes = accounts.notes.constFind(stock);
            if (notes == accounts.notes.constEnd() || notes->isEmpty())
                continue;
            QStringList cells = accountRow(stock, *notes, accounts.mainOf(stock),
                                           accounts.withMisc.contains(stock));
            if (firstRow)
                dropRows();
            firstRow = false;
            appendRow(std::move(cells));
        }
    }
}

QStringList QXVclsBadCreditReport::accountRow(qint64 stock, const QList<NoteRow>& notes,
                                              const MainFacts& main, bool withMisc) const
{
    // Every working value starts afresh for each account.
    const NoteRow& opening = notes.first();
    const double lastBalance =
        notes.last().intTaxCar.isNull() ? -1 : notes.last().intTaxCar.toDouble();
    const QDate contractDue = opening.due;
    const double totalOfPayments = opening.intTaxCar.toDouble();
    const double payment = opening.amount;

    const bool closedNull = !main.closed.isValid();
    const QDate closing = closedNull ? QDate(2075, 1, 1) : main.closed;

    // An account with no paid row up to the end of the period keeps these:
    // no payment, nothing scheduled off the total, nothing late.
    QDate lastPayment;
    double balanceAtLast = totalOfPayments;
    double scheduledBalance = totalOfPayments;
    int lateCount = 0;
    QString firstMissed;

    qsizetype lastPaid = -1;
    for (qsizetype i = 0; i < notes.size(); ++i)
        if (notes.at(i).amount != 0 && notes.at(i).due.isValid() && notes.at(i).due <= EndDate)
            lastPaid = i;
    if (lastPaid >= 0) {
        const NoteRow& paid = notes.at(lastPaid);
        lastPayment = paid.paid.isValid() && paid.paid != contractDue ? paid.paid : zeroDate();
        balanceAtLast = paid.intTaxCar.toDouble();
        qsizetype dueRow = -1;
        for (qsizetype i = 0; i < notes.size(); ++i)
            if (notes.at(i).due.isValid() && notes.at(i).due <= EndDate)
                dueRow = i;
        if (dueRow >= 0)
            scheduledBalance = totalOfPayments - std::floor(notes.at(dueRow).number) * payment;
        QSet<std::pair<qint64, qint64>> late;
        QDate earliest;
        for (const NoteRow& row : notes) {
            if (!row.due.isValid())
                continue;
            const bool paidLate = row.paid.isValid() && row.paid > row.due.addDays(MaxDaysLAte);
            const bool unpaidLate =
                !row.paid.isValid() && row.due.addDays(MaxDaysLAte) < EndDate && row.due < closing;
            if (!paidLate && !unpaidLate)
                continue;
            late.insert({row.due.toJulianDay(), row.paid.isValid() ? row.paid.toJulianDay() : 0});
            const bool missed = !row.paid.isValid() || row.due.daysTo(row.paid) > 30;
            if (missed && (!earliest.isValid() || row.due < earliest))
                earliest = row.due;
        }
        lateCount = int(late.size());
        if (lateCount > 0 && earliest.isValid())
            firstMissed = dateText(earliest);
    }

    double notePaid = 0;
    for (const NoteRow& row : notes)
        if (row.number > 0 && row.paid.isValid() && row.paid > StartDate && row.paid <= EndDate)
            notePaid += row.amount;

    QString ending = lastBalance > 0 ? ReportCells::standard(lastBalance) : QString();
    const bool closedShown = !closedNull && closing <= QDate(2074, 1, 1);
    const QString dateClosed = closedShown ? dateText(closing) : QString();
    if (ending.isEmpty() && closedShown)
        ending = ReportCells::standard(balanceAtLast);

    double miscPayoff = 0;
    double miscCharged = 0;
    double miscPaid = 0;
    if (withMisc) {
        miscPayoff = QXVmodReports::getMiscPayoff(30, StartDate, stock);
        qevClsMiscTable misc;
        misc.fromStock(qint32(stock));
        const QDate miscLast = misc.getlastpaymentDateMade();
        const QDate shownLast = lastPayment.isValid() ? lastPayment : zeroDate();
        if (miscLast.isValid() && miscLast > shownLast)
            lastPayment = miscLast;
        if (lastPayment.isValid() && lastPayment > EndDate)
            lastPayment = zeroDate();
        miscCharged = -QXVmodReports::getMiscCharged(stock);
        miscPaid = QXVmodReports::getMiscPaidInPeriod(stock, StartDate, EndDate);
    }

    QStringList cells = main.buyer;
    cells << ReportCells::standard(balanceAtLast - scheduledBalance + miscPayoff)
          << ReportCells::standard(miscCharged + balanceAtLast)
          << ReportCells::standard(totalOfPayments) << ValueText::fromLong(lateCount)
          << firstMissed;
    cells << main.secondBuyer;
    cells << main.sold << dateText(today()) << ending << dateText(lastPayment) << dateClosed
          << main.contracted << main.perYear << ValueText::fromLong(stock) << main.payment
          << ValueText::fromDouble(notePaid + miscPaid);
    return cells;
}
