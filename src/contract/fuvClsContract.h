#pragma once

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsProgressIndicator.h"

class QDomElement;
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class fuvClsAmountFinanced;
class fuvClsCompany;
class fuvClsInsurance;
class fuvClsPaymentSchedule;
class fuvClsPerson;

class fuvClsTradeIn;
class fuvClsTradeInList;
class fuvClsVehicle;

// The retail installment contract of a note deal: its parties, vehicle,
// trade-ins, itemization and schedule, the settings that steer the finance
// solver, and the figures the solver works out. Any change that can alter the
// figures clears them until the contract is figured again.
class fuvClsContract : public QObject {
    Q_OBJECT
public:
    // The target value that stands for "no limit given".
    static constexpr double NoTargetValue = 9999999999.99;

    explicit fuvClsContract(QObject* parent = nullptr);
    ~fuvClsContract() override;

    QSharedPointer<fuvClsContract> copy() const;
    bool Valid() const;

    QSharedPointer<fuvClsDataPair> SalesPerson() const { return m_Salesperson; }
    void setSalesPerson(QSharedPointer<fuvClsDataPair> pair);
    QSharedPointer<fuvClsCompany> Seller() const { return m_Seller; }
    void setSeller(QSharedPointer<fuvClsCompany> seller);
    QSharedPointer<fuvClsPerson> Buyer1() const { return m_Buyer1; }
    void setBuyer1(QSharedPointer<fuvClsPerson> buyer);
    QSharedPointer<fuvClsPerson> Buyer2() const { return m_Buyer2; }
    void setBuyer2(QSharedPointer<fuvClsPerson> buyer);
    QSharedPointer<fuvClsInsurance> Insurance() const { return m_Insurance; }
    void setInsurance(QSharedPointer<fuvClsInsurance> insurance);
    QSharedPointer<fuvClsAmountFinanced> AmountFinanced() const { return m_AmountFinanced; }
    void setAmountFinanced(QSharedPointer<fuvClsAmountFinanced> amountFinanced);
    QSharedPointer<fuvClsPaymentSchedule> PaymentSchedule() const { return m_PaymentSchedule; }
    void setPaymentSchedule(QSharedPointer<fuvClsPaymentSchedule> schedule);
    QSharedPointer<fuvClsVehicle> vehicle() const { return m_Vehicle; }
    void setVehicle(QSharedPointer<fuvClsVehicle> vehicle);
    QSharedPointer<fuvClsTradeInList> TradeInList() const { return m_TradeInList; }
    void setTradeInList(QSharedPointer<fuvClsTradeInList> list);
    QSharedPointer<fuvClsTradeIn> TradeIn() const;

    double MaxAddOnRate() const;
    double Commission() const { return m_commission; }
    void setCommission(double commission);
    double AddOnRate() const;
    double FinanceCharge() const;
    double TotalOfPayments() const;
    double TotalSalePrice() const { return m_totalSalePrice; }
    double LoanApr() const { return m_loanApr; }
    double LoanPrincipal() const;
    double LoanPayment() const { return m_loanPayment; }
    double ContractApr() const { return m_contractApr; }
    double ContractPayment() const { return m_contractPayment; }
    qint32 ContractType() const { return m_contractType; }
    void setContractType(qint32 type);
    qint32 selectedTarget() const { return m_selectedTarget; }
    void setSelectedTarget(qint32 target);
    double targetValue() const { return m_targetValue; }
    void setTargetValue(double value);
    void setZeroInterestAdjustment(double amount);
    double TargetLoanApr() const;
    void setTargetLoanApr(double value);
    double TargetContractApr() const;
    void setTargetContractApr(double value);
    double TargetContractPayment() const;
    void setTargetContractPayment(double value);
    double MaxLegalApr() const;
    double MaxContractPayment() const;
    double MinContractPayment() const;
    bool Figured() const { return m_figured; }
    bool SuppressUsRuleMsgBox() const { return m_suppressUsRuleMsgBox; }
    void setSuppressUsRuleMsgBox(bool suppress) { m_suppressUsRuleMsgBox = suppress; }
    void Reset();

    // Works out the payment, finance charge, rates and APRs. False, with a
    // message, when the schedule has no length or a search cannot meet the
    // limits; the contract is then not Figured.
    bool Figure(fuvClsProgressIndicator* progress = nullptr);
    double BalanceAfter(int paymentNum, double paymentAmt, double principal, double apr) const;
    double TotalInterest(double paymentAmt, double principal, double apr) const;
    void makePayment(int paymentNum, double paymentAmt, double& interval, double& interest,
                     double& balance, double apr) const;
    bool UsRuleViolation() const;

    bool ValidAmountFinanced() const;
    bool ValidPaymentSchedule() const;
    bool ValidBuyer1() const;
    bool ValidSeller() const;
    bool ValidVehicle() const;
    bool ValidTradeIn() const;
    bool ValidFinanceCharge() const;
    bool ValidContractBalance() const;
    bool ValidLoanBalance() const;
    double LoanInterest() const;
    double LoanBalance() const;
    double ContractInterest() const;
    double ContractBalance() const;

    // False when a part's element is missing or does not read.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;
    bool ImportDocument(const QString& path);
    bool ExportDocument(const QString& path) const;

signals:
    void Change();

private:
    struct Limits;

    void m_Vehicle_Change();
    void m_TradeInList_Change();
    void m_TradeInList_TradeInChange();
    void holdTradeInList(QSharedPointer<fuvClsTradeInList> list);
    // A change of a party or of the insurance is the contract's change.
    void m_Salesperson_Change() { emit Change(); }
    void m_Seller_Change() { emit Change(); }
    void m_Buyer1_Change() { emit Change(); }
    void m_Buyer2_Change() { emit Change(); }
    void m_Insurance_Change() { emit Change(); }
    // A change of the figures' inputs sets the figured contract back.
    void m_PaymentSchedule_Change() { Reset(); }
    void m_AmountFinanced_Change() { Reset(); }
    void stepProgress(fuvClsProgressIndicator* progress);
    bool zeroInterestAdjust();
    bool solve();
    bool runPasses(const Limits& limits);
    bool lowerPaymentByCent();
    bool lowerLoanApr(const Limits& limits);
    bool raiseLoanApr(const Limits& limits);
    bool lowerContractAprToCharge(const Limits& limits);
    bool lowerContractAprToBalance(const Limits& limits);
    bool payOffAtTargetApr();
    static bool differsAt4Decimals(double a, double b);

    QSharedPointer<fuvClsDataPair> m_Salesperson;
    QSharedPointer<fuvClsCompany> m_Seller;
    QSharedPointer<fuvClsPerson> m_Buyer1;
    QSharedPointer<fuvClsPerson> m_Buyer2;
    QSharedPointer<fuvClsInsurance> m_Insurance;
    QSharedPointer<fuvClsVehicle> m_Vehicle;
    QSharedPointer<fuvClsTradeInList> m_TradeInList;
    QSharedPointer<fuvClsAmountFinanced> m_AmountFinanced;
    QSharedPointer<fuvClsPaymentSchedule> m_PaymentSchedule;

    double m_commission = 0;
    qint32 m_contractType = 0;
    qint32 m_selectedTarget = 0;
    double m_targetValue = NoTargetValue;
    bool m_suppressUsRuleMsgBox = false;

    double m_addOnRate = 0;
    double m_financeCharge = 0;
    double m_totalSalePrice = 0;
    double m_loanApr = 0;
    double m_loanPayment = 0;
    double m_contractApr = 0;
    double m_contractPayment = 0;
    bool m_figured = false;

    bool m_figuring = false;
    double m_lastMaxAddOnRate = 0;
    double m_lastAmountFinanced = 0;
    QPointer<fuvClsProgressIndicator> m_progress;
};
