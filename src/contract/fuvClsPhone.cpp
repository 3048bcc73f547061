#include "contract/fuvClsPhone.h"

#include "contract/ContractCommon.h"
#include "contract/ContractRules.h"

QSharedPointer<fuvClsPhone> fuvClsPhone::copy() const
{
    auto result = QSharedPointer<fuvClsPhone>::create();
    result->setNumber(m_number);
    return result;
}

void fuvClsPhone::setNumber(const QString& text)
{
    m_number = text;
    emit Change();
}

bool fuvClsPhone::ValidNumber(const std::optional<QString>& text) const
{
    return ContractRules::isPhoneNumber(text.value_or(m_number));
}

void fuvClsPhone::ImportElement(const QDomElement& element)
{
    setNumber(fuvModXml::nodeText(element, QString()));
}

QDomElement fuvClsPhone::ExportElement(const QString& name) const
{
    return fuvModXml::newTextElement(name, m_number);
}
