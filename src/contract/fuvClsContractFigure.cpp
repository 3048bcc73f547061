#include "contract/fuvClsContract.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "platform/MessageBox.h"
#include "platform/PendingEvents.h"

#include <QLocale>
#include <QThread>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The solver: figures the payment, rates and balances of the contract within
// its legal and target limits.

namespace {
// Every search of the solver halves its step when it overshoots, so it settles
// in far fewer probes than this; the bound only stops a search that cannot.
constexpr int SearchProbeLimit = 2000;
// Each pass lowers the payment by a cent or moves a 0 % remainder; a contract
// that needs more passes than this cannot be figured within its limits.
constexpr int PassLimit = 200000;

QString dollars(double amount)
{
    return u"$"_s + QLocale(QLocale::English, QLocale::UnitedStates)
                        .toString(fuvModMath::roundTo(amount, 2), 'f', 2);
}

// Keeps the solver's figuring flag set for one run and clears it on every way
// out, so a failed run never leaves the contract unable to reset.
class FiguringScope {
public:
    explicit FiguringScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FiguringScope() { m_flag = false; }
    FiguringScope(const FiguringScope&) = delete;
    FiguringScope& operator=(const FiguringScope&) = delete;

private:
    bool& m_flag;
};
} // namespace

// The limits one run of the solver works within; none of them moves while it
// runs.
struct fuvClsContract::Limits {
    double maxLegalApr;
    double targetLoanApr;
    double targetContractApr;
    double years;
    int payments;
};

bool fuvClsContract::Figure(fuvClsProgressIndicator* progress)
{
    stepProgress(progress);
    Reset();
    if (m_PaymentSchedule->Days() <= 0) {
        // Interest and the add-on rate are spread over the contract's length;
        // a contract that ends on the day it is signed has none.
        MessageBox::show(u"The last payment of this contract falls   \r\n"
                         u"on the Contract Date.  Please choose   \r\n"
                         u"payment dates after the Contract Date.   "_s,
                         u"Payment Schedule"_s);
        return false;
    }

    bool met = false;
    {
        const FiguringScope figuring(m_figuring);
        try {
            met = solve();
        } catch (const RaisedError&) {
            // Arithmetic the shared helpers refuse ends the run unmet.
            met = false;
        }
        m_totalSalePrice = m_AmountFinanced->DownpaymentPlusRebate() + TotalOfPayments() +
                           m_AmountFinanced->NetTradeInCredit();
        if (progress)
            progress->setValue(0);
        if (!met) {
            MessageBox::show(u"This contract could not be figured within   \r\n"
                             u"its limits.  Please check the amounts,   \r\n"
                             u"the payment dates and the selected limit.   "_s,
                             u"Contract Not Figured"_s);
        }
        m_figured = met && !UsRuleViolation();
    }
    emit Change();
    return met;
}

bool fuvClsContract::solve()
{
    const fuvClsPaymentSchedule& schedule = *m_PaymentSchedule;
    const double months = schedule.Months();
    const Limits limits{MaxLegalApr(), TargetLoanApr(), TargetContractApr(), schedule.Years(),
                        schedule.NumberOfPayments()};

    m_addOnRate = MaxAddOnRate();
    m_contractPayment = TargetContractPayment();
    if (m_contractPayment < MinContractPayment())
        m_contractPayment = MinContractPayment();
    if (m_selectedTarget == 1) {
        m_addOnRate = fuvModFinance::addOnRateFromApr(limits.targetLoanApr + 0.0001, months, 12);
        if (m_addOnRate > MaxAddOnRate())
            m_addOnRate = MaxAddOnRate();
        m_contractPayment = fuvModMath::truncateTo(
            (fuvModFinance::truncatedProduct(m_addOnRate, LoanPrincipal(), limits.years) +
             m_AmountFinanced->AmountFinanced()) /
                limits.payments,
            2);
    }
    if (m_selectedTarget == 2 && !payOffAtTargetApr())
        return false;
    m_loanApr = limits.targetLoanApr;
    return runPasses(limits);
}

bool fuvClsContract::payOffAtTargetApr()
{
    m_contractApr = TargetContractApr();
    m_contractPayment = MaxContractPayment();
    double step = m_contractPayment / 2;
    for (int probe = 0; ContractBalance() < 0; ++probe) {
        if (probe == SearchProbeLimit)
            return false;
        stepProgress(nullptr);
        m_contractPayment -= step;
        if (ContractBalance() > 0) {
            m_contractPayment += step;
            step /= 2;
        }
    }
    // Err by up to a cent on the side of paying off.
    m_contractPayment = fuvModMath::truncateTo(m_contractPayment + 0.01, 2);
    return true;
}

bool fuvClsContract::runPasses(const Limits& limits)
{
    for (int pass = 0; pass < PassLimit; ++pass) {
        const double financed = m_AmountFinanced->AmountFinanced();
        m_financeCharge = fuvModMath::roundTo(TotalOfPayments() - financed, 2);
        if (m_financeCharge < 0)
            m_financeCharge = 0;
        const double principal = LoanPrincipal();
        m_addOnRate = fuvModFinance::ratio(m_financeCharge, principal, limits.years);
        m_loanPayment = (m_financeCharge + principal) / limits.payments;

        if (m_contractPayment > MinContractPayment()) {
            if (!lowerLoanApr(limits) || !raiseLoanApr(limits))
                return false;
            if (LoanInterest() < m_financeCharge && m_loanApr == limits.targetLoanApr) {
                // The loan limit cannot carry this finance charge.
                if (!lowerPaymentByCent())
                    return false;
                continue;
            }
            m_contractApr = m_loanApr;
            if (!lowerContractAprToCharge(limits) || !lowerContractAprToBalance(limits))
                return false;
            if (ContractInterest() < m_financeCharge || m_contractApr > limits.targetContractApr) {
                if (!lowerPaymentByCent())
                    return false;
                continue;
            }
        } else {
            // A payment that does not rise above the amount financed spread
            // evenly carries no finance charge, so the loan carries no rate.
            m_loanApr = 0;
        }
        if (m_contractApr == 0 && zeroInterestAdjust())
            continue;
        return true;
    }
    return false;
}

bool fuvClsContract::lowerPaymentByCent()
{
    stepProgress(nullptr);
    // Kept at a whole cent: a cent taken off again and again would leave the
    // payment the note stores with the dust of every subtraction.
    const double lowered = fuvModMath::roundTo(m_contractPayment - 0.01, 2);
    // An amount so large that a cent is below the precision of the payment
    // would never come down.
    if (lowered == m_contractPayment)
        return false;
    m_contractPayment = lowered;
    return true;
}

bool fuvClsContract::lowerLoanApr(const Limits& limits)
{
    double step = limits.maxLegalApr / 2;
    for (int probe = 0; m_financeCharge + 0.004 < LoanInterest() && m_loanApr > 0; ++probe) {
        if (probe == SearchProbeLimit)
            return false;
        stepProgress(nullptr);
        m_loanApr -= step;
        if (m_loanApr <= 0)
            m_loanApr = 0;
        if (LoanInterest() < m_financeCharge) {
            m_loanApr += step;
            step /= 2;
        }
    }
    return true;
}

bool fuvClsContract::raiseLoanApr(const Limits& limits)
{
    double step = limits.maxLegalApr / 2;
    for (int probe = 0; LoanInterest() < m_financeCharge && m_loanApr < limits.targetLoanApr;
         ++probe) {
        if (probe == SearchProbeLimit)
            return false;
        stepProgress(nullptr);
        m_loanApr += step;
        if (m_loanApr >= limits.targetLoanApr)
            m_loanApr = limits.targetLoanApr;
        if (m_financeCharge + 0.004 < LoanInterest()) {
            m_loanApr -= step;
            step /= 2;
        }
    }
    return true;
}

bool fuvClsContract::lowerContractAprToCharge(const Limits& limits)
{
    double step = limits.maxLegalApr / 2;
    for (int probe = 0; m_financeCharge + 0.004 < ContractInterest() && m_contractApr > 0;
         ++probe) {
        if (probe == SearchProbeLimit)
            return false;
        stepProgress(nullptr);
        m_contractApr -= step;
        if (m_contractApr <= 0)
            m_contractApr = 0;
        if (ContractInterest() < m_financeCharge) {
            m_contractApr += step;
            step /= 2;
        }
    }
    return true;
}

bool fuvClsContract::lowerContractAprToBalance(const Limits& limits)
{
    double step = limits.maxLegalApr / 2;
    for (int probe = 0; ContractBalance() > 0.004 && m_contractApr > 0; ++probe) {
        if (probe == SearchProbeLimit)
            return false;
        stepProgress(nullptr);
        m_contractApr -= step;
        if (m_contractApr <= 0)
            m_contractApr = 0;
        if (ContractBalance() < 0) {
            m_contractApr += step;
            step /= 2;
        }
    }
    return true;
}

bool fuvClsContract::zeroInterestAdjust()
{
    const double balance = ContractBalance();
    // A remainder below a cent cannot be moved into the deferred down
    // payment, which keeps whole cents.
    if (balance <= 0.004 || fuvModMath::truncateTo(balance, 2) <= 0)
        return false;
    const QString n = QString::number(m_PaymentSchedule->NumberOfPayments());
    const QStringList lines = {u"Figuring "_s + n + u" equal payments for this   "_s,
                               u"contract at 0% APR would result in  "_s,
                               u"an unpaid balance of "_s + dollars(balance) + u"."_s,
                               QString(),
                               u"In order to zero the balance of this   "_s,
                               u"contract, "_s + dollars(balance) + u" has been added to   "_s,
                               u"the Deferred Downpayment as "_s,
                               u"Other Deferred."_s};
    MessageBox::show(lines.join(u"\r\n"_s), MessageBox::programTitle());
    setZeroInterestAdjustment(balance);
    return true;
}

void fuvClsContract::stepProgress(fuvClsProgressIndicator* progress)
{
    if (progress)
        m_progress = progress;
    // Windows go on showing themselves while the solver works; the clerk's
    // keys and clicks wait until it is done. The thread then rests for a
    // millisecond, so a long figuring run leaves the processor to the rest of
    // the machine.
    PendingEvents::run();
    QThread::msleep(1);
    if (!m_progress)
        return;
    const int value = m_progress->value();
    m_progress->setValue(value == m_progress->maximum() ? m_progress->minimum() : value + 1);
}

void fuvClsContract::makePayment(int paymentNum, double paymentAmt, double& interval,
                                 double& interest, double& balance, double apr) const
{
    const fuvClsPaymentSchedule& schedule = *m_PaymentSchedule;
    interval =
        double(schedule.paymentDate(paymentNum - 1).daysTo(schedule.paymentDate(paymentNum)));
    interest = apr * balance * interval / schedule.DaysPerYear();
    balance = balance + interest - paymentAmt;
}

double fuvClsContract::BalanceAfter(int paymentNum, double paymentAmt, double principal,
                                    double apr) const
{
    const fuvClsPaymentSchedule& schedule = *m_PaymentSchedule;
    const QVector<int>& intervals = schedule.intervals();
    const double daysPerYear = schedule.DaysPerYear();
    double balance = principal;
    for (int k = 1; k <= paymentNum; ++k) {
        // The same arithmetic as makePayment, with the day counts kept.
        const double interval =
            k <= intervals.size()
                ? double(intervals[k - 1])
                : double(schedule.paymentDate(k - 1).daysTo(schedule.paymentDate(k)));
        const double interest = apr * balance * interval / daysPerYear;
        balance = balance + interest - paymentAmt;
    }
    return fuvModMath::roundTo(balance, 4);
}

double fuvClsContract::TotalInterest(double paymentAmt, double principal, double apr) const
{
    const fuvClsPaymentSchedule& schedule = *m_PaymentSchedule;
    const QVector<int>& intervals = schedule.intervals();
    const double daysPerYear = schedule.DaysPerYear();
    double balance = principal;
    double total = 0;
    for (const int days : intervals) {
        const double interest = apr * balance * double(days) / daysPerYear;
        balance = balance + interest - paymentAmt;
        total += interest;
    }
    return fuvModMath::roundTo(total, 4);
}
