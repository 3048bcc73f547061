#include "admin/qevClsTaxJurisdiction.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/IdRowStore.h"
#include "db/Module1.h"
#include "deal/qevClsTax.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsTaxJurisdiction::qevClsTaxJurisdiction() : m_invTax(std::make_shared<qevClsTax>())
{
    m_invTax->setTypeOfTax(3);
}

void qevClsTaxJurisdiction::setInvTax(std::shared_ptr<qevClsTax> tax)
{
    if (tax)
        m_invTax = std::move(tax);
}

qevClsTaxJurisdiction::~qevClsTaxJurisdiction() = default;

bool qevClsTaxJurisdiction::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    if (m_name.isEmpty())
        errmsgs.Add(
            qevModMessages::missingMessage(QStringLiteral("Tax Jurisdiction name"), QString()));
    if (m_name.size() > 50)
        errmsgs.Add(qevModMessages::tooLongMessage(QStringLiteral("Tax Jurisdiction"),
                                                   QStringLiteral("50")));
    if (m_invTax->TaxID() == -1)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Inventory tax"), QString()));
    return errmsgs.Count() == 0;
}

QString qevClsTaxJurisdiction::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsTaxJurisdiction")));
}

void qevClsTaxJurisdiction::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

void qevClsTaxJurisdiction::fillTaxJurisdictionCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ID, Tax_Jurisdiction FROM tblTaxJurisdictions "
                                  "WHERE ID <> 0 ORDER BY Tax_Jurisdiction"),
                   {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(QStringLiteral("Tax_Jurisdiction")),
                      rows.toInt(QStringLiteral("ID")));
}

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
        QStringLiteral("Cannot find Tax Jurisdiction to edit."), errmsgs, {}, m_clientInfoOnly);
}
