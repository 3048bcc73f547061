#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QDomElement;
class qevClsErrorMsgs;

// The itemized charges of one deal, one amount per charge code, stored in
// tblMiscContractCharges (one row per stock number and code).
class qevClsItemizedCharges : public QObject {
    Q_OBJECT

public:
    // The charge codes that carry an itemized amount.
    enum Code : qint16 {
        StateInspectionCode = 3,
        DocumentaryFeeCode = 4,
        DeputyServiceFeeCode = 5,
        TitleFeeCode = 6,
        LicenseFeeCode = 7,
        VehicleInsuranceCode = 8,
        CreditInsuranceCode = 9,
        InvoluntaryUnempInsCode = 10,
        GAPInsCode = 11,
        TheftProtectionPlanCode = 12,
        ServiceWaranteeCode = 13,
        OptionalEquipmentCode = 14,
        LienCode = 15,
        DownPaymentCode = 16,
        CashToBuyerCode = 17,
        ManufactuersRebateCode = 20,
        EtagFeeCode = 26,
    };

    explicit qevClsItemizedCharges(QObject* parent = nullptr);

    // Every amount is set through setAmount, which raises Change each time.
    double amount(Code code) const { return m_amounts.value(code, 0.0); }
    void setAmount(Code code, double value);

    bool loadItemized() const { return m_loadItemized; }
    void setLoadItemized(bool value) { m_loadItemized = value; }

    double DocumentaryFee() const { return amount(DocumentaryFeeCode); }
    void setDocumentaryFee(double value) { setAmount(DocumentaryFeeCode, value); }
    double OptionalEquipmentAndAccessories() const { return amount(OptionalEquipmentCode); }
    void setOptionalEquipmentAndAccessories(double value) { setAmount(OptionalEquipmentCode, value); }
    double Lien() const { return amount(LienCode); }
    void setLien(double value) { setAmount(LienCode, value); }
    double TitleFee() const { return amount(TitleFeeCode); }
    void setTitleFee(double value) { setAmount(TitleFeeCode, value); }
    double LicenseFee() const { return amount(LicenseFeeCode); }
    void setLicenseFee(double value) { setAmount(LicenseFeeCode, value); }
    double EtagFee() const { return amount(EtagFeeCode); }
    void setEtagFee(double value) { setAmount(EtagFeeCode, value); }
    double ManufactuersRebate() const { return amount(ManufactuersRebateCode); }
    void setManufactuersRebate(double value) { setAmount(ManufactuersRebateCode, value); }
    double CashToBuyer() const { return amount(CashToBuyerCode); }
    void setCashToBuyer(double value) { setAmount(CashToBuyerCode, value); }
    double DownPayment() const { return amount(DownPaymentCode); }
    void setDownPayment(double value) { setAmount(DownPaymentCode, value); }
    double VehicleInsurance() const { return amount(VehicleInsuranceCode); }
    void setVehicleInsurance(double value) { setAmount(VehicleInsuranceCode, value); }
    double TheftProtectionPlan() const { return amount(TheftProtectionPlanCode); }
    void setTheftProtectionPlan(double value) { setAmount(TheftProtectionPlanCode, value); }
    double StateInspection() const { return amount(StateInspectionCode); }
    void setStateInspection(double value) { setAmount(StateInspectionCode, value); }
    double ServiceWarantee() const { return amount(ServiceWaranteeCode); }
    void setServiceWarantee(double value) { setAmount(ServiceWaranteeCode, value); }
    double InvoluntaryUnempIns() const { return amount(InvoluntaryUnempInsCode); }
    void setInvoluntaryUnempIns(double value) { setAmount(InvoluntaryUnempInsCode, value); }
    double GAPIns() const { return amount(GAPInsCode); }
    void setGAPIns(double value) { setAmount(GAPInsCode, value); }
    double DeputyServiceFee() const { return amount(DeputyServiceFeeCode); }
    void setDeputyServiceFee(double value) { setAmount(DeputyServiceFeeCode, value); }
    double CreditInsurance() const { return amount(CreditInsuranceCode); }
    void setCreditInsurance(double value) { setAmount(CreditInsuranceCode, value); }

    // Codes 3 to 13 and 26, not rounded.
    double TotalContractCharges() const;

    QDomElement ExportElement(const QString& elementName) const;
    // A missing child reads as 0; a child that is no number raises
    // RaisedError TypeMismatch.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Loads the deal's stored rows; codes without a row keep their amounts.
    void fromStock(qint32 stockNumber);
    // Stores every amount above zero whose code has no row yet; a code's
    // stored row keeps its amount, and an amount of zero or below is not
    // stored (its old row stays). One transaction: on failure nothing is
    // stored.
    bool addToDB(qint32 stockNumber, qevClsErrorMsgs& errors) const;
    void copy(const qevClsItemizedCharges& source);

    // The code's tblItemizedCodes description, "" when there is none.
    static QString getItemizedDescription(qint32 code);
    static double getDefaultDocumentFee();
    static double getDefaultTitleFee();
    static double getDefaultRepoFee();
    static double getDefaultLicenseFee();
    // The stored amount of code 18 of the deal; 0 when none or empty.
    static double getCode18Amount(qint32 stockNumber);
    // The code of the first tblItemizedCodes row whose description matches
    // the text as a pattern ("*" and "?" wildcards, case ignored); 0 when
    // none does.
    static qint32 getItemizedCodeId(const QString& description);
    // The id of the deal's stored row of the code; -1 when there is none.
    static qint32 getItemizedRowId(qint32 stockNumber, qint32 code);

    // The codes in the order they are stored and their XML names.
    static const QList<Code>& storedCodes();

signals:
    void Change();

private:
    static double defaultFee(const QString& column);
    // Stores one code's amount (an amount of zero or below is not stored).
    bool addItemizedRow(qint32 stockNumber, qint16 code, double value,
                        qevClsErrorMsgs& errors) const;

    QMap<qint16, double> m_amounts;
    bool m_loadItemized = false;
};
