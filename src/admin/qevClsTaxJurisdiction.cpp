#include "admin/qevClsTaxJurisdiction.h"

#include "admin/AdminRowStore.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsTax.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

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
    qint32 id = m_id;
    try {
        TransactionScope tx;
        if (!m_invTax->addToDB(errmsgs))
            return false;
        if (!AdminRowStore::store(
                *tx.connection(), QStringLiteral("tblTaxJurisdictions"), id,
                {QStringLiteral("Tax_Jurisdiction"), QStringLiteral("Current_Inv_Tax_ID")},
                {m_name, m_invTax->TaxID()},
                QStringLiteral("Cannot find Tax Jurisdiction to edit."), errmsgs))
            return false;
        tx.commit();
        m_id = id;
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
