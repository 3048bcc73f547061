#include "reports/QXVclsGoodCreditReport.h"

#include "db/Module1.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "reports/ReportCells.h"

#include <QSet>
#include <cmath>

QXVclsGoodCreditReport::QXVclsGoodCreditReport() : CreditReport(kCells) {}

void QXVclsGoodCreditReport::CalculateAll()
{
    Recordset locations(Module1::getDatabase(),
                        QStringLiteral("SELECT Location_ID FROM tblLocation ORDER BY Location_ID"),
                        {}, Recordset::Access::ReadOnly);
    // Without a location there is no row to report from.
    if (locations.eof())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    for (; !locations.eof(); locations.moveNext()) {
        const QList<qint64> chosen = chosenAccounts(locations);
        const Accounts accounts = loadAccounts(chosen);
        for (const qint64 stock : chosen) {
            const auto notes = accounts.notes.constFind(stock);
            if (notes == accounts.notes.constEnd() || notes->isEmpty())
                continue;
            const QStringList cells = accountRow(*notes, accounts, stock);
            if (!cells.isEmpty())
                appendRow(cells);
        }
    }
}

QStringList QXVclsGoodCreditReport::accountRow(const QList<NoteRow>& notes,
                                               const Accounts& accounts, qint64 stock) const
{
    const QDate now = today();
    const NoteRow& opening = notes.first();
    // The opening row's figures are needed; a null among them ends the
    // report here, with the accounts listed so far.
    needValue(opening.nullDue);
    needValue(opening.intTaxCar.isNull());
    needValue(opening.nullPrincipal || opening.nullTotalTax);
    needValue(opening.nullAmount);
    const double lastBalance =
        notes.last().intTaxCar.isNull() ? -1 : notes.last().intTaxCar.toDouble();
    const QDate contractDate = opening.due;
    const double totalOfPayments = opening.intTaxCar.toDouble();
    const double highCredit = opening.principal + opening.totalTax;
    const double payment = opening.amount;

    // Defined values for an account without a payment or without a row due
    // yet: no payment date, the whole total owed and nothing past due.
    QDate lastPayment;
    double balance = totalOfPayments;
    const NoteRow* lastPaid = nullptr;
    for (const NoteRow& row : notes)
        if (!row.nullAmount && row.amount != 0)
            lastPaid = &row;
    if (lastPaid) {
        needValue(lastPaid->intTaxCar.isNull());
        lastPayment = lastPaid->paid;
        balance = lastPaid->intTaxCar.toDouble();
    }
    double scheduled = totalOfPayments;
    qsizetype dueRow = -1;
    for (qsizetype i = 0; i < notes.size(); ++i)
        if (notes.at(i).due.isValid() && notes.at(i).due <= now)
            dueRow = i;
    if (dueRow >= 0)
        needValue(notes.at(dueRow).nullNumber);
    QSet<qint64> late;
    // An account with no installment due yet is told, and judged on what
    // it has.
    if (dueRow < 0)
        MessageBox::error(QStringLiteral("Error"));
    if (dueRow >= 0) {
        scheduled = totalOfPayments - std::floor(notes.at(dueRow).number) * payment;
        for (const NoteRow& row : notes) {
            if (!row.due.isValid())
                continue;
            const QDate limit = row.due.addDays(MaxDaysLAte);
            if ((row.paid.isValid() && row.paid > limit) || (!row.paid.isValid() && limit < now))
                late.insert(row.due.toJulianDay());
        }
    }
    if (!contractDate.isValid() || monthsBetween(contractDate, now) < MinMonths || !late.isEmpty())
        return {};

    const MainFacts& main = accounts.mainOf(stock);
    const bool closedShown = main.closed.isValid() && main.closed <= QDate(2074, 1, 1);
    QString ending = lastBalance > 0 ? ReportCells::standard(lastBalance) : QString();
    if (ending.isEmpty() && closedShown)
        ending = ReportCells::standard(balance);

    QStringList cells = main.buyer;
    cells << ReportCells::standard(balance - scheduled) << ReportCells::standard(balance)
          << ReportCells::standard(highCredit) << QStringLiteral("0")
          << dateText(QDate(2078, 1, 1));
    cells << main.secondBuyer;
    cells << main.sold << dateText(now) << ending << dateText(lastPayment)
          << (closedShown ? dateText(main.closed) : QString()) << QString();
    return cells;
}
