#include "deal/qevClsDealDetail.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

qevClsDealDetailType& qevClsDealDetail::tType()
{
    return *sharedType();
}

const std::shared_ptr<qevClsDealDetailType>& qevClsDealDetail::sharedType()
{
    if (!m_type)
        m_type = std::make_shared<qevClsDealDetailType>();
    return m_type;
}

qint32 qevClsDealDetail::compare(qevClsDealDetail& other)
{
    if (m_date != other.m_date)
        return m_date < other.m_date ? -1 : 1;
    if (const qint32 byType = tType().compare(other.tType()); byType != 0)
        return byType;
    if (m_amount != other.m_amount)
        return m_amount < other.m_amount ? -1 : 1;
    const int byText = m_description.compare(other.m_description, Qt::CaseSensitive);
    return byText < 0 ? -1 : (byText > 0 ? 1 : 0);
}

QDomElement qevClsDealDetail::ExportElement(const QString& name)
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amount"), ValueText::fromDouble(m_amount)));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("description"), m_description));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("date"), ValueText::fromDateTime(m_date)));
    element.appendChild(tType().ExportElement(QStringLiteral("qevClsDealDetailType")));
    return element;
}

void qevClsDealDetail::ImportElement(const QDomElement& element)
{
    m_amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
    m_description = fuvModXml::nodeText(element, QStringLiteral("description"));
    m_date = ValueText::toDateTime(fuvModXml::nodeText(element, QStringLiteral("date")));
    tType().ImportElement(element.firstChildElement(QStringLiteral("qevClsDealDetailType")));
}

QString qevClsDealDetail::ToString()
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsDealDetail")));
}

void qevClsDealDetail::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
