#include "admin/qevClsTaxJurisdiction.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/IdRowStore.h"
#include "deal/qevClsTax.h"

#include <QDomElement>

qevClsTaxJurisdiction::qevClsTaxJurisdiction() : m_invTax(std::make_unique<qevClsTax>())
{
    m_invTax->setTypeOfTax(3);
}

qevClsTaxJurisdiction::~qevClsTaxJurisdiction() = default;

QDomElement qevClsTaxJurisdiction::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(m_invTax->ExportElement(QStringLiteral("qevClsTax")));
    element.appendChild(newTextElement(QStringLiteral("id"), ValueText::fromLong(m_id)));
    element.appendChild(newTextElement(QStringLiteral("Name"), m_name));
    return element;
}

void qevClsTaxJurisdiction::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    m_invTax->ImportElement(fuvModXml::childNode(element, QStringLiteral("qevClsTax")).toElement());
    m_id = ValueText::toLong(nodeText(element, QStringLiteral("id")));
    m_name = nodeText(element, QStringLiteral("Name"));
}

bool qevClsTaxJurisdiction::addToDB(qevClsErrorMsgs& errmsgs)
{
    return IdRowStore::save(
        QStringLiteral("tblTaxJurisdictions"), m_id,
        {QStringLiteral("Tax_Jurisdiction"), QStringLiteral("Current_Inv_Tax_ID")},
        [this] {
            return QVariantList{m_name, m_invTax->TaxID()};
        },
        QStringLiteral("Cannot find Tax Jurisdiction to edit."), errmsgs,
        [this, &errmsgs] { return m_invTax->addToDB(errmsgs); });
}
