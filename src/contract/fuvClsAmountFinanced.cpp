#include "contract/fuvClsAmountFinanced.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractText.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsTradeInList.h"

using namespace Qt::Literals::StringLiterals;

namespace {
QSharedPointer<fuvClsDataPair> zeroRate()
{
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->pair(0, 0.0);
    return pair;
}
} // namespace

fuvClsAmountFinanced::fuvClsAmountFinanced(QObject* parent)
    : QObject(parent), m_depositList(QSharedPointer<fuvClsDepositList>::create())
{
    holdPart(m_inventoryTaxRate, zeroRate(), this, &fuvClsAmountFinanced::Change);
    holdPart(m_salesTaxRate, zeroRate(), this, &fuvClsAmountFinanced::Change);
    holdPart(m_deferredDownpayment, {}, this, &fuvClsAmountFinanced::Change);
    m_deferredDownpayment->setAmountFinanced(this);
}

fuvClsAmountFinanced::~fuvClsAmountFinanced()
{
    // The deferred down payment may outlive this object in a caller's hands;
    // its back reference must not dangle.
    disconnect(m_deferredDownpayment.data(), nullptr, this, nullptr);
    if (m_deferredDownpayment->AmountFinanced() == this)
        m_deferredDownpayment->setAmountFinanced(nullptr);
}

QSharedPointer<fuvClsAmountFinanced> fuvClsAmountFinanced::copy() const
{
    auto result = QSharedPointer<fuvClsAmountFinanced>::create();
    result->setCashPrice(m_cashPrice);
    result->setCashDownpayment(CashDownpayment());
    result->setDepositList(m_depositList->copy());
    result->setDeferredDownpayment(m_deferredDownpayment->copy());
    result->setManufacturersRebate(m_manufacturersRebate);
    result->setCashToBuyer(m_cashToBuyer);
    result->DealersInventoryTaxRate()->setValue(m_inventoryTaxRate->value());
    result->DealersInventoryTaxRate()->setKey(m_inventoryTaxRate->key());
    result->setStateInspection(m_stateInspection);
    result->setDocumentaryFee(m_documentaryFee);
    result->setDeputyServiceFee(m_deputyServiceFee);
    result->setTitleFee(m_titleFee);
    result->setLicenseFee(m_licenseFee);
    result->setVehicleInsurance(m_vehicleInsurance);
    result->setCreditInsurance(m_creditInsurance);
    result->setUnemploymentInsurance(m_unemploymentInsurance);
    result->setGapInsurance(m_gapInsurance);
    result->setTheftProtectionPlan(m_theftProtectionPlan);
    result->setServiceWarranteeContract(m_serviceWarranteeContract);
    result->SalesTaxRate()->setValue(m_salesTaxRate->value());
    result->SalesTaxRate()->setKey(m_salesTaxRate->key());
    result->setInvTaxChargedToCustomer(m_invTaxChargedToCustomer);
    result->setEtagFee(m_etagFee);
    return result;
}

bool fuvClsAmountFinanced::Valid() const
{
    return ValidUnpaidBalanceOfCashPrice() && ValidUnpaidBalancePlusItemizedCharges() &&
           ValidAmountFinanced() && ValidTradeInCredit();
}

void fuvClsAmountFinanced::setContract(fuvClsContract* contract)
{
    m_contract = contract;
    emit Change();
}

void fuvClsAmountFinanced::setMoney(double& field, double amount)
{
    field = amount < 0 ? 0 : fuvModMath::truncateTo(amount, 2);
    emit Change();
}

void fuvClsAmountFinanced::setCashPrice(double amount)
{
    setMoney(m_cashPrice, amount);
}

void fuvClsAmountFinanced::setEtagFee(double amount)
{
    setMoney(m_etagFee, amount);
}

void fuvClsAmountFinanced::setInvTaxChargedToCustomer(bool charged)
{
    m_invTaxChargedToCustomer = charged;
    if (!charged)
        m_inventoryTaxRate->setValue(0.0);
    emit Change();
}

void fuvClsAmountFinanced::setInvTaxChargedToCustomerCash(bool charged)
{
    m_invTaxChargedToCustomerCash = charged;
    if (!charged)
        m_inventoryTaxRate->setValue(0.0);
    emit Change();
}

double fuvClsAmountFinanced::CashDownpayment() const
{
    const double deposits = m_depositList->total();
    if (m_cashDownpayment < deposits)
        m_cashDownpayment = deposits;
    return m_cashDownpayment;
}

void fuvClsAmountFinanced::setCashDownpayment(double amount)
{
    const double deposits = m_depositList->total();
    setMoney(m_cashDownpayment, amount < deposits ? deposits : amount);
}

void fuvClsAmountFinanced::setDepositList(QSharedPointer<fuvClsDepositList> list)
{
    if (list) {
        m_depositList = std::move(list);
        if (m_cashDownpayment < m_depositList->total())
            m_cashDownpayment = m_depositList->total();
    } else {
        m_depositList = QSharedPointer<fuvClsDepositList>::create();
    }
    emit Change();
}

void fuvClsAmountFinanced::setDeferredDownpayment(
    QSharedPointer<fuvClsDeferredDownpayment> deferred)
{
    if (m_deferredDownpayment && m_deferredDownpayment != deferred &&
        m_deferredDownpayment->AmountFinanced() == this) {
        disconnect(m_deferredDownpayment.data(), nullptr, this, nullptr);
        m_deferredDownpayment->setAmountFinanced(nullptr);
    }
    holdPart(m_deferredDownpayment, std::move(deferred), this, &fuvClsAmountFinanced::Change);
    m_deferredDownpayment->setAmountFinanced(this);
    emit Change();
}

void fuvClsAmountFinanced::setManufacturersRebate(double amount)
{
    setMoney(m_manufacturersRebate, amount);
}

double fuvClsAmountFinanced::DownpaymentPlusRebate() const
{
    return m_deferredDownpayment->DeferredDownpayment() + CashDownpayment() + m_manufacturersRebate;
}

double fuvClsAmountFinanced::TradeInCredit() const
{
    return m_contract ? m_contract->TradeInList()->Credit() : 0;
}

void fuvClsAmountFinanced::setCashToBuyer(double amount)
{
    setMoney(m_cashToBuyer, amount);
}

double fuvClsAmountFinanced::TradeInPayoff() const
{
    return m_contract ? m_contract->TradeInList()->Payoff() : 0;
}

double fuvClsAmountFinanced::NetTradeInCredit() const
{
    return TradeInCredit() - m_cashToBuyer - TradeInPayoff();
}

double fuvClsAmountFinanced::UnpaidBalanceOfCashPrice() const
{
    return m_cashPrice - DownpaymentPlusRebate() - NetTradeInCredit();
}

double fuvClsAmountFinanced::SalesTaxOnCashDownpayment() const
{
    return CashDownpayment() * rateOf(m_salesTaxRate);
}

double fuvClsAmountFinanced::SalesTaxAfterCashDownpayment() const
{
    return TotalSalesTax() - SalesTaxOnCashDownpayment();
}

double fuvClsAmountFinanced::rateOf(const QSharedPointer<fuvClsDataPair>& pair) const
{
    return pair->value().toDouble();
}

void fuvClsAmountFinanced::holdRate(QSharedPointer<fuvClsDataPair>& field,
                                    QSharedPointer<fuvClsDataPair> rate)
{
    if (rate) {
        const double value = rateOf(rate);
        if (value < 0 || value > 1)
            rate->setValue(0.0);
    }
    holdPart(field, std::move(rate), this, &fuvClsAmountFinanced::Change);
}

void fuvClsAmountFinanced::setDealersInventoryTaxRate(QSharedPointer<fuvClsDataPair> rate)
{
    holdRate(m_inventoryTaxRate, std::move(rate));
    if (!m_invTaxChargedToCustomer)
        m_inventoryTaxRate->setValue(0.0);
    emit Change();
}

double fuvClsAmountFinanced::DealersInventoryTax() const
{
    return fuvModMath::roundTo(m_cashPrice * rateOf(m_inventoryTaxRate), 2);
}

void fuvClsAmountFinanced::setStateInspection(double amount)
{
    setMoney(m_stateInspection, amount);
}

void fuvClsAmountFinanced::setDocumentaryFee(double amount)
{
    setMoney(m_documentaryFee, amount);
}

void fuvClsAmountFinanced::setDeputyServiceFee(double amount)
{
    setMoney(m_deputyServiceFee, amount);
}

void fuvClsAmountFinanced::setTitleFee(double amount)
{
    setMoney(m_titleFee, amount);
}

void fuvClsAmountFinanced::setLicenseFee(double amount)
{
    setMoney(m_licenseFee, amount);
}

void fuvClsAmountFinanced::setVehicleInsurance(double amount)
{
    setMoney(m_vehicleInsurance, amount);
}

void fuvClsAmountFinanced::setCreditInsurance(double amount)
{
    setMoney(m_creditInsurance, amount);
}

void fuvClsAmountFinanced::setUnemploymentInsurance(double amount)
{
    setMoney(m_unemploymentInsurance, amount);
}

void fuvClsAmountFinanced::setGapInsurance(double amount)
{
    setMoney(m_gapInsurance, amount);
}

void fuvClsAmountFinanced::setTheftProtectionPlan(double amount)
{
    setMoney(m_theftProtectionPlan, amount);
}

void fuvClsAmountFinanced::setServiceWarranteeContract(double amount)
{
    setMoney(m_serviceWarranteeContract, amount);
}

double fuvClsAmountFinanced::TotalItemizedCharges() const
{
    return m_stateInspection + DealersInventoryTax() + m_documentaryFee + m_deputyServiceFee +
           m_titleFee + m_licenseFee + m_vehicleInsurance + m_creditInsurance +
           m_unemploymentInsurance + m_gapInsurance + m_theftProtectionPlan +
           m_serviceWarranteeContract + m_etagFee;
}

double fuvClsAmountFinanced::UnpaidBalancePlusItemizedCharges() const
{
    return TotalItemizedCharges() + UnpaidBalanceOfCashPrice();
}

void fuvClsAmountFinanced::setSalesTaxRate(QSharedPointer<fuvClsDataPair> rate)
{
    holdRate(m_salesTaxRate, std::move(rate));
    emit Change();
}

double fuvClsAmountFinanced::TotalSalesTax() const
{
    const double tax =
        fuvModMath::roundTo((m_cashPrice - TradeInCredit()) * rateOf(m_salesTaxRate), 2);
    return tax < 0 ? 0 : tax;
}

double fuvClsAmountFinanced::AmountFinanced() const
{
    return TotalSalesTax() + UnpaidBalancePlusItemizedCharges();
}

namespace {
bool atLeastZero(std::optional<double> candidate, double current)
{
    return candidate.value_or(current) >= 0;
}

bool withinLimit(std::optional<double> candidate, double current, double limit)
{
    const double value = candidate.value_or(current);
    return value >= 0 && value <= limit;
}
} // namespace

bool fuvClsAmountFinanced::ValidCashPrice(Candidate v) const
{
    return atLeastZero(v, m_cashPrice);
}

bool fuvClsAmountFinanced::ValidCashDownpayment(Candidate v) const
{
    const double current = CashDownpayment();
    return withinLimit(v, current, current + UnpaidBalanceOfCashPrice());
}

bool fuvClsAmountFinanced::ValidDeferredDownpayment(Candidate v) const
{
    const double current = m_deferredDownpayment->DeferredDownpayment();
    return withinLimit(v, current, current + UnpaidBalanceOfCashPrice());
}

bool fuvClsAmountFinanced::ValidManufacturersRebate(Candidate v) const
{
    return withinLimit(v, m_manufacturersRebate,
                       m_manufacturersRebate + UnpaidBalanceOfCashPrice());
}

bool fuvClsAmountFinanced::ValidTradeInCredit(Candidate v) const
{
    const double current = TradeInCredit();
    return withinLimit(v, current, current + UnpaidBalanceOfCashPrice());
}

bool fuvClsAmountFinanced::ValidCashToBuyer(Candidate v) const
{
    return withinLimit(v, m_cashToBuyer, UnpaidBalanceOfCashPrice() - m_cashToBuyer);
}

bool fuvClsAmountFinanced::ValidTradeInPayoff(Candidate v) const
{
    const double current = TradeInPayoff();
    return withinLimit(v, current, UnpaidBalanceOfCashPrice() - current);
}

bool fuvClsAmountFinanced::ValidNetTradeInCredit() const
{
    return NetTradeInCredit() >= 0;
}

bool fuvClsAmountFinanced::ValidUnpaidBalanceOfCashPrice() const
{
    return UnpaidBalanceOfCashPrice() >= 0;
}

bool fuvClsAmountFinanced::ValidDealersInventoryTaxRate(Candidate v) const
{
    return withinLimit(v, rateOf(m_inventoryTaxRate), 1);
}

bool fuvClsAmountFinanced::ValidStateInspection(Candidate v) const
{
    return atLeastZero(v, m_stateInspection);
}

bool fuvClsAmountFinanced::ValidDocumentaryFee(Candidate v) const
{
    return atLeastZero(v, m_documentaryFee);
}

bool fuvClsAmountFinanced::ValidDeputyServiceFee(Candidate v) const
{
    return atLeastZero(v, m_deputyServiceFee);
}

bool fuvClsAmountFinanced::ValidTitleFee(Candidate v) const
{
    return atLeastZero(v, m_titleFee);
}

bool fuvClsAmountFinanced::ValidLicenseFee(Candidate v) const
{
    return atLeastZero(v, m_licenseFee);
}

bool fuvClsAmountFinanced::ValidVehicleInsurance(Candidate v) const
{
    return atLeastZero(v, m_vehicleInsurance);
}

bool fuvClsAmountFinanced::ValidCreditInsurance(Candidate v) const
{
    return atLeastZero(v, m_creditInsurance);
}

bool fuvClsAmountFinanced::ValidUnemploymentInsurance(Candidate v) const
{
    return atLeastZero(v, m_unemploymentInsurance);
}

bool fuvClsAmountFinanced::ValidGapInsurance(Candidate v) const
{
    return atLeastZero(v, m_gapInsurance);
}

bool fuvClsAmountFinanced::ValidTheftProtectionPlan(Candidate v) const
{
    return atLeastZero(v, m_theftProtectionPlan);
}

bool fuvClsAmountFinanced::ValidServiceWarranteeContract(Candidate v) const
{
    return atLeastZero(v, m_serviceWarranteeContract);
}

bool fuvClsAmountFinanced::ValidSalesTaxRate(Candidate v) const
{
    return withinLimit(v, rateOf(m_salesTaxRate), 1);
}

bool fuvClsAmountFinanced::ValidTotalItemizedCharges() const
{
    return TotalItemizedCharges() >= 0;
}

bool fuvClsAmountFinanced::ValidUnpaidBalancePlusItemizedCharges() const
{
    return UnpaidBalancePlusItemizedCharges() >= 0;
}

bool fuvClsAmountFinanced::ValidAmountFinanced() const
{
    return AmountFinanced() >= 0;
}

bool fuvClsAmountFinanced::ImportElement(const QDomElement& element)
{
    const auto readMoney = [&element](const QString& name, double& out) {
        const std::optional<double> value =
            ContractText::toNumber(fuvModXml::nodeText(element, name));
        if (value)
            out = *value;
        return value.has_value();
    };
    double amount = 0;
    if (!readMoney(u"CashPrice"_s, amount))
        return false;
    setCashPrice(amount);
    if (!readMoney(u"CashDownpayment"_s, amount))
        return false;
    setCashDownpayment(amount);
    if (!m_depositList->ImportElements(contractChild(element, u"DepositList"_s)))
        return false;
    const QDomElement deferred = contractChild(element, u"DeferredDownpayment"_s);
    if (!m_deferredDownpayment->ImportElement(deferred))
        return false;
    if (!readMoney(u"ManufacturersRebate"_s, amount))
        return false;
    setManufacturersRebate(amount);
    if (!readMoney(u"CashToBuyer"_s, amount))
        return false;
    setCashToBuyer(amount);
    const QDomElement inventoryRate = contractChild(element, u"DealersInventoryTaxRate"_s);
    if (inventoryRate.isNull() ||
        !readsCleanly([&] { m_inventoryTaxRate->ImportElement(inventoryRate); }))
        return false;
    const std::pair<QString, void (fuvClsAmountFinanced::*)(double)> charges[] = {
        {u"StateInspection"_s, &fuvClsAmountFinanced::setStateInspection},
        {u"DocumentaryFee"_s, &fuvClsAmountFinanced::setDocumentaryFee},
        {u"DeputyServiceFee"_s, &fuvClsAmountFinanced::setDeputyServiceFee},
        {u"TitleFee"_s, &fuvClsAmountFinanced::setTitleFee},
        {u"LicenseFee"_s, &fuvClsAmountFinanced::setLicenseFee},
        {u"VehicleInsurance"_s, &fuvClsAmountFinanced::setVehicleInsurance},
        {u"CreditInsurance"_s, &fuvClsAmountFinanced::setCreditInsurance},
        {u"UnemploymentInsurance"_s, &fuvClsAmountFinanced::setUnemploymentInsurance},
        {u"GapInsurance"_s, &fuvClsAmountFinanced::setGapInsurance},
        {u"TheftProtectionPlan"_s, &fuvClsAmountFinanced::setTheftProtectionPlan},
        {u"ServiceWarranteeContract"_s, &fuvClsAmountFinanced::setServiceWarranteeContract}};
    for (const auto& [name, setter] : charges) {
        if (!readMoney(name, amount))
            return false;
        (this->*setter)(amount);
    }
    const QDomElement salesRate = contractChild(element, u"SalesTaxRate"_s);
    if (salesRate.isNull() || !readsCleanly([&] { m_salesTaxRate->ImportElement(salesRate); }))
        return false;
    if (!readMoney(u"EtagFee"_s, amount))
        return false;
    setEtagFee(amount);
    return true;
}

QDomElement fuvClsAmountFinanced::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    const auto addNumber = [&element](const QString& child, double value) {
        element.appendChild(fuvModXml::newTextElement(child, ContractText::number(value)));
    };
    addNumber(u"CashPrice"_s, m_cashPrice);
    addNumber(u"CashDownpayment"_s, CashDownpayment());
    element.appendChild(m_depositList->ExportElements(u"DepositList"_s, u"Deposit"_s));
    element.appendChild(m_deferredDownpayment->ExportElement(u"DeferredDownpayment"_s));
    addNumber(u"ManufacturersRebate"_s, m_manufacturersRebate);
    addNumber(u"CashToBuyer"_s, m_cashToBuyer);
    element.appendChild(m_inventoryTaxRate->ExportElement(u"DealersInventoryTaxRate"_s));
    addNumber(u"StateInspection"_s, m_stateInspection);
    addNumber(u"DocumentaryFee"_s, m_documentaryFee);
    addNumber(u"DeputyServiceFee"_s, m_deputyServiceFee);
    addNumber(u"TitleFee"_s, m_titleFee);
    addNumber(u"LicenseFee"_s, m_licenseFee);
    addNumber(u"VehicleInsurance"_s, m_vehicleInsurance);
    addNumber(u"CreditInsurance"_s, m_creditInsurance);
    addNumber(u"UnemploymentInsurance"_s, m_unemploymentInsurance);
    addNumber(u"GapInsurance"_s, m_gapInsurance);
    addNumber(u"TheftProtectionPlan"_s, m_theftProtectionPlan);
    addNumber(u"ServiceWarranteeContract"_s, m_serviceWarranteeContract);
    addNumber(u"TotalItemizedCharges"_s, TotalItemizedCharges());
    addNumber(u"UnpaidBalancePlusItemizedCharges"_s, UnpaidBalancePlusItemizedCharges());
    element.appendChild(m_salesTaxRate->ExportElement(u"SalesTaxRate"_s));
    addNumber(u"TotalSalesTax"_s, TotalSalesTax());
    addNumber(u"TotalAmountFinanced"_s, AmountFinanced());
    addNumber(u"EtagFee"_s, m_etagFee);
    return element;
}
