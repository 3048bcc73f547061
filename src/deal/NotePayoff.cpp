#include "deal/NotePayoff.h"

#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/NoteDealFigures.h"
#include "deal/NoteRows.h"
#include "deal/qevClsAccountTable.h"
#include "platform/TransactionScope.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

double NotePayoff::accruedInterest(const NoteRow& reference, double aprPT, const QDate& date)
{
    // Midnights crossed: a date before the payment counts them backwards.
    const qint64 days = reference.actualPmtDate.daysTo(date);
    double interest = (reference.principal + reference.totalTax) * aprPT * double(days) / 365.0;
    if (reference.shortInt + interest > reference.financeChargeRemaining)
        interest = reference.financeChargeRemaining - reference.shortInt;
    return interest;
}

bool NotePayoff::leavesNothing(double principal, double totalTax)
{
    const auto underHalfACent = [](double amount) {
        return fuvModMath::roundTo(std::fabs(amount), 2) == 0;
    };
    return underHalfACent(principal) && underHalfACent(totalTax);
}

double NotePayoff::taxOwed(const qevClsAccountTable& note, const NoteRows& notes)
{
    const NoteRow& reference = notes.rows()[notes.lastPaid()];
    if (!(fuvModMath::roundTo(reference.principal, 8) > 0) || !note.chargesTaxOnPayments())
        return fuvModMath::maxOf(reference.totalTax, 0.0);
    double principalPaid = 0;
    double taxPaid = 0;
    for (const NoteRow& row : notes.rows()) {
        principalPaid += row.princPmt;
        taxPaid += row.taxPmt;
    }
    // The tax owed is the opening tax less the car sales tax on the car
    // principal already paid, whatever the tax column shows after payments
    // that paid principal without tax.
    const NoteDealFigures& figures = note.dealFigures();
    const double carPrincipalPaid =
        fuvModMath::maxOf(principalPaid - figures.itemizedPrincStart(note.stocknum()), 0.0);
    const double adjustment = figures.carSalesTaxRate(note.stocknum()) * carPrincipalPaid - taxPaid;
    return fuvModMath::maxOf(reference.totalTax - adjustment, 0.0);
}

double NotePayoff::payoff(const qevClsAccountTable& note, QDate& payoffDate, bool fullAmount,
                          bool specialCredit)
{
    if (note.stocknum() == -1)
        return 0;
    const NoteRows notes(Module1::getDatabase(), note.stocknum());
    return payoff(note, notes, payoffDate, fullAmount, specialCredit);
}

double NotePayoff::payoff(const qevClsAccountTable& note, const NoteRows& notes, QDate& payoffDate,
                          bool fullAmount, bool specialCredit)
{
    if (notes.isEmpty())
        return 0;
    if (payoffDate == EmptyDates::noDate())
        payoffDate = QDate::currentDate();
    const NoteRow& reference = notes.rows()[notes.lastPaid()];
    if (fullAmount)
        return reference.intTaxCar;

    const double interest = accruedInterest(reference, note.AprPT(), payoffDate);
    double owed = interest + reference.principal + reference.shortInt;
    if (!specialCredit)
        owed += taxOwed(note, notes);
    double result = fuvModMath::roundTo(owed, 2);
    // What is left of the installments is all the rows can take: the sum
    // in cents may pass it by the dust of its parts.
    if (notes.firstUnpaid() > 0)
        result = fuvModMath::minOf(result, fuvModMath::roundTo(notes.capacity(), 2));
    return result;
}

bool NotePayoff::undo(qevClsAccountTable& note, double amount, qevClsErrorMsgs& errors)
{
    if (!note.DoesTableExist() || amount == 0)
        return true;
    TransactionScope tx;
    NoteRows notes(tx.connection(), note.stocknum());
    QList<NoteRow>& rows = notes.rows();
    // Row 0 never takes part.
    const int last = notes.lastPaid();
    if (last < 1) {
        errors.Add(u"Acct Payment not found."_s);
        return false;
    }
    const QDate paymentDate = rows[last].actualPmtDate;
    double sum = 0;
    int first = last + 1;
    for (int i = last; i >= 1; --i) {
        if (rows[i].actualPmtDate != paymentDate || !(amount - sum > 0.0049))
            break;
        sum += rows[i].pmtAmt;
        first = i;
    }
    if (sum - amount > 0.0049 || first > last) {
        errors.Add(u"Acct Payment not found."_s);
        return false;
    }
    for (int i = first; i < rows.size() && rows[i].paid(); ++i)
        notes.clearPayment(i);
    for (int i = int(rows.size()) - 1; i >= 1; --i)
        if (rows[i].isExtraRow() && !rows[i - 1].paid())
            notes.deleteRow(i);
    // The late counter stays: the payment removal puts back the one it
    // recorded before the payment, which also knows the installments that a
    // late fee had already counted.
    tx.commit();
    return true;
}
