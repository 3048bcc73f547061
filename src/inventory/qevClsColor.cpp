#include "inventory/qevClsColor.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "inventory/VehicleReferenceTable.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
const VehicleReferenceTable& colorTable()
{
    static const VehicleReferenceTable table(u"tblCarColors"_s, u"ID"_s, u"Color"_s);
    return table;
}
constexpr int maxColorLength = 50;
} // namespace

bool qevClsColor::verifyClass(qevClsErrorMsgs& errors) const
{
    bool valid = true;
    if (m_color.isEmpty()) {
        errors.Add(qevModMessages::missingMessage(u"Color"_s, QString()));
        valid = false;
    }
    if (m_color.size() > maxColorLength) {
        errors.Add(qevModMessages::tooLongMessage(u"Color"_s, QString::number(maxColorLength)));
        valid = false;
    }
    return valid;
}

void qevClsColor::fillColorCombo(ComboSink& combo)
{
    colorTable().fill(combo, true);
}

void qevClsColor::fillColorList(ComboSink& names, ComboSink& ids)
{
    colorTable().fill(names, ids, true);
}

bool qevClsColor::addToDB(qevClsErrorMsgs& errors)
{
    return colorTable().add(m_color, m_id, u"The color "_s + m_color + u" already exists."_s,
                            errors);
}

QDomElement qevClsColor::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(u"id"_s, ValueText::fromLong(m_id)));
    element.appendChild(fuvModXml::newTextElement(u"color"_s, m_color));
    return element;
}

void qevClsColor::ImportElement(const QDomElement& element)
{
    m_id = ValueText::toLong(fuvModXml::nodeText(element, u"id"_s));
    m_color = fuvModXml::nodeText(element, u"color"_s);
}

QString qevClsColor::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsColor"_s));
}

void qevClsColor::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
