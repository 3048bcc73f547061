#include "admin/qevClsCreditCardType.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/ComboSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsCreditCardType::copy(const qevClsCreditCardType& source)
{
    id = source.id;
    description = source.description;
}

QDomElement qevClsCreditCardType::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(u"Description"_s, description));
    element.appendChild(newTextElement(u"ID"_s, ValueText::fromLong(id)));
    return element;
}

void qevClsCreditCardType::ImportElement(const QDomElement& element)
{
    // A missing element reads like one with no children: "0" for both.
    description = fuvModXml::nodeText(element, u"Description"_s);
    id = ValueText::toLong(fuvModXml::nodeText(element, u"ID"_s));
}

QString qevClsCreditCardType::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsCreditCardType"_s));
}

void qevClsCreditCardType::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

void qevClsCreditCardType::fillComboWithCreditCardType(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT ID, Description FROM tblCreditCardTypes ORDER BY Description"_s, {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(u"Description"_s), rows.toInt(u"ID"_s));
}
