#include "common/fuvClsDataPair.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

namespace {

bool isEmptyValue(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// An empty value equals the empty text and the number 0.
bool equalsEmpty(const QVariant& value)
{
    if (isEmptyValue(value))
        return true;
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty();
    return isNumber(value) && value.toDouble() == 0.0;
}

} // namespace

fuvClsDataPair::fuvClsDataPair(QObject* parent) : QObject(parent) {}

bool fuvClsDataPair::sameValue(const QVariant& a, const QVariant& b)
{
    if (isEmptyValue(a))
        return equalsEmpty(b);
    if (isEmptyValue(b))
        return equalsEmpty(a);
    if (QVariant::compare(a, b) == QPartialOrdering::Equivalent)
        return true;
    if (a.typeId() != b.typeId())
        return ValueText::fromVariant(a) == ValueText::fromVariant(b);
    return false;
}

QSharedPointer<fuvClsDataPair> fuvClsDataPair::copy() const
{
    auto result = QSharedPointer<fuvClsDataPair>::create();
    result->CopyFrom(*this);
    return result;
}

void fuvClsDataPair::CopyFrom(const fuvClsDataPair& other)
{
    m_key = other.m_key;
    m_value = other.m_value;
    m_updated = false;
    emit Change();
}

QDomElement fuvClsDataPair::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, ValueText::fromVariant(m_value));
    element.setAttribute(QStringLiteral("Key"), ValueText::fromLong(m_key));
    element.setAttribute(QStringLiteral("Updated"), ValueText::fromBool(m_updated));
    return element;
}

void fuvClsDataPair::ImportElement(const QDomElement& element)
{
    setKey(ValueText::toLong(
        fuvModXml::attributeOr(element, QStringLiteral("Key"), QStringLiteral("0"))));
    setUpdated(ValueText::toBool(
        fuvModXml::attributeOr(element, QStringLiteral("Updated"), QStringLiteral("False"))));
    setValue(element.text());
}

void fuvClsDataPair::setKey(qint32 key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit Change();
}

void fuvClsDataPair::setValue(const QVariant& value)
{
    if (sameValue(value, m_value))
        return;
    m_value = value;
    emit Change();
}

void fuvClsDataPair::setUpdated(bool updated)
{
    if (updated == m_updated)
        return;
    m_updated = updated;
    emit Change();
}

void fuvClsDataPair::pair(qint32 key, const QVariant& value)
{
    m_key = key;
    m_value = value;
    m_updated = false;
    emit Change();
}

bool fuvClsDataPair::ValidValue(const QVariant& value)
{
    return !isEmptyValue(value) && !ValueText::fromVariant(value).isEmpty();
}
