#include "contract/fuvClsDeferredDownpayment.h"

#include "contract/ContractCommon.h"
#include "contract/ContractText.h"
#include "contract/fuvClsAmountFinanced.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QString itemNames[fuvClsDeferredDownpayment::ItemCount] = {u"SalesTaxOnCashDownpayment"_s,
                                                                 u"SalesTaxAfterCashDownpayment"_s,
                                                                 u"DealersInventoryTax"_s,
                                                                 u"StateInspection"_s,
                                                                 u"DocumentaryFee"_s,
                                                                 u"DeputyServiceFee"_s,
                                                                 u"TitleFee"_s,
                                                                 u"LicenseFee"_s,
                                                                 u"VehicleInsurance"_s,
                                                                 u"CreditInsurance"_s,
                                                                 u"UnemploymentInsurance"_s,
                                                                 u"GapInsurance"_s,
                                                                 u"TheftProtectionPlan"_s,
                                                                 u"ServiceWarranteeContract"_s};
} // namespace

fuvClsDeferredDownpayment::fuvClsDeferredDownpayment(QObject* parent) : QObject(parent)
{
    Reset();
}

fuvClsDeferredDownpayment::~fuvClsDeferredDownpayment() = default;

QSharedPointer<fuvClsDeferredDownpayment> fuvClsDeferredDownpayment::copy() const
{
    auto result = QSharedPointer<fuvClsDeferredDownpayment>::create();
    result->setOtherDeferred(m_otherDeferred);
    for (int item = 0; item < ItemCount; ++item)
        result->setDeferred(Item(item), m_flags[item]);
    return result;
}

fuvClsAmountFinanced* fuvClsDeferredDownpayment::AmountFinanced() const
{
    return m_amountFinanced;
}

void fuvClsDeferredDownpayment::setAmountFinanced(fuvClsAmountFinanced* amountFinanced)
{
    m_amountFinanced = amountFinanced;
    emit Change();
}

void fuvClsDeferredDownpayment::setOtherDeferred(double amount)
{
    if (amount < 0)
        return;
    m_otherDeferred = fuvModMath::truncateTo(amount, 2);
    emit Change();
}

void fuvClsDeferredDownpayment::setDeferred(Item item, bool deferred)
{
    if (m_flags[item] == deferred)
        return;
    m_flags[item] = deferred;
    emit Change();
}

double fuvClsDeferredDownpayment::itemAmount(Item item) const
{
    const fuvClsAmountFinanced& af = *m_amountFinanced;
    switch (item) {
    case SalesTaxOnCashDownpaymentItem:
        return af.SalesTaxOnCashDownpayment();
    case SalesTaxAfterCashDownpaymentItem:
        return af.SalesTaxAfterCashDownpayment();
    case DealersInventoryTaxItem:
        return af.DealersInventoryTax();
    case StateInspectionItem:
        return af.StateInspection();
    case DocumentaryFeeItem:
        return af.DocumentaryFee();
    case DeputyServiceFeeItem:
        return af.DeputyServiceFee();
    case TitleFeeItem:
        return af.TitleFee();
    case LicenseFeeItem:
        return af.LicenseFee();
    case VehicleInsuranceItem:
        return af.VehicleInsurance();
    case CreditInsuranceItem:
        return af.CreditInsurance();
    case UnemploymentInsuranceItem:
        return af.UnemploymentInsurance();
    case GapInsuranceItem:
        return af.GapInsurance();
    case TheftProtectionPlanItem:
        return af.TheftProtectionPlan();
    case ServiceWarranteeContractItem:
        return af.ServiceWarranteeContract();
    case ItemCount:
        break;
    }
    return 0;
}

double fuvClsDeferredDownpayment::DeferredDownpayment() const
{
    if (!m_amountFinanced)
        return 0;
    // The other-deferred amount is added right after the tax on the cash down
    // payment, as the total has always been summed.
    double sum =
        m_flags[SalesTaxOnCashDownpaymentItem] ? itemAmount(SalesTaxOnCashDownpaymentItem) : 0;
    sum += m_otherDeferred;
    for (int item = SalesTaxAfterCashDownpaymentItem; item < ItemCount; ++item) {
        if (m_flags[item])
            sum += itemAmount(Item(item));
    }
    return fuvModMath::truncateTo(sum, 2);
}

void fuvClsDeferredDownpayment::Reset()
{
    m_otherDeferred = 0;
    for (bool& flag : m_flags)
        flag = false;
    emit Change();
}

bool fuvClsDeferredDownpayment::ImportElement(const QDomElement& element)
{
    const std::optional<double> other =
        ContractText::toNumber(fuvModXml::nodeText(element, u"OtherDeferred"_s));
    if (!other)
        return false;
    setOtherDeferred(*other);
    for (int item = 0; item < ItemCount; ++item)
        setDeferred(Item(item),
                    ContractText::toFlag(fuvModXml::nodeText(element, itemNames[item])));
    return true;
}

QDomElement fuvClsDeferredDownpayment::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(
        fuvModXml::newTextElement(u"OtherDeferred"_s, ContractText::number(m_otherDeferred)));
    for (int item = 0; item < ItemCount; ++item)
        element.appendChild(
            fuvModXml::newTextElement(itemNames[item], ContractText::flag(m_flags[item])));
    element.appendChild(fuvModXml::newTextElement(u"TotalDeferredDownpayment"_s,
                                                  ContractText::number(DeferredDownpayment())));
    return element;
}
