// The installment table of a new note: the opening row 0 with the starting
// balances and one row per installment with its due date and its
// on-schedule (ideal) interest.
#include "deal/qevClsAccountTable.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountTableScheduleFile {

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

} // namespace qevClsAccountTableScheduleFile

bool qevClsAccountTable::addAccountTable(double down, double totalDeferred, double totalItemized,
                                         double salesTax, qevClsErrorMsgs& errors)
{
    TransactionScope tx;
    if (DoesTableExist()) {
        qint16 attempts = 0;
        if (!deleteTable(attempts)) {
            errors.Add(u"Please close table "_s + ValueText::fromLong(m_stocknum));
            return false;
        }
    }
    if (!ContractDate().isValid() || ContractDate() == ValueText::zeroDate()) {
        errors.Add(u"The contract date of the note is missing."_s);
        return false;
    }
    buildScheduleRows(down, totalDeferred, totalItemized, salesTax, errors);
    if (!computeIdealInterest(errors))
        return false;
    tx.commit();
    return true;
}

void qevClsAccountTable::buildScheduleRows(double down, double totalDeferred,
                                           double totalItemized, double salesTax,
                                           qevClsErrorMsgs& /*errors*/)
{
    const auto db = Module1::getDatabase();
    const qint32 stock = m_stocknum;
    const int n = NumberOfPayments();

    // Trade-in payoffs are financed like the itemized charges.
    double itemized = totalItemized;
    const QVariant payoffs = db->scalar(
        u"SELECT SUM(Trade_In_Payoff) FROM tblTradeIns WHERE Stock_Number = ?"_s, {stock});
    if (!DbValue::isNull(payoffs))
        itemized += DbValue::toDouble(payoffs);

    fuvClsPaymentSchedule schedule;
    schedule.setContractDate(ContractDate());
    schedule.setNumberOfPayments(n);
    const int period = qevClsAccountTableScheduleFile::periodOf(PaymentsPerYear());
    if (period != -1)
        schedule.setPaymentPeriod(period);
    schedule.setPayment1Date(firstPaymentDate());
    // A note that holds no second due date keeps the one the schedule gives
    // after the first; an empty date would put installment 2 a day after 1.
    if (SecondPaymentDate().isValid() && SecondPaymentDate() > firstPaymentDate())
        schedule.setPayment2Date(SecondPaymentDate());

    const double uncovered =
        fuvModMath::maxOf(fuvModMath::roundTo(itemized, 2) - (down + totalDeferred), 0.0);
    const double divisor = AmountFinanced() + down + totalDeferred - itemized;
    double totalTax = 0;
    if (divisor != 0 && chargesTaxOnPayments())
        totalTax = (AmountFinanced() - uncovered) / divisor * salesTax;
    if (totalTax < 0)
        totalTax = 0;
    const double principal = AmountFinanced() - totalTax;
    // Both are sums of cents (the payments, and the payments less what was
    // financed): stored at the cent, not with the dust of the arithmetic.
    const double intTaxCar = fuvModMath::roundTo(n * paymentPT(), 2);
    const double financeCharge = fuvModMath::roundTo(intTaxCar - (principal + totalTax), 2);

    db->execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                u"\"actual pmt date\", \"pmt amt\", \"int pmt\", Principal, \"total tax\", "
                u"\"finance charge remaining\", IntTaxCar, \"real cumlative interest\", "
                u"\"short int\") VALUES (?, 0, ?, ?, ?, 0, ?, ?, ?, ?, 0, 0)"_s,
                {stock, ContractDate(), ContractDate(), paymentPT(), principal, totalTax,
                 financeCharge, intTaxCar});
    for (int k = 1; k <= n; ++k) {
        const QDate due = schedule.paymentDate(k);
        db->execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", \"pmt amt\", "
                    u"\"princ pmt\", \"tax pmt\") VALUES (?, ?, ?, 0, 0, 0)"_s,
                    {stock, double(k), due.isValid() ? QVariant(due) : QVariant()});
    }
}

// Every installment paid in full on its due date: its interest runs from
// the due date before, the rest of the installment splits between principal
// and tax in the opening ratio. Only the ideal columns keep what this works
// out; the actual columns of the installments are left empty.
bool qevClsAccountTable::computeIdealInterest(qevClsErrorMsgs& errors)
{
    const int n = NumberOfPayments();
    if (n <= 0) {
        errors.Add(u"Number of payments cannot be 0"_s);
        return false;
    }
    const auto db = Module1::getDatabase();
    Recordset rows(db,
                   u"SELECT Number, \"pmt date\", \"actual pmt date\", Principal, "
                   u"\"total tax\" FROM tblcustaccts WHERE stocknum = ? ORDER BY Number"_s,
                   {m_stocknum}, Recordset::Access::ReadOnly);
    const auto number = [&rows](const QString& column) {
        return rows.isNull(column) ? 0.0 : rows.toDouble(column);
    };
    const auto day = [&rows](const QString& column) {
        return rows.isNull(column) ? QDate() : rows.toDate(column);
    };
    double p = rows.eof() ? 0.0 : number(u"Principal"_s);
    if (p == 0) {
        errors.Add(u"Principal cannot be 0 "_s);
        return false;
    }
    double t = number(u"total tax"_s);
    const double ratio = t / p;
    QDate before = day(u"actual pmt date"_s);
    QList<std::pair<double, QDate>> installments;
    for (rows.moveNext(); !rows.eof() && installments.size() < n; rows.moveNext())
        installments.append({number(u"Number"_s), day(u"pmt date"_s)});
    double cumulative = 0;
    for (const auto& [installment, due] : std::as_const(installments)) {
        const double f = (t + p) * AprPT() * (double(before.daysTo(due)) / 365.0);
        cumulative += f;
        const double u = (paymentPT() - f) / (ratio + 1);
        p -= u;
        t -= paymentPT() - (f + u);
        before = due;
        db->execute(u"UPDATE tblcustaccts SET \"ideal interest\" = ?, "
                    u"\"ideal cumlative interest\" = ?, Principal = 0, \"pmt amt\" = 0, "
                    u"\"total tax\" = 0, \"actual pmt date\" = NULL "
                    u"WHERE stocknum = ? AND Number = ?"_s,
                    {f, cumulative, m_stocknum, installment});
    }
    return true;
}
