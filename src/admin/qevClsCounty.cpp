#include "admin/qevClsCounty.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/IdRowStore.h"
#include "db/Module1.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsCounty::qevClsCounty() = default;
qevClsCounty::~qevClsCounty() = default;

qevClsAddress& qevClsCounty::assessorAddress() const
{
    return *assessorAddressObject();
}

qevClsAddress& qevClsCounty::appraisalAddress() const
{
    return *appraisalAddressObject();
}

qevClsPhoneNumbers& qevClsCounty::TaxOfficePhone() const
{
    return *TaxOfficePhoneObject();
}

qevClsPhoneNumbers& qevClsCounty::AppraisalDistrictPhone() const
{
    return *AppraisalDistrictPhoneObject();
}

namespace qevClsCountyObjects {

// Each object is made on first use.
template <class T>
const std::shared_ptr<T>& made(std::shared_ptr<T>& object)
{
    if (!object)
        object = std::make_shared<T>();
    return object;
}

} // namespace qevClsCountyObjects

std::shared_ptr<qevClsAddress> qevClsCounty::assessorAddressObject() const
{
    return qevClsCountyObjects::made(m_assessorAddress);
}

std::shared_ptr<qevClsAddress> qevClsCounty::appraisalAddressObject() const
{
    return qevClsCountyObjects::made(m_appraisalAddress);
}

std::shared_ptr<qevClsPhoneNumbers> qevClsCounty::TaxOfficePhoneObject() const
{
    return qevClsCountyObjects::made(m_taxOfficePhone);
}

std::shared_ptr<qevClsPhoneNumbers> qevClsCounty::AppraisalDistrictPhoneObject() const
{
    return qevClsCountyObjects::made(m_districtPhone);
}

void qevClsCounty::setAssessorAddress(std::shared_ptr<qevClsAddress> address)
{
    m_assessorAddress = std::move(address);
}

void qevClsCounty::setAppraisalAddress(std::shared_ptr<qevClsAddress> address)
{
    m_appraisalAddress = std::move(address);
}

void qevClsCounty::setTaxOfficePhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_taxOfficePhone = std::move(phone);
}

void qevClsCounty::setAppraisalDistrictPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_districtPhone = std::move(phone);
}

namespace qevClsCountyChecks {

// The missing and too-long messages of one name field; the two labels
// differ for some fields, as the users have always read them.
void checkName(const QString& value, const QString& missingLabel, const QString& longLabel,
               qevClsErrorMsgs& errmsgs)
{
    if (value.isEmpty())
        errmsgs.Add(qevModMessages::missingMessage(missingLabel, QString()));
    if (value.size() > 50)
        errmsgs.Add(qevModMessages::tooLongMessage(longLabel, QStringLiteral("50")));
}

} // namespace qevClsCountyChecks

bool qevClsCounty::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    using qevClsCountyChecks::checkName;
    checkName(m_countyName, QStringLiteral("County name"), QStringLiteral("County name"), errmsgs);
    checkName(m_assessor, QStringLiteral("Tax Assessor"), QStringLiteral("Tax Assesor"), errmsgs);
    TaxOfficePhone().verifyClass(errmsgs, QStringLiteral("Tax Office Phone Number"), true);
    assessorAddress().verifyClass(errmsgs, true);
    checkName(m_district, QStringLiteral("Appraisal District"),
              QStringLiteral("Appraisal District"), errmsgs);
    checkName(m_districtAccount, QStringLiteral("Apraisal district account number"),
              QStringLiteral("Appraisal district account number"), errmsgs);
    AppraisalDistrictPhone().verifyClass(errmsgs, QStringLiteral("Appraiasal District Phone"),
                                         true);
    appraisalAddress().verifyClass(errmsgs, true);
    return errmsgs.Count() == 0;
}

QString qevClsCounty::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsCounty")));
}

void qevClsCounty::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

void qevClsCounty::fillCountyCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(), QStringLiteral("SELECT ID, County FROM tblCounties"), {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(QStringLiteral("County")), rows.toInt(QStringLiteral("ID")));
}

QDomElement qevClsCounty::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(appraisalAddress().ExportElement(QStringLiteral("appraisalAddress")));
    element.appendChild(assessorAddress().ExportElement(QStringLiteral("assessorAddress")));
    element.appendChild(newTextElement(QStringLiteral("id"), ValueText::fromLong(m_id)));
    element.appendChild(newTextElement(QStringLiteral("district"), m_district));
    element.appendChild(newTextElement(QStringLiteral("districtAN"), m_districtAccount));
    element.appendChild(
        newTextElement(QStringLiteral("districtphone"), AppraisalDistrictPhone().Number()));
    element.appendChild(newTextElement(QStringLiteral("countyName"), m_countyName));
    element.appendChild(newTextElement(QStringLiteral("assesor"), m_assessor));
    element.appendChild(
        newTextElement(QStringLiteral("taxOfficePhone"), TaxOfficePhone().Number()));
    return element;
}

void qevClsCounty::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    appraisalAddress().ImportElement(
        fuvModXml::childNode(element, QStringLiteral("appraisalAddress")).toElement());
    assessorAddress().ImportElement(
        fuvModXml::childNode(element, QStringLiteral("assessorAddress")).toElement());
    m_id = ValueText::toLong(nodeText(element, QStringLiteral("id")));
    m_district = nodeText(element, QStringLiteral("district"));
    m_districtAccount = nodeText(element, QStringLiteral("districtAN"));
    AppraisalDistrictPhone().setNumber(nodeText(element, QStringLiteral("districtphone")));
    m_countyName = nodeText(element, QStringLiteral("countyName"));
    m_assessor = nodeText(element, QStringLiteral("assesor"));
    TaxOfficePhone().setNumber(nodeText(element, QStringLiteral("taxOfficePhone")));
}

bool qevClsCounty::addToDB(qevClsErrorMsgs& errmsgs)
{
    // The name is always written; any other field is written only when it
    // holds a value, so a blank field keeps what the row already holds.
    QStringList columns{QStringLiteral("County")};
    QVariantList values{m_countyName};
    const auto writeWhenSet = [&columns, &values](const QString& column, const QString& value) {
        if (value.isEmpty())
            return;
        columns.append(column);
        values.append(value);
    };
    writeWhenSet(QStringLiteral("Tax_Assessor"), m_assessor);
    writeWhenSet(QStringLiteral("Tax_Office_Phone"), TaxOfficePhone().Number());
    writeWhenSet(QStringLiteral("Appraisal_District_Name"), m_district);
    writeWhenSet(QStringLiteral("Appraisal_District_Phone"), AppraisalDistrictPhone().Number());
    writeWhenSet(QStringLiteral("Appraisal_District_Account_Number"), m_districtAccount);
    writeWhenSet(QStringLiteral("Tax_Assessor_Street"), assessorAddress().Street());
    writeWhenSet(QStringLiteral("Tax_Assessor_City"), assessorAddress().City());
    writeWhenSet(QStringLiteral("Tax_Assessor_Zip"), assessorAddress().zip());
    writeWhenSet(QStringLiteral("Tax_Assessor_State"), assessorAddress().State());
    writeWhenSet(QStringLiteral("Tax_Appraiser_Street"), appraisalAddress().Street());
    writeWhenSet(QStringLiteral("Tax_Appraiser_City"), appraisalAddress().City());
    writeWhenSet(QStringLiteral("Tax_Appraiser_Zip"), appraisalAddress().zip());
    writeWhenSet(QStringLiteral("Tax_Appraiser_State"), appraisalAddress().State());
    return IdRowStore::save(
        QStringLiteral("tblCounties"), m_id, columns, [&values] { return values; },
        QStringLiteral("Cannot find county to edit."), errmsgs, {}, m_clientInfoOnly);
}
