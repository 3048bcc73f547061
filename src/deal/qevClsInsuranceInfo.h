#pragma once

#include "parties/qevClsPhoneNumbers.h"

#include <QDate>
#include <QString>
#include <memory>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// The insurance the buyer keeps on the car of one deal: coverage, company
// and agent with their phones, policy number and expiry (tblInsurance, one
// row per stock number).
class qevClsInsuranceInfo {
public:
    qevClsInsuranceInfo() = default;
    // A copy holds phone objects of its own with the same numbers.
    qevClsInsuranceInfo(const qevClsInsuranceInfo& other);
    qevClsInsuranceInfo& operator=(const qevClsInsuranceInfo& other);
    qevClsInsuranceInfo(qevClsInsuranceInfo&&) = default;
    qevClsInsuranceInfo& operator=(qevClsInsuranceInfo&&) = default;
    ~qevClsInsuranceInfo() = default;

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    qint64 CoverageID() const { return m_coverageId; }
    void setCoverageID(qint64 id) { m_coverageId = id; }
    const QString& CoverageCode() const { return m_coverageCode; }
    void setCoverageCode(const QString& code) { m_coverageCode = code; }
    // Each phone is made on first use; a phone set here is the caller's own
    // object, shared, so a number the caller changes later is this
    // record's number too.
    qevClsPhoneNumbers& CompanyPhone() const { return made(m_companyPhone); }
    void setCompanyPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
    {
        m_companyPhone = std::move(phone);
    }
    qevClsPhoneNumbers& AgentPhone() const { return made(m_agentPhone); }
    void setAgentPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
    {
        m_agentPhone = std::move(phone);
    }
    const QDate& ExpirationDate() const { return m_expirationDate; }
    // Keeps the calendar date only.
    void setExpirationDate(const QDate& date) { m_expirationDate = date; }
    const QString& companyName() const { return m_companyName; }
    void setCompanyName(const QString& name) { m_companyName = name; }
    const QString& AgentName() const { return m_agentName; }
    void setAgentName(const QString& name) { m_agentName = name; }
    const QString& PolicyNumber() const { return m_policyNumber; }
    void setPolicyNumber(const QString& number) { m_policyNumber = number; }
    const QString& Coverage() const { return m_coverage; }
    void setCoverage(const QString& coverage) { m_coverage = coverage; }

    void copy(const qevClsInsuranceInfo& other);
    QDomElement ExportElement(const QString& name) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    void fromStock(qint64 stockNumber);
    // One message per problem; True when every check passed.
    bool verifyClass(qevClsErrorMsgs& errors) const;
    // Inserts or updates the row of the stock number under its record lock;
    // False when another workstation holds it. An empty agent is stored as
    // "unknown", a coverage of -1 as 5.
    bool addToDB(qint64 stockNumber, qevClsErrorMsgs& errors);
    void fillinsuranceCombo(ComboSink& combo) const;

private:
    static qevClsPhoneNumbers& made(std::shared_ptr<qevClsPhoneNumbers>& phone);

    bool m_clientInfoOnly = false;
    qint64 m_coverageId = 0;
    QString m_coverageCode;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_companyPhone;
    mutable std::shared_ptr<qevClsPhoneNumbers> m_agentPhone;
    QDate m_expirationDate;
    QString m_companyName;
    QString m_agentName;
    QString m_policyNumber;
    QString m_coverage;
};
