#include "admin/qevClsCounties.h"

#include "admin/qevClsCounty.h"
#include "common/RaisedError.h"
#include "db/Module1.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsCounties::Item qevClsCounties::Add(const QString& countyName, const QString& taxAssessor,
                                         const QString& appraisalDistrict,
                                         const QString& appraisalDistrictAccountNumber, qint32 id,
                                         std::shared_ptr<qevClsPhoneNumbers> appraisalDistrictPhone,
                                         std::shared_ptr<qevClsPhoneNumbers> taxOfficePhone,
                                         std::shared_ptr<qevClsAddress> appraisalAddress,
                                         std::shared_ptr<qevClsAddress> assessorAddress)
{
    if (indexOf(countyName) >= 0)
        return {};
    auto member = std::make_shared<qevClsCounty>();
    member->setCountyName(countyName);
    member->setTaxAssesor(taxAssessor);
    member->setAppraisalDistrict(appraisalDistrict);
    member->setAppraisalDistrictAccountNumber(appraisalDistrictAccountNumber);
    member->setId(id);
    if (appraisalDistrictPhone)
        member->setAppraisalDistrictPhone(std::move(appraisalDistrictPhone));
    if (taxOfficePhone)
        member->setTaxOfficePhone(std::move(taxOfficePhone));
    if (appraisalAddress)
        member->setAppraisalAddress(std::move(appraisalAddress));
    if (assessorAddress)
        member->setAssessorAddress(std::move(assessorAddress));
    m_items.append(member);
    return member;
}

qevClsCounties::Item qevClsCounties::addCounty(const qevClsCounty& county)
{
    return Add(county.CountyName(), county.TaxAssesor(), county.AppraisalDistrict(),
               county.AppraisalDistrictAccountNumber(), county.id(),
               county.AppraisalDistrictPhoneObject(), county.TaxOfficePhoneObject(),
               county.appraisalAddressObject(), county.assessorAddressObject());
}

void qevClsCounties::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

qsizetype qevClsCounties::indexOf(const QVariant& indexOrName) const
{
    if (indexOrName.typeId() == QMetaType::QString) {
        const QString name = indexOrName.toString();
        for (qsizetype i = 0; i < m_items.size(); ++i)
            if (m_items.at(i)->CountyName().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    const qint64 position = indexOrName.toLongLong();
    return position >= 1 && position <= m_items.size() ? qsizetype(position - 1) : -1;
}

qsizetype qevClsCounties::listedAt(const QVariant& indexOrName) const
{
    const qsizetype at = indexOf(indexOrName);
    if (at < 0)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsCounties"));
    return at;
}

qevClsCounties::Item qevClsCounties::item(const QVariant& indexOrName) const
{
    return m_items.at(listedAt(indexOrName));
}

void qevClsCounties::Remove(const QVariant& indexOrName)
{
    m_items.removeAt(listedAt(indexOrName));
}

void qevClsCounties::fillList()
{
    Clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT * FROM tblCounties WHERE ID <> 0 ORDER BY County"), {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const auto text = [&rows](const char* column) {
            return rows.text(QString::fromLatin1(column));
        };
        qevClsCounty county;
        county.setId(rows.toInt(QStringLiteral("ID")));
        county.setCountyName(text("County"));
        county.setTaxAssesor(text("Tax_Assessor"));
        county.TaxOfficePhone().setNumber(text("Tax_Office_Phone"));
        county.assessorAddress().setStreet(text("Tax_Assessor_Street"));
        county.assessorAddress().setCity(text("Tax_Assessor_City"));
        county.assessorAddress().setState(text("Tax_Assessor_State"));
        county.assessorAddress().setZip(text("Tax_Assessor_Zip"));
        county.setAppraisalDistrict(text("Appraisal_District_Name"));
        county.setAppraisalDistrictAccountNumber(text("Appraisal_District_Account_Number"));
        county.AppraisalDistrictPhone().setNumber(text("Appraisal_District_Phone"));
        county.appraisalAddress().setStreet(text("Tax_Appraiser_Street"));
        county.appraisalAddress().setCity(text("Tax_Appraiser_City"));
        county.appraisalAddress().setState(text("Tax_Appraiser_State"));
        county.appraisalAddress().setZip(text("Tax_Appraiser_Zip"));
        addCounty(county);
    }
}

void qevClsCounties::fillCombo(ComboSink& combo) const
{
    combo.clear();
    for (const Item& county : m_items)
        combo.addItem(county->CountyName());
}
