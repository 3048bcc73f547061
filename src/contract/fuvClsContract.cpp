#include "contract/fuvClsContract.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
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

using namespace Qt::Literals::StringLiterals;

fuvClsContract::fuvClsContract(QObject* parent) : QObject(parent)
{
    holdPart(m_Salesperson, {}, this, &fuvClsContract::m_Salesperson_Change);
    holdPart(m_Seller, {}, this, &fuvClsContract::m_Seller_Change);
    holdPart(m_Buyer1, {}, this, &fuvClsContract::m_Buyer1_Change);
    holdPart(m_Buyer2, {}, this, &fuvClsContract::m_Buyer2_Change);
    holdPart(m_Insurance, {}, this, &fuvClsContract::m_Insurance_Change);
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
    holdPart(m_Salesperson, std::move(pair), this, &fuvClsContract::m_Salesperson_Change);
    emit Change();
}

void fuvClsContract::setSeller(QSharedPointer<fuvClsCompany> seller)
{
    holdPart(m_Seller, std::move(seller), this, &fuvClsContract::m_Seller_Change);
    m_Seller_Change();
    emit Change();
}

void fuvClsContract::setBuyer1(QSharedPointer<fuvClsPerson> buyer)
{
    holdPart(m_Buyer1, std::move(buyer), this, &fuvClsContract::m_Buyer1_Change);
    m_Buyer1_Change();
    emit Change();
}

void fuvClsContract::setBuyer2(QSharedPointer<fuvClsPerson> buyer)
{
    holdPart(m_Buyer2, std::move(buyer), this, &fuvClsContract::m_Buyer2_Change);
    m_Buyer2_Change();
    emit Change();
}

void fuvClsContract::setInsurance(QSharedPointer<fuvClsInsurance> insurance)
{
    holdPart(m_Insurance, std::move(insurance), this, &fuvClsContract::m_Insurance_Change);
    m_Insurance_Change();
    emit Change();
}

void fuvClsContract::setAmountFinanced(QSharedPointer<fuvClsAmountFinanced> amountFinanced)
{
    if (m_AmountFinanced && m_AmountFinanced != amountFinanced) {
        disconnect(m_AmountFinanced.data(), nullptr, this, nullptr);
        if (m_AmountFinanced->Contract() == this)
            m_AmountFinanced->setContract(nullptr);
    }
    holdPart(m_AmountFinanced, std::move(amountFinanced), this,
             &fuvClsContract::m_AmountFinanced_Change);
    m_AmountFinanced_Change();
    m_AmountFinanced->setContract(this);
    Reset();
}

void fuvClsContract::setPaymentSchedule(QSharedPointer<fuvClsPaymentSchedule> schedule)
{
    holdPart(m_PaymentSchedule, std::move(schedule), this,
             &fuvClsContract::m_PaymentSchedule_Change);
    // The part's own handler, then the reset of taking a new schedule.
    m_PaymentSchedule_Change();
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
