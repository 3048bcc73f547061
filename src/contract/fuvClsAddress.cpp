#include "contract/fuvClsAddress.h"

#include "contract/ContractCommon.h"
#include "contract/ContractRules.h"

using namespace Qt::Literals::StringLiterals;

fuvClsAddress::fuvClsAddress(QObject* parent) : QObject(parent) {}

QSharedPointer<fuvClsAddress> fuvClsAddress::copy() const
{
    auto result = QSharedPointer<fuvClsAddress>::create();
    result->setStreet(m_street);
    result->setCity(m_city);
    result->setState(m_state);
    result->setZipCode(m_zipCode);
    return result;
}

bool fuvClsAddress::Valid() const
{
    return ValidStreet() && ValidCity() && ValidState() && ValidZipCode();
}

QString fuvClsAddress::address() const
{
    return m_street + u", "_s + m_city + u", "_s + m_state + u' ' + m_zipCode;
}

void fuvClsAddress::setStreet(const QString& text)
{
    m_street = text;
    emit Change();
}

void fuvClsAddress::setCity(const QString& text)
{
    m_city = properCased(text);
    emit Change();
}

void fuvClsAddress::setState(const QString& text)
{
    m_state = text.toUpper();
    emit Change();
}

void fuvClsAddress::setZipCode(const QString& text)
{
    m_zipCode = text.toUpper();
    emit Change();
}

bool fuvClsAddress::ValidStreet(const std::optional<QString>& text) const
{
    return !text.value_or(m_street).isEmpty();
}

bool fuvClsAddress::ValidCity(const std::optional<QString>& text) const
{
    return !text.value_or(m_city).isEmpty();
}

bool fuvClsAddress::ValidState(const std::optional<QString>& text) const
{
    const QString value = text.value_or(m_state).toUpper();
    return value.size() == 2 && ContractRules::allOf(value, ContractRules::isLetter);
}

bool fuvClsAddress::ValidZipCode(const std::optional<QString>& text) const
{
    const QString value = text.value_or(m_zipCode).toUpper();
    return value.size() == 5 && ContractRules::allOf(value, ContractRules::isLetterDigitOrBlank);
}

void fuvClsAddress::ImportElement(const QDomElement& element)
{
    setStreet(fuvModXml::nodeText(element, u"Street"_s));
    setCity(fuvModXml::nodeText(element, u"City"_s));
    setState(fuvModXml::nodeText(element, u"State"_s));
    setZipCode(fuvModXml::nodeText(element, u"ZipCode"_s));
}

QDomElement fuvClsAddress::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(fuvModXml::newTextElement(u"Street"_s, m_street));
    element.appendChild(fuvModXml::newTextElement(u"City"_s, m_city));
    element.appendChild(fuvModXml::newTextElement(u"State"_s, m_state));
    element.appendChild(fuvModXml::newTextElement(u"ZipCode"_s, m_zipCode));
    return element;
}
