#pragma once

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsContract.h"

class QDomElement;
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <optional>
class fuvClsDeferredDownpayment;
class fuvClsDepositList;

// The itemization of a contract's amount financed. Stored amounts are never
// negative and cut to cents; every derived amount is computed afresh at each
// read, so it always follows the trade-ins, deposits and deferred items.
class fuvClsAmountFinanced : public QObject {
    Q_OBJECT
public:
    explicit fuvClsAmountFinanced(QObject* parent = nullptr);
    ~fuvClsAmountFinanced() override;

    QSharedPointer<fuvClsAmountFinanced> copy() const;
    bool Valid() const;

    fuvClsContract* Contract() const { return m_contract; }
    void setContract(fuvClsContract* contract);

    double CashPrice() const { return m_cashPrice; }
    void setCashPrice(double amount);
    double EtagFee() const { return m_etagFee; }
    void setEtagFee(double amount);
    bool invTaxChargedToCustomer() const { return m_invTaxChargedToCustomer; }
    void setInvTaxChargedToCustomer(bool charged);
    bool invTaxChargedToCustomerCash() const { return m_invTaxChargedToCustomerCash; }
    void setInvTaxChargedToCustomerCash(bool charged);
    // Never below the deposits credited to it.
    double CashDownpayment() const;
    void setCashDownpayment(double amount);
    QSharedPointer<fuvClsDepositList> DepositList() const { return m_depositList; }
    void setDepositList(QSharedPointer<fuvClsDepositList> list);
    QSharedPointer<fuvClsDeferredDownpayment> DeferredDownpayment() const
    {
        return m_deferredDownpayment;
    }
    void setDeferredDownpayment(QSharedPointer<fuvClsDeferredDownpayment> deferred);
    double ManufacturersRebate() const { return m_manufacturersRebate; }
    void setManufacturersRebate(double amount);
    double DownpaymentPlusRebate() const;
    double TradeInCredit() const;
    double CashToBuyer() const { return m_cashToBuyer; }
    void setCashToBuyer(double amount);
    double TradeInPayoff() const;
    double NetTradeInCredit() const;
    double UnpaidBalanceOfCashPrice() const;
    double SalesTaxOnCashDownpayment() const;
    double SalesTaxAfterCashDownpayment() const;
    QSharedPointer<fuvClsDataPair> DealersInventoryTaxRate() const { return m_inventoryTaxRate; }
    void setDealersInventoryTaxRate(QSharedPointer<fuvClsDataPair> rate);
    double DealersInventoryTax() const;

    double StateInspection() const { return m_stateInspection; }
    void setStateInspection(double amount);
    double DocumentaryFee() const { return m_documentaryFee; }
    void setDocumentaryFee(double amount);
    double DeputyServiceFee() const { return m_deputyServiceFee; }
    void setDeputyServiceFee(double amount);
    double TitleFee() const { return m_titleFee; }
    void setTitleFee(double amount);
    double LicenseFee() const { return m_licenseFee; }
    void setLicenseFee(double amount);
    double VehicleInsurance() const { return m_vehicleInsurance; }
    void setVehicleInsurance(double amount);
    double CreditInsurance() const { return m_creditInsurance; }
    void setCreditInsurance(double amount);
    double UnemploymentInsurance() const { return m_unemploymentInsurance; }
    void setUnemploymentInsurance(double amount);
    double GapInsurance() const { return m_gapInsurance; }
    void setGapInsurance(double amount);
    double TheftProtectionPlan() const { return m_theftProtectionPlan; }
    void setTheftProtectionPlan(double amount);
    double ServiceWarranteeContract() const { return m_serviceWarranteeContract; }
    void setServiceWarranteeContract(double amount);

    double TotalItemizedCharges() const;
    double UnpaidBalancePlusItemizedCharges() const;
    QSharedPointer<fuvClsDataPair> SalesTaxRate() const { return m_salesTaxRate; }
    void setSalesTaxRate(QSharedPointer<fuvClsDataPair> rate);
    double TotalSalesTax() const;
    double AmountFinanced() const;

    using Candidate = std::optional<double>;
    bool ValidCashPrice(Candidate v = std::nullopt) const;
    bool ValidCashDownpayment(Candidate v = std::nullopt) const;
    bool ValidDeferredDownpayment(Candidate v = std::nullopt) const;
    bool ValidManufacturersRebate(Candidate v = std::nullopt) const;
    bool ValidTradeInCredit(Candidate v = std::nullopt) const;
    bool ValidCashToBuyer(Candidate v = std::nullopt) const;
    bool ValidTradeInPayoff(Candidate v = std::nullopt) const;
    bool ValidNetTradeInCredit() const;
    bool ValidUnpaidBalanceOfCashPrice() const;
    bool ValidDealersInventoryTaxRate(Candidate v = std::nullopt) const;
    bool ValidStateInspection(Candidate v = std::nullopt) const;
    bool ValidDocumentaryFee(Candidate v = std::nullopt) const;
    bool ValidDeputyServiceFee(Candidate v = std::nullopt) const;
    bool ValidTitleFee(Candidate v = std::nullopt) const;
    bool ValidLicenseFee(Candidate v = std::nullopt) const;
    bool ValidVehicleInsurance(Candidate v = std::nullopt) const;
    bool ValidCreditInsurance(Candidate v = std::nullopt) const;
    bool ValidUnemploymentInsurance(Candidate v = std::nullopt) const;
    bool ValidGapInsurance(Candidate v = std::nullopt) const;
    bool ValidTheftProtectionPlan(Candidate v = std::nullopt) const;
    bool ValidServiceWarranteeContract(Candidate v = std::nullopt) const;
    bool ValidSalesTaxRate(Candidate v = std::nullopt) const;
    bool ValidTotalItemizedCharges() const;
    bool ValidUnpaidBalancePlusItemizedCharges() const;
    bool ValidAmountFinanced() const;

    // False when a number does not read or the deposit list or deferred down
    // payment element is missing; what was read before stays.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    void setMoney(double& field, double amount);
    double rateOf(const QSharedPointer<fuvClsDataPair>& pair) const;
    void holdRate(QSharedPointer<fuvClsDataPair>& field, QSharedPointer<fuvClsDataPair> rate);

    QPointer<fuvClsContract> m_contract;
    double m_cashPrice = 0;
    mutable double m_cashDownpayment = 0;
    QSharedPointer<fuvClsDepositList> m_depositList;
    double m_manufacturersRebate = 0;
    double m_cashToBuyer = 0;
    double m_stateInspection = 0;
    double m_documentaryFee = 0;
    double m_deputyServiceFee = 0;
    double m_titleFee = 0;
    double m_licenseFee = 0;
    double m_vehicleInsurance = 0;
    double m_creditInsurance = 0;
    double m_unemploymentInsurance = 0;
    double m_gapInsurance = 0;
    double m_theftProtectionPlan = 0;
    double m_serviceWarranteeContract = 0;
    bool m_invTaxChargedToCustomer = true;
    bool m_invTaxChargedToCustomerCash = false;
    double m_etagFee = 0;
    QSharedPointer<fuvClsDeferredDownpayment> m_deferredDownpayment;
    QSharedPointer<fuvClsDataPair> m_inventoryTaxRate;
    QSharedPointer<fuvClsDataPair> m_salesTaxRate;
};
