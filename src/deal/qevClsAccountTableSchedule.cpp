#include "deal/NoteScheduleBuilder.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "db/Module1.h"
#include "deal/qevClsAccountTable.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace NoteScheduleBuilderFile {

int periodOf(qint16 paymentsPerYear)
{
    switch (paymentsPerYear) {
    case 12:
        return fuvClsPaymentSchedule::Monthly;
    case 24:
        return fuvClsPaymentSchedule::Semimonthly;
    case 26:
        return fuvClsPaymentSchedule::Biweekly;
    case 52:
        return fuvClsPaymentSchedule::Weekly;
    default:
        return -1;
    }
}

struct IdealRow {
    QDate dueDate;
    double interest = 0;
    double cumulative = 0;
};


// Every installment paid in full on its due date: its interest runs from
// the due date before, the rest of the installment splits between
// principal and tax in the opening ratio.
QList<IdealRow> computeIdealInterest(const qevClsAccountTable& note,
                                     const fuvClsPaymentSchedule& schedule, double principal,
                                     double totalTax)
{
    const int n = note.NumberOfPayments();
    const double ratio = totalTax / principal;
    QList<IdealRow> ideal;
    double p = principal;
    double t = totalTax;
    QDate before = note.ContractDate();
    double cumulative = 0;
    for (int k = 1; k <= n; ++k) {
        IdealRow row;
        row.dueDate = schedule.paymentDate(k);
        const double f = (t + p) * note.AprPT() * (double(before.daysTo(row.dueDate)) / 365.0);
        cumulative += f;
        row.interest = f;
        row.cumulative = cumulative;
        const double u = (note.paymentPT() - f) / (ratio + 1);
        p -= u;
        t -= note.paymentPT() - (f + u);
        before = row.dueDate;
        ideal.append(row);
    }
    return ideal;
}

// The opening row 0 with the starting balances, then one row per
// installment with its due date and ideal interest.
void buildScheduleRows(DbConnection& db, const qevClsAccountTable& note, double principal,
                       double totalTax, double financeCharge, double intTaxCar,
                       const QList<IdealRow>& ideal)
{
    const qint32 stock = note.stocknum();
    db.execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
               u"\"actual pmt date\", \"pmt amt\", \"int pmt\", Principal, \"total tax\", "
               u"\"finance charge remaining\", IntTaxCar, \"real cumlative interest\", "
               u"\"short int\") VALUES (?, 0, ?, ?, ?, 0, ?, ?, ?, ?, 0, 0)"_s,
               {stock, note.ContractDate(), note.ContractDate(), note.paymentPT(), principal,
                totalTax, financeCharge, intTaxCar});
    for (qsizetype k = 1; k <= ideal.size(); ++k) {
        const IdealRow& row = ideal[k - 1];
        db.execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", \"pmt amt\", "
                   u"\"princ pmt\", \"tax pmt\", Principal, \"total tax\", "
                   u"\"ideal interest\", \"ideal cumlative interest\") "
                   u"VALUES (?, ?, ?, 0, 0, 0, 0, 0, ?, ?)"_s,
                   {stock, double(k), row.dueDate.isValid() ? QVariant(row.dueDate) : QVariant(),
                    row.interest, row.cumulative});
    }
}

} // namespace NoteScheduleBuilderFile

bool NoteScheduleBuilder::build(const qevClsAccountTable& note, double down, double totalDeferred,
                                double totalItemized, double salesTax, qevClsErrorMsgs& errors)
{
    using NoteScheduleBuilderFile::IdealRow;
    const auto db = Module1::getDatabase();
    const qint32 stock = note.stocknum();
    const int n = note.NumberOfPayments();

    if (!note.ContractDate().isValid() || note.ContractDate() == ValueText::zeroDate()) {
        errors.Add(u"The contract date of the note is missing."_s);
        return false;
    }
    if (n <= 0) {
        errors.Add(u"Number of payments cannot be 0"_s);
        return false;
    }

    // Trade-in payoffs are financed like the itemized charges.
    double itemized = totalItemized;
    const QVariant payoffs = db->scalar(
        u"SELECT SUM(Trade_In_Payoff) FROM tblTradeIns WHERE Stock_Number = ?"_s, {stock});
    if (!DbValue::isNull(payoffs))
        itemized += DbValue::toDouble(payoffs);

    const double uncovered =
        fuvModMath::maxOf(fuvModMath::roundTo(itemized, 2) - (down + totalDeferred), 0.0);
    const double divisor = note.AmountFinanced() + down + totalDeferred - itemized;
    double totalTax = 0;
    if (divisor != 0 && note.chargesTaxOnPayments())
        totalTax = (note.AmountFinanced() - uncovered) / divisor * salesTax;
    if (totalTax < 0)
        totalTax = 0;
    const double principal = note.AmountFinanced() - totalTax;
    // Both are sums of cents (the payments, and the payments less what was
    // financed): stored at the cent, not with the dust of the arithmetic.
    const double intTaxCar = fuvModMath::roundTo(n * note.paymentPT(), 2);
    const double financeCharge = fuvModMath::roundTo(intTaxCar - (principal + totalTax), 2);

    if (principal == 0) {
        errors.Add(u"Principal cannot be 0 "_s);
        return false;
    }

    fuvClsPaymentSchedule schedule;
    schedule.setContractDate(note.ContractDate());
    schedule.setNumberOfPayments(n);
    const int period = NoteScheduleBuilderFile::periodOf(note.PaymentsPerYear());
    if (period != -1)
        schedule.setPaymentPeriod(period);
    schedule.setPayment1Date(note.firstPaymentDate());
    // A note that holds no second due date keeps the one the schedule gives
    // after the first; an empty date would put installment 2 a day after 1.
    if (note.SecondPaymentDate().isValid() && note.SecondPaymentDate() > note.firstPaymentDate())
        schedule.setPayment2Date(note.SecondPaymentDate());

    const QList<IdealRow> ideal =
        NoteScheduleBuilderFile::computeIdealInterest(note, schedule, principal, totalTax);
    NoteScheduleBuilderFile::buildScheduleRows(*db, note, principal, totalTax, financeCharge,
                                               intTaxCar, ideal);
    return true;
}
