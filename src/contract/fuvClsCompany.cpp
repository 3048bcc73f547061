#include "contract/fuvClsCompany.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsPhone.h"

using namespace Qt::Literals::StringLiterals;

fuvClsCompany::fuvClsCompany(QObject* parent) : QObject(parent)
{
    auto address = QSharedPointer<fuvClsAddress>::create();
    address->setState(u"TX"_s);
    holdPart(m_address, address, this, &fuvClsCompany::Change);
    holdPart(m_phone, {}, this, &fuvClsCompany::Change);
    holdPart(m_fax, {}, this, &fuvClsCompany::Change);
}

fuvClsCompany::~fuvClsCompany() = default;

QSharedPointer<fuvClsCompany> fuvClsCompany::copy() const
{
    auto result = QSharedPointer<fuvClsCompany>::create();
    result->setName(m_name);
    result->Phone()->setNumber(m_phone->Number());
    result->setAddress(m_address->copy());
    return result;
}

bool fuvClsCompany::Valid() const
{
    return ValidName() && ValidAddress() && ValidPhone() && ValidFax();
}

void fuvClsCompany::setName(const QString& text)
{
    m_name = text;
    emit Change();
}

void fuvClsCompany::setAddress(QSharedPointer<fuvClsAddress> address)
{
    holdPart(m_address, std::move(address), this, &fuvClsCompany::Change);
    emit Change();
}

void fuvClsCompany::setPhone(QSharedPointer<fuvClsPhone> phone)
{
    holdPart(m_phone, std::move(phone), this, &fuvClsCompany::Change);
    emit Change();
}

void fuvClsCompany::setFax(QSharedPointer<fuvClsPhone> fax)
{
    holdPart(m_fax, std::move(fax), this, &fuvClsCompany::Change);
    emit Change();
}

bool fuvClsCompany::ValidName(const std::optional<QString>& text) const
{
    return !text.value_or(m_name).isEmpty();
}

bool fuvClsCompany::ValidAddress() const
{
    return m_address->Valid();
}

bool fuvClsCompany::ValidPhone(const std::optional<QString>& text) const
{
    return m_phone->ValidNumber(text);
}

bool fuvClsCompany::ValidFax(const std::optional<QString>& text) const
{
    return m_fax->ValidNumber(text);
}

bool fuvClsCompany::ImportElement(const QDomElement& element)
{
    setName(fuvModXml::nodeText(element, u"Name"_s));
    m_address->ImportElement(contractChild(element, u"Address"_s));
    const QDomElement phone = contractChild(element, u"Phone"_s);
    if (phone.isNull())
        return false;
    m_phone->ImportElement(phone);
    const QDomElement fax = contractChild(element, u"Fax"_s);
    if (fax.isNull())
        return false;
    m_fax->ImportElement(fax);
    return true;
}

QDomElement fuvClsCompany::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(fuvModXml::newTextElement(u"Name"_s, m_name));
    element.appendChild(m_address->ExportElement(u"Address"_s));
    element.appendChild(m_phone->ExportElement(u"Phone"_s));
    element.appendChild(m_fax->ExportElement(u"Fax"_s));
    return element;
}
