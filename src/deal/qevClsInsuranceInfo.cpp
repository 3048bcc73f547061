#include "deal/qevClsInsuranceInfo.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsInsuranceInfo::qevClsInsuranceInfo(const qevClsInsuranceInfo& other)
{
    copy(other);
}

qevClsInsuranceInfo& qevClsInsuranceInfo::operator=(const qevClsInsuranceInfo& other)
{
    if (this != &other) {
        // Phones of its own: a phone shared with another record stays with it.
        m_companyPhone.reset();
        m_agentPhone.reset();
        copy(other);
    }
    return *this;
}

qevClsPhoneNumbers& qevClsInsuranceInfo::made(std::shared_ptr<qevClsPhoneNumbers>& phone)
{
    if (!phone)
        phone = std::make_shared<qevClsPhoneNumbers>();
    return *phone;
}

void qevClsInsuranceInfo::copy(const qevClsInsuranceInfo& other)
{
    m_agentName = other.m_agentName;
    AgentPhone().setNumber(other.AgentPhone().Number());
    m_clientInfoOnly = other.m_clientInfoOnly;
    m_companyName = other.m_companyName;
    CompanyPhone().setNumber(other.CompanyPhone().Number());
    m_coverage = other.m_coverage;
    m_coverageCode = other.m_coverageCode;
    m_coverageId = other.m_coverageId;
    setExpirationDate(other.m_expirationDate);
    m_policyNumber = other.m_policyNumber;
}

QDomElement qevClsInsuranceInfo::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(fuvModXml::newTextElement(u"name"_s, m_agentName));
    element.appendChild(fuvModXml::newTextElement(u"agentPhone"_s, AgentPhone().Number()));
    element.appendChild(fuvModXml::newTextElement(u"companyName"_s, m_companyName));
    element.appendChild(fuvModXml::newTextElement(u"phone"_s, CompanyPhone().Number()));
    element.appendChild(fuvModXml::newTextElement(u"coverage"_s, m_coverage));
    element.appendChild(
        fuvModXml::newTextElement(u"expDate"_s, ValueText::fromDate(m_expirationDate)));
    element.appendChild(fuvModXml::newTextElement(u"policy"_s, m_policyNumber));
    element.appendChild(
        fuvModXml::newTextElement(u"coverageid"_s, ValueText::fromLong(m_coverageId)));
    return element;
}

void qevClsInsuranceInfo::ImportElement(const QDomElement& element)
{
    m_agentName = fuvModXml::nodeText(element, u"name"_s);
    AgentPhone().setNumber(fuvModXml::nodeText(element, u"agentPhone"_s));
    m_companyName = fuvModXml::nodeText(element, u"companyName"_s);
    CompanyPhone().setNumber(fuvModXml::nodeText(element, u"phone"_s));
    m_coverage = fuvModXml::nodeText(element, u"coverage"_s);
    const QString date = fuvModXml::nodeText(element, u"expDate"_s);
    if (date.isEmpty())
        setExpirationDate(QDate());
    else
        setExpirationDate(date == u"0"_s ? ValueText::zeroDate() : ValueText::toDate(date));
    m_policyNumber = fuvModXml::nodeText(element, u"policy"_s);
    m_coverageId = ValueText::toLong(fuvModXml::nodeText(element, u"coverageid"_s));
}

QString qevClsInsuranceInfo::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsInsuranceInfo"_s));
}

void qevClsInsuranceInfo::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsInsuranceInfo::fromStock(qint64 stockNumber)
{
    if (m_clientInfoOnly) {
        const Recordset row(Module1::getDatabase(),
                            u"SELECT ic.Description FROM tblDeal d JOIN tblInsuranceCodes ic "
                            u"ON ic.ID = d.Insurance_Status WHERE d.Stock_Number = ?"_s,
                            {stockNumber}, Recordset::Access::ReadOnly);
        if (!row.eof())
            m_coverage = row.text(u"Description"_s);
        return;
    }
    const Recordset row(Module1::getDatabase(),
                        u"SELECT i.Agency, i.Agency_Phone, i.Company, i.Company_Phone, "
                        u"i.Expiration_Date, i.Policy_Number, ic.Description, ic.Code "
                        u"FROM tblInsurance i JOIN tblInsuranceCodes ic ON ic.ID = i.status "
                        u"WHERE i.Stock_Number = ?"_s,
                        {stockNumber}, Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    m_agentName = row.text(u"Agency"_s);
    if (!row.isNull(u"Agency_Phone"_s))
        AgentPhone().setNumber(row.text(u"Agency_Phone"_s));
    m_companyName = row.text(u"Company"_s);
    CompanyPhone().setNumber(row.text(u"Company_Phone"_s));
    m_coverage = row.text(u"Description"_s);
    if (!row.isNull(u"Expiration_Date"_s))
        setExpirationDate(row.toDate(u"Expiration_Date"_s));
    m_policyNumber = row.text(u"Policy_Number"_s);
    m_coverageCode = row.text(u"Code"_s);
}

bool qevClsInsuranceInfo::verifyClass(qevClsErrorMsgs& errors) const
{
    bool ok = true;
    const auto fail = [&](const QString& message) {
        errors.Add(message);
        ok = false;
    };
    if (m_coverageId == -1)
        fail(qevModMessages::missingMessage(u"Insurance Coverage Information"_s, QString()));
    if (m_agentName.isEmpty())
        fail(qevModMessages::missingMessage(u"Agent Name"_s, QString()));
    if (m_agentName.size() > 30)
        fail(qevModMessages::tooLongMessage(u"Agent Name"_s, u"30"_s));
    if (m_companyName.size() > 30)
        fail(qevModMessages::tooLongMessage(u"Company Name"_s, u"30"_s));
    if (m_policyNumber.size() > 15)
        fail(qevModMessages::tooLongMessage(u"Policy Number"_s, u"15"_s));
    if (!CompanyPhone().verifyClass(errors, u"Insurance Company Phone"_s, false))
        ok = false;
    if (!AgentPhone().verifyClass(errors, u"Insurance Agency Phone"_s, true))
        ok = false;
    return ok;
}

bool qevClsInsuranceInfo::addToDB(qint64 stockNumber, qevClsErrorMsgs& errors)
{
    TransactionScope tx;
    const auto db = tx.connection();
    if (!db->scalar(u"SELECT Stock_Number FROM tblInsurance WHERE Stock_Number = ?"_s,
                    {stockNumber})
             .isValid())
        db->execute(u"INSERT INTO tblInsurance (Stock_Number) VALUES (?)"_s, {stockNumber});
    Recordset row(db,
                  u"SELECT Stock_Number, status, Expiration_Date, Policy_Number, Company, "
                  u"Company_Phone, Agency, Agency_Phone, Locked_By FROM tblInsurance "
                  u"WHERE Stock_Number = ?"_s,
                  {stockNumber});
    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errors))
        return false;
    if (m_coverageId == -1)
        m_coverageId = 5;
    row.edit();
    row.setValue(u"status"_s, m_coverageId);
    row.setValue(u"Expiration_Date"_s,
                 m_expirationDate.isValid() ? QVariant(m_expirationDate) : QVariant());
    row.setValue(u"Policy_Number"_s, m_policyNumber);
    row.setValue(u"Company"_s, m_companyName);
    row.setValue(u"Company_Phone"_s, CompanyPhone().Number());
    row.setValue(u"Agency"_s, m_agentName.isEmpty() ? u"unknown"_s : m_agentName);
    if (!AgentPhone().Number().isEmpty())
        row.setValue(u"Agency_Phone"_s, AgentPhone().Number());
    row.update();
    locker.unLockCurrentRecord(row, errors, true);
    tx.commit();
    return true;
}

void qevClsInsuranceInfo::fillinsuranceCombo(ComboSink& combo) const
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT ID, Description FROM tblInsuranceCodes ORDER BY Description"_s, {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(u"Description"_s), rows.toLong(u"ID"_s));
}
