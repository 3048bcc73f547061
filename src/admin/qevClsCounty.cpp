#include "admin/qevClsCounty.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/IdRowStore.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"

#include <QDomElement>

qevClsCounty::qevClsCounty() = default;
qevClsCounty::~qevClsCounty() = default;

qevClsAddress& qevClsCounty::assessorAddress() const
{
    if (!m_assessorAddress)
        m_assessorAddress = std::make_unique<qevClsAddress>();
    return *m_assessorAddress;
}

qevClsAddress& qevClsCounty::appraisalAddress() const
{
    if (!m_appraisalAddress)
        m_appraisalAddress = std::make_unique<qevClsAddress>();
    return *m_appraisalAddress;
}

qevClsPhoneNumbers& qevClsCounty::TaxOfficePhone() const
{
    if (!m_taxOfficePhone)
        m_taxOfficePhone = std::make_unique<qevClsPhoneNumbers>();
    return *m_taxOfficePhone;
}

qevClsPhoneNumbers& qevClsCounty::AppraisalDistrictPhone() const
{
    if (!m_districtPhone)
        m_districtPhone = std::make_unique<qevClsPhoneNumbers>();
    return *m_districtPhone;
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
    return IdRowStore::save(
        QStringLiteral("tblCounties"), m_id,
        {QStringLiteral("County"), QStringLiteral("Tax_Assessor"),
         QStringLiteral("Tax_Office_Phone"), QStringLiteral("Tax_Assessor_Street"),
         QStringLiteral("Tax_Assessor_City"), QStringLiteral("Tax_Assessor_State"),
         QStringLiteral("Tax_Assessor_Zip"), QStringLiteral("Appraisal_District_Name"),
         QStringLiteral("Appraisal_District_Account_Number"),
         QStringLiteral("Appraisal_District_Phone"), QStringLiteral("Tax_Appraiser_Street"),
         QStringLiteral("Tax_Appraiser_City"), QStringLiteral("Tax_Appraiser_State"),
         QStringLiteral("Tax_Appraiser_Zip")},
        [this] {
            return QVariantList{m_countyName,
                                m_assessor,
                                TaxOfficePhone().Number(),
                                assessorAddress().Street(),
                                assessorAddress().City(),
                                assessorAddress().State(),
                                assessorAddress().zip(),
                                m_district,
                                m_districtAccount,
                                AppraisalDistrictPhone().Number(),
                                appraisalAddress().Street(),
                                appraisalAddress().City(),
                                appraisalAddress().State(),
                                appraisalAddress().zip()};
        },
        QStringLiteral("Cannot find county to edit."), errmsgs);
}
