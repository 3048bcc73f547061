#pragma once

#include <QDate>
#include <QMap>
#include <QString>

class QDomElement;
class qevClsErrorMsgs;

// The deferred down payment of a note deal, broken down by charge code,
// with one due date for all of it; stored in tblDeferred.
class qevClsDeferredCharges {
public:
    enum Code : qint16 {
        otherDeferredCode = 0,
        SalesTaxCode = 1,
        DealersInventoryTaxCode = 2,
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
        TaxOnPaymentsCode = 19,
    };
    // The fifteen codes in ascending order.
    static const QList<Code>& codes();

    qevClsDeferredCharges();

    double amount(Code code) const { return m_amounts.value(code, 0.0); }
    void setAmount(Code code, double value) { m_amounts.insert(code, value); }
    const QDate& DeferredDate() const { return m_deferredDate; }
    void setDeferredDate(const QDate& date) { m_deferredDate = date; }

    double TaxOnPayments() const { return amount(TaxOnPaymentsCode); }
    void setTaxOnPayments(double value) { setAmount(TaxOnPaymentsCode, value); }
    double DocumentaryFee() const { return amount(DocumentaryFeeCode); }
    void setDocumentaryFee(double value) { setAmount(DocumentaryFeeCode, value); }
    double ServiceWarantee() const { return amount(ServiceWaranteeCode); }
    void setServiceWarantee(double value) { setAmount(ServiceWaranteeCode, value); }
    double TheftProtectionPlan() const { return amount(TheftProtectionPlanCode); }
    void setTheftProtectionPlan(double value) { setAmount(TheftProtectionPlanCode, value); }
    double GAPIns() const { return amount(GAPInsCode); }
    void setGAPIns(double value) { setAmount(GAPInsCode, value); }
    double InvoluntaryUnempIns() const { return amount(InvoluntaryUnempInsCode); }
    void setInvoluntaryUnempIns(double value) { setAmount(InvoluntaryUnempInsCode, value); }
    double CreditInsurance() const { return amount(CreditInsuranceCode); }
    void setCreditInsurance(double value) { setAmount(CreditInsuranceCode, value); }
    double VehicleInsurance() const { return amount(VehicleInsuranceCode); }
    void setVehicleInsurance(double value) { setAmount(VehicleInsuranceCode, value); }
    double LicenseFee() const { return amount(LicenseFeeCode); }
    void setLicenseFee(double value) { setAmount(LicenseFeeCode, value); }
    double TitleFee() const { return amount(TitleFeeCode); }
    void setTitleFee(double value) { setAmount(TitleFeeCode, value); }
    double DeputyServiceFee() const { return amount(DeputyServiceFeeCode); }
    void setDeputyServiceFee(double value) { setAmount(DeputyServiceFeeCode, value); }
    double StateInspection() const { return amount(StateInspectionCode); }
    void setStateInspection(double value) { setAmount(StateInspectionCode, value); }
    double DealersInventoryTax() const { return amount(DealersInventoryTaxCode); }
    void setDealersInventoryTax(double value) { setAmount(DealersInventoryTaxCode, value); }
    double SalesTax() const { return amount(SalesTaxCode); }
    void setSalesTax(double value) { setAmount(SalesTaxCode, value); }
    double otherDeferred() const { return amount(otherDeferredCode); }
    void setotherDeferred(double value) { setAmount(otherDeferredCode, value); }

    // The words of the amounts above zero, blanks written as "_".
    QString DeferredDescription() const;
    // All fifteen amounts, not rounded.
    double total() const;

    QDomElement ExportElement(const QString& elementName) const;
    // A missing amount reads as 0; a missing or unreadable date leaves
    // DeferredDate as it was.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Loads the deal's rows and the latest of their due dates; without rows
    // nothing changes.
    void fromStock(qint32 stockNumber);
    // Stores every amount: above zero written (a changed amount replaces the
    // stored one, whose due date stays), zero or below leaves its row. One
    // transaction: on failure nothing is stored.
    bool addToDB(qint32 stockNumber, qevClsErrorMsgs& errors) const;
    // The latest Deferred_Date of the deal, the date value 0 when none.
    static QDate getDeferredDueDate(qint32 stockNumber);
    // The id of the deal's stored row of the code; 0 when there is none.
    static qint32 getDeferredRowId(qint32 stockNumber, qint32 code);
    // Copies the fifteen amounts and the due date.
    void copy(const qevClsDeferredCharges& source);

private:
    // Stores one code's amount: a new row with the due date, or the new
    // amount in the code's stored row (whose due date stays).
    bool addDeferredRow(qint32 stockNumber, qint16 code, double amount, const QDate& dueDate,
                        qevClsErrorMsgs& errors) const;

    QMap<qint16, double> m_amounts;
    QDate m_deferredDate;
};
