#pragma once

class QDomElement;
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class fuvClsAmountFinanced;

// Which itemized charges and sales-tax parts of a contract the buyer pays after
// the sale, plus an other-deferred amount. The total is read afresh from the
// amount financed it is attached to.
class fuvClsDeferredDownpayment : public QObject {
    Q_OBJECT
public:
    // The deferrable items, in the order of the interface and the XML form.
    enum Item {
        SalesTaxOnCashDownpaymentItem,
        SalesTaxAfterCashDownpaymentItem,
        DealersInventoryTaxItem,
        StateInspectionItem,
        DocumentaryFeeItem,
        DeputyServiceFeeItem,
        TitleFeeItem,
        LicenseFeeItem,
        VehicleInsuranceItem,
        CreditInsuranceItem,
        UnemploymentInsuranceItem,
        GapInsuranceItem,
        TheftProtectionPlanItem,
        ServiceWarranteeContractItem,
        ItemCount
    };

    explicit fuvClsDeferredDownpayment(QObject* parent = nullptr);
    ~fuvClsDeferredDownpayment() override;

    QSharedPointer<fuvClsDeferredDownpayment> copy() const;
    fuvClsAmountFinanced* AmountFinanced() const;
    void setAmountFinanced(fuvClsAmountFinanced* amountFinanced);
    double otherDeferred() const { return m_otherDeferred; }
    void setOtherDeferred(double amount);

    bool isDeferred(Item item) const { return m_flags[item]; }
    void setDeferred(Item item, bool deferred);

    bool SalesTaxOnCashDownpayment() const { return isDeferred(SalesTaxOnCashDownpaymentItem); }
    void setSalesTaxOnCashDownpayment(bool on) { setDeferred(SalesTaxOnCashDownpaymentItem, on); }
    bool SalesTaxAfterCashDownpayment() const
    {
        return isDeferred(SalesTaxAfterCashDownpaymentItem);
    }
    void setSalesTaxAfterCashDownpayment(bool on)
    {
        setDeferred(SalesTaxAfterCashDownpaymentItem, on);
    }
    bool DealersInventoryTax() const { return isDeferred(DealersInventoryTaxItem); }
    void setDealersInventoryTax(bool on) { setDeferred(DealersInventoryTaxItem, on); }
    bool StateInspection() const { return isDeferred(StateInspectionItem); }
    void setStateInspection(bool on) { setDeferred(StateInspectionItem, on); }
    bool DocumentaryFee() const { return isDeferred(DocumentaryFeeItem); }
    void setDocumentaryFee(bool on) { setDeferred(DocumentaryFeeItem, on); }
    bool DeputyServiceFee() const { return isDeferred(DeputyServiceFeeItem); }
    void setDeputyServiceFee(bool on) { setDeferred(DeputyServiceFeeItem, on); }
    bool TitleFee() const { return isDeferred(TitleFeeItem); }
    void setTitleFee(bool on) { setDeferred(TitleFeeItem, on); }
    bool LicenseFee() const { return isDeferred(LicenseFeeItem); }
    void setLicenseFee(bool on) { setDeferred(LicenseFeeItem, on); }
    bool VehicleInsurance() const { return isDeferred(VehicleInsuranceItem); }
    void setVehicleInsurance(bool on) { setDeferred(VehicleInsuranceItem, on); }
    bool CreditInsurance() const { return isDeferred(CreditInsuranceItem); }
    void setCreditInsurance(bool on) { setDeferred(CreditInsuranceItem, on); }
    bool UnemploymentInsurance() const { return isDeferred(UnemploymentInsuranceItem); }
    void setUnemploymentInsurance(bool on) { setDeferred(UnemploymentInsuranceItem, on); }
    bool GapInsurance() const { return isDeferred(GapInsuranceItem); }
    void setGapInsurance(bool on) { setDeferred(GapInsuranceItem, on); }
    bool TheftProtectionPlan() const { return isDeferred(TheftProtectionPlanItem); }
    void setTheftProtectionPlan(bool on) { setDeferred(TheftProtectionPlanItem, on); }
    bool ServiceWarranteeContract() const { return isDeferred(ServiceWarranteeContractItem); }
    void setServiceWarranteeContract(bool on) { setDeferred(ServiceWarranteeContractItem, on); }

    double DeferredDownpayment() const;
    void Reset();

    // False when the amount does not read as a number.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    double itemAmount(Item item) const;

    QPointer<fuvClsAmountFinanced> m_amountFinanced;
    double m_otherDeferred = 0;
    bool m_flags[ItemCount] = {};
};
