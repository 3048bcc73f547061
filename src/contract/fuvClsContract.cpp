#include "contract/fuvClsContract.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractText.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "platform/MessageBox.h"
#include "platform/PendingEvents.h"

#include <QLocale>
#include <QThread>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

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

fuvClsContract::fuvClsContract(QObject* parent) : QObject(parent)
{
    holdPart(m_Salesperson, {}, this, &fuvClsContract::relayChange);
    holdPart(m_Seller, {}, this, &fuvClsContract::relayChange);
    holdPart(m_Buyer1, {}, this, &fuvClsContract::relayChange);
    holdPart(m_Buyer2, {}, this, &fuvClsContract::relayChange);
    holdPart(m_Insurance, {}, this, &fuvClsContract::relayChange);
    holdPart(m_Vehicle, {}, this, &fuvClsContract::m_Vehicle_Change);
    holdTradeInList({});
    setAmountFinanced({});
    setPaymentSchedule({});
}

fuvClsContract::~fuvClsContract()
{
    disconnect(m_AmountFinanced.data(), nullptr, this, nullptr);
    if (m_AmountFinanced->Contract() == this)
        m_AmountFinanced->setContract(nullptr);
}

QSharedPointer<fuvClsContract> fuvClsContract::copy() const
{
    auto result = QSharedPointer<fuvClsContract>::create();
    result->setSelectedTarget(m_selectedTarget);
    result->setTargetLoanApr(TargetLoanApr());
    result->setTargetContractApr(TargetContractApr());
    result->setTargetContractPayment(TargetContractPayment());
    result->setSeller(m_Seller->copy());
    result->setBuyer1(m_Buyer1->copy());
    result->setVehicle(m_Vehicle->copy());
    result->setTradeInList(m_TradeInList->copy());
    result->setAmountFinanced(m_AmountFinanced->copy());
    result->setPaymentSchedule(m_PaymentSchedule->copy());
    if (m_figured)
        result->Figure(nullptr);
    return result;
}

bool fuvClsContract::Valid() const
{
    const bool checks[] = {ValidAmountFinanced(), ValidPaymentSchedule(),
                           ValidBuyer1(),         ValidSeller(),
                           ValidVehicle(),        ValidTradeIn(),
                           ValidFinanceCharge(),  ValidContractBalance(),
                           ValidLoanBalance(),    m_figured};
    bool valid = true;
    for (const bool check : checks)
        valid = valid && check;
    return valid;
}

void fuvClsContract::setSalesPerson(QSharedPointer<fuvClsDataPair> pair)
{
    holdPart(m_Salesperson, std::move(pair), this, &fuvClsContract::relayChange);
    emit Change();
}

void fuvClsContract::setSeller(QSharedPointer<fuvClsCompany> seller)
{
    holdPart(m_Seller, std::move(seller), this, &fuvClsContract::relayChange);
    relayChange();
    emit Change();
}

void fuvClsContract::setBuyer1(QSharedPointer<fuvClsPerson> buyer)
{
    holdPart(m_Buyer1, std::move(buyer), this, &fuvClsContract::relayChange);
    relayChange();
    emit Change();
}

void fuvClsContract::setBuyer2(QSharedPointer<fuvClsPerson> buyer)
{
    holdPart(m_Buyer2, std::move(buyer), this, &fuvClsContract::relayChange);
    relayChange();
    emit Change();
}

void fuvClsContract::setInsurance(QSharedPointer<fuvClsInsurance> insurance)
{
    holdPart(m_Insurance, std::move(insurance), this, &fuvClsContract::relayChange);
    relayChange();
    emit Change();
}

void fuvClsContract::setAmountFinanced(QSharedPointer<fuvClsAmountFinanced> amountFinanced)
{
    if (m_AmountFinanced && m_AmountFinanced != amountFinanced) {
        disconnect(m_AmountFinanced.data(), nullptr, this, nullptr);
        if (m_AmountFinanced->Contract() == this)
            m_AmountFinanced->setContract(nullptr);
    }
    holdPart(m_AmountFinanced, std::move(amountFinanced), this, &fuvClsContract::Reset);
    Reset();
    m_AmountFinanced->setContract(this);
    Reset();
}

void fuvClsContract::setPaymentSchedule(QSharedPointer<fuvClsPaymentSchedule> schedule)
{
    holdPart(m_PaymentSchedule, std::move(schedule), this, &fuvClsContract::Reset);
    // The part's own handler, then the reset of taking a new schedule.
    Reset();
    Reset();
}

void fuvClsContract::setVehicle(QSharedPointer<fuvClsVehicle> vehicle)
{
    holdPart(m_Vehicle, std::move(vehicle), this, &fuvClsContract::m_Vehicle_Change);
    m_Vehicle_Change();
    emit Change();
}

void fuvClsContract::setTradeInList(QSharedPointer<fuvClsTradeInList> list)
{
    holdTradeInList(std::move(list));
    m_TradeInList_Change();
    emit Change();
}

QSharedPointer<fuvClsTradeIn> fuvClsContract::TradeIn() const
{
    return m_TradeInList->TradeIn(1);
}

double fuvClsContract::MaxAddOnRate() const
{
    const int age = m_PaymentSchedule->ContractDate().year() - m_Vehicle->Year();
    if (age <= 0)
        return 0.075;
    if (age <= 2)
        return 0.10;
    if (age <= 4)
        return 0.125;
    return 0.15;
}

void fuvClsContract::setCommission(double commission)
{
    m_commission = commission < 0.01 ? 0 : commission;
}

double fuvClsContract::AddOnRate() const
{
    return m_figured ? m_addOnRate : MaxAddOnRate();
}

double fuvClsContract::FinanceCharge() const
{
    return fuvModMath::roundTo(m_financeCharge, 2);
}

double fuvClsContract::TotalOfPayments() const
{
    return fuvModMath::truncateTo(m_PaymentSchedule->NumberOfPayments() * m_contractPayment, 2);
}

double fuvClsContract::LoanPrincipal() const
{
    switch (m_contractType) {
    case 0:
        return m_AmountFinanced->UnpaidBalancePlusItemizedCharges();
    case 1:
        return m_AmountFinanced->AmountFinanced();
    default:
        return 0;
    }
}

void fuvClsContract::setContractType(qint32 type)
{
    if (type == m_contractType)
        return;
    m_contractType = type;
    Reset();
}

void fuvClsContract::setSelectedTarget(qint32 target)
{
    if (target < 0 || target > 3 || target == m_selectedTarget)
        return;
    m_selectedTarget = target;
    setTargetValue(NoTargetValue);
    Reset();
}

void fuvClsContract::setTargetValue(double value)
{
    m_targetValue = value < 0.01 ? 0 : value;
    Reset();
}

void fuvClsContract::setZeroInterestAdjustment(double amount)
{
    const auto deferred = m_AmountFinanced->DeferredDownpayment();
    deferred->setOtherDeferred(deferred->otherDeferred() + amount);
    emit Change();
}

double fuvClsContract::TargetLoanApr() const
{
    if (TargetContractApr() == 0)
        return 0;
    const double legal = MaxLegalApr();
    return m_selectedTarget == 1 ? fuvModMath::minOf(m_targetValue, legal) : legal;
}

void fuvClsContract::setTargetLoanApr(double value)
{
    if (m_selectedTarget == 1)
        setTargetValue(value);
}

double fuvClsContract::TargetContractApr() const
{
    const double legal = MaxLegalApr();
    return m_selectedTarget == 2 ? fuvModMath::minOf(m_targetValue, legal) : legal;
}

void fuvClsContract::setTargetContractApr(double value)
{
    if (m_selectedTarget == 2)
        setTargetValue(value);
}

double fuvClsContract::TargetContractPayment() const
{
    const double most = MaxContractPayment();
    return m_selectedTarget == 3 ? fuvModMath::minOf(m_targetValue, most) : most;
}

void fuvClsContract::setTargetContractPayment(double value)
{
    if (m_selectedTarget == 3)
        setTargetValue(value);
}

double fuvClsContract::MaxLegalApr() const
{
    const double months = m_PaymentSchedule->Months();
    const double whole = std::floor(months);
    if (whole <= 0)
        return 0;
    const double rate = MaxAddOnRate();
    const double a = fuvModMath::truncateTo(fuvModFinance::solveRate(rate, whole, 12), 4);
    if (months == whole)
        return a;
    const double b = fuvModMath::truncateTo(fuvModFinance::solveRate(rate, whole + 1, 12), 4);
    return fuvModMath::minOf(a, b);
}

double fuvClsContract::MaxContractPayment() const
{
    const double charge = fuvModFinance::truncatedProduct(MaxAddOnRate(), LoanPrincipal(),
                                                          m_PaymentSchedule->Years());
    return fuvModMath::truncateTo(
        (charge + m_AmountFinanced->AmountFinanced()) / m_PaymentSchedule->NumberOfPayments(), 2);
}

double fuvClsContract::MinContractPayment() const
{
    return fuvModMath::truncateTo(
        m_AmountFinanced->AmountFinanced() / m_PaymentSchedule->NumberOfPayments(), 2);
}

void fuvClsContract::Reset()
{
    if (m_figuring)
        return;
    m_addOnRate = 0;
    m_financeCharge = 0;
    m_totalSalePrice = 0;
    m_loanApr = 0;
    m_loanPayment = 0;
    m_contractApr = 0;
    m_contractPayment = 0;
    m_figured = false;
    emit Change();
}

void fuvClsContract::m_Vehicle_Change()
{
    const double rate = MaxAddOnRate();
    if (rate != m_lastMaxAddOnRate)
        Reset();
    else
        emit Change();
    m_lastMaxAddOnRate = rate;
}

void fuvClsContract::holdTradeInList(QSharedPointer<fuvClsTradeInList> list)
{
    if (m_TradeInList)
        disconnect(m_TradeInList.data(), &fuvClsTradeInList::TradeInChange, this, nullptr);
    holdPart(m_TradeInList, std::move(list), this, &fuvClsContract::m_TradeInList_Change);
    connect(m_TradeInList.data(), &fuvClsTradeInList::TradeInChange, this,
            &fuvClsContract::m_TradeInList_TradeInChange);
}

// A trade-in edited inside the list is judged like a change of the list: its
// credit and payoff move the amount financed and so clear the figures, while a
// description or a blue book value leaves them standing.
void fuvClsContract::m_TradeInList_TradeInChange()
{
    m_TradeInList_Change();
}

void fuvClsContract::m_TradeInList_Change()
{
    const double amount = m_AmountFinanced ? m_AmountFinanced->AmountFinanced() : 0;
    if (amount != m_lastAmountFinanced) {
        m_lastAmountFinanced = amount;
        Reset();
    }
    emit Change();
}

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

bool fuvClsContract::UsRuleViolation() const
{
    double interval = 0;
    double interest = 0;
    double balance = m_AmountFinanced->AmountFinanced();
    makePayment(1, m_contractPayment, interval, interest, balance, m_contractApr);
    const bool violated = interest > m_contractPayment;
    if (violated && !m_suppressUsRuleMsgBox) {
        const QStringList lines = {u"The First Payment Date has   "_s,
                                   u"been overextended.  Please   "_s,
                                   u"choose a First Payment Date   "_s,
                                   u"closer to the Contract Date.   "_s,
                                   QString(),
                                   u"The US rule states that the   "_s,
                                   u"interest accrued between the   "_s,
                                   u"Contract Date and the First   "_s,
                                   u"Payment Date should not   "_s,
                                   u"exceed the payment amount.   "_s};
        MessageBox::show(lines.join(u"\r\n"_s), u"U.S. Rule"_s);
    }
    return violated;
}

bool fuvClsContract::ValidAmountFinanced() const
{
    return m_AmountFinanced->Valid();
}

bool fuvClsContract::ValidPaymentSchedule() const
{
    return m_PaymentSchedule->Valid();
}

bool fuvClsContract::ValidBuyer1() const
{
    return m_Buyer1->ValidName() && m_Buyer1->ValidAddress();
}

bool fuvClsContract::ValidSeller() const
{
    return m_Seller->ValidName() && m_Seller->ValidPhone() && m_Seller->ValidAddress();
}

namespace {
bool vehicleIsComplete(const fuvClsVehicle& vehicle)
{
    return vehicle.ValidYear() && vehicle.ValidMake() && vehicle.ValidModel() &&
           vehicle.ValidVin() && vehicle.ValidPlates();
}
} // namespace

bool fuvClsContract::ValidVehicle() const
{
    return vehicleIsComplete(*m_Vehicle);
}

bool fuvClsContract::ValidTradeIn() const
{
    // A contract without trade-ins has no trade-in vehicle to check.
    const QSharedPointer<fuvClsTradeIn> first = TradeIn();
    return !first || vehicleIsComplete(*first->vehicle());
}

bool fuvClsContract::ValidFinanceCharge() const
{
    const double contractInterest = fuvModMath::roundTo(ContractInterest(), 2);
    return contractInterest == fuvModMath::roundTo(m_financeCharge, 2) &&
           fuvModMath::roundTo(LoanInterest(), 2) == contractInterest;
}

bool fuvClsContract::ValidContractBalance() const
{
    return fuvModMath::roundTo(ContractBalance(), 2) == 0 || m_contractApr == 0;
}

bool fuvClsContract::ValidLoanBalance() const
{
    return fuvModMath::roundTo(LoanBalance(), 2) == 0 || m_loanApr == 0;
}

double fuvClsContract::LoanInterest() const
{
    return TotalInterest(m_loanPayment, LoanPrincipal(), m_loanApr);
}

double fuvClsContract::LoanBalance() const
{
    return BalanceAfter(m_PaymentSchedule->NumberOfPayments(), m_loanPayment, LoanPrincipal(),
                        m_loanApr);
}

double fuvClsContract::ContractInterest() const
{
    return TotalInterest(m_contractPayment, m_AmountFinanced->AmountFinanced(), m_contractApr);
}

double fuvClsContract::ContractBalance() const
{
    return BalanceAfter(m_PaymentSchedule->NumberOfPayments(), m_contractPayment,
                        m_AmountFinanced->AmountFinanced(), m_contractApr);
}

bool fuvClsContract::differsAt4Decimals(double a, double b)
{
    return fuvModMath::truncateTo(a, 4) != fuvModMath::truncateTo(b, 4);
}

bool fuvClsContract::ImportElement(const QDomElement& element)
{
    const auto child = [&element](const QString& name) {
        return contractChild(element, name);
    };
    const QDomElement salesperson = child(u"Salesperson"_s);
    if (salesperson.isNull() || !readsCleanly([&] { m_Salesperson->ImportElement(salesperson); }))
        return false;
    const QDomElement parts[] = {child(u"Seller"_s),         child(u"Buyer1"_s),
                                 child(u"Buyer2"_s),         child(u"Insurance"_s),
                                 child(u"Vehicle"_s),        child(u"TradeInList"_s),
                                 child(u"AmountFinanced"_s), child(u"PaymentSchedule"_s)};
    for (const QDomElement& part : parts) {
        if (part.isNull())
            return false;
    }
    if (!m_Seller->ImportElement(parts[0]) || !m_Buyer1->ImportElement(parts[1]) ||
        !m_Buyer2->ImportElement(parts[2]) || !m_Insurance->ImportElement(parts[3]) ||
        !m_Vehicle->ImportElement(parts[4]) || !m_TradeInList->ImportElements(parts[5]) ||
        !m_AmountFinanced->ImportElement(parts[6]) || !m_PaymentSchedule->ImportElement(parts[7]))
        return false;

    const auto number = [&element](const QString& name) {
        return ContractText::toNumber(fuvModXml::nodeText(element, name));
    };
    const auto commission = number(u"Commission"_s);
    if (!commission)
        return false;
    setCommission(*commission);

    struct SavedFigure {
        QString element;
        QString label;
        double (fuvClsContract::*recomputed)() const;
        double saved = 0;
    };
    SavedFigure figures[] = {
        {u"AddOnRate"_s, u"Add-On Rate"_s, &fuvClsContract::AddOnRate},
        {u"FinanceCharge"_s, u"Finance Charge"_s, &fuvClsContract::FinanceCharge},
        {u"TotalSalePrice"_s, u"Total Sale Price"_s, &fuvClsContract::TotalSalePrice},
        {u"LoanApr"_s, u"Loan APR"_s, &fuvClsContract::LoanApr},
        {u"LoanPayment"_s, u"Loan Payment"_s, &fuvClsContract::LoanPayment},
        {u"ContractApr"_s, u"Contract APR"_s, &fuvClsContract::ContractApr},
        {u"ContractPayment"_s, u"Contract Payment"_s, &fuvClsContract::ContractPayment}};
    for (SavedFigure& figure : figures) {
        const auto value = number(figure.element);
        if (!value)
            return false;
        figure.saved = *value;
    }

    const auto type = ContractText::toInteger(fuvModXml::nodeText(element, u"ContractType"_s));
    const auto target = ContractText::toInteger(fuvModXml::nodeText(element, u"SelectedTarget"_s));
    const auto value = number(u"TargetValue"_s);
    if (!type || !target || !value)
        return false;
    setContractType(qint32(std::clamp<qint64>(*type, INT32_MIN, INT32_MAX)));
    setSelectedTarget(qint32(std::clamp<qint64>(*target, -1, 4)));
    setTargetValue(*value);

    if (!ContractText::toFlag(fuvModXml::nodeText(element, u"Figured"_s)))
        return true;
    // A contract that cannot be figured has said why; its figures are still
    // held against the saved ones, so the user sees what the file claimed.
    Figure(nullptr);
    QString differing;
    for (const SavedFigure& figure : figures) {
        if (differsAt4Decimals(figure.saved, (this->*figure.recomputed)()))
            differing += u"\r\n    "_s + figure.label;
    }
    if (!differing.isEmpty()) {
        MessageBox::show(u"The following imported contract data   \r\n"
                         u"do not match the calculated data:   "_s +
                             differing + u"\r\n    "_s,
                         u"Contract Data Mismatch"_s);
    }
    return true;
}

QDomElement fuvClsContract::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(m_Salesperson->ExportElement(u"Salesperson"_s));
    element.appendChild(m_Seller->ExportElement(u"Seller"_s));
    element.appendChild(m_Buyer1->ExportElement(u"Buyer1"_s));
    element.appendChild(m_Buyer2->ExportElement(u"Buyer2"_s));
    element.appendChild(m_Insurance->ExportElement(u"Insurance"_s));
    element.appendChild(m_Vehicle->ExportElement(u"Vehicle"_s));
    element.appendChild(m_TradeInList->ExportElements(u"TradeInList"_s, u"TradeIn"_s));
    element.appendChild(m_AmountFinanced->ExportElement(u"AmountFinanced"_s));
    element.appendChild(m_PaymentSchedule->ExportElement(u"PaymentSchedule"_s));
    const auto add = [&element](const QString& child, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(child, text));
    };
    add(u"Commission"_s, ContractText::number(m_commission));
    add(u"AddOnRate"_s, ContractText::number(AddOnRate()));
    add(u"FinanceCharge"_s, ContractText::number(FinanceCharge()));
    add(u"TotalSalePrice"_s, ContractText::number(m_totalSalePrice));
    add(u"LoanApr"_s, ContractText::number(m_loanApr));
    add(u"LoanPayment"_s, ContractText::number(m_loanPayment));
    add(u"ContractApr"_s, ContractText::number(m_contractApr));
    add(u"ContractPayment"_s, ContractText::number(m_contractPayment));
    add(u"ContractType"_s, ContractText::integer(m_contractType));
    add(u"SelectedTarget"_s, ContractText::integer(m_selectedTarget));
    add(u"TargetValue"_s, ContractText::number(m_targetValue));
    add(u"Figured"_s, ContractText::flag(m_figured));
    return element;
}

bool fuvClsContract::ImportDocument(const QString& path)
{
    const QDomElement root = fuvModXml::elementFromFile(path);
    if (root.isNull())
        return false;
    return ImportElement(root);
}

bool fuvClsContract::ExportDocument(const QString& path) const
{
    const QDomNode pretty = fuvModXml::prettyCopy(ExportElement(u"Contract"_s));
    return readsCleanly([&] { fuvModXml::saveElement(pretty.toElement(), path); });
}
