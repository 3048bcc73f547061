#include "inventory/qevClsVehicleFeature.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "inventory/VehicleReferenceTable.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
const VehicleReferenceTable& featureTable()
{
    static const VehicleReferenceTable table(u"tblCarFeatures"_s, u"ID"_s, u"Feature"_s);
    return table;
}
constexpr int maxFeatureLength = 50;
} // namespace

bool qevClsVehicleFeature::verifyClass(qevClsErrorMsgs& errors) const
{
    if (m_feature.size() > maxFeatureLength) {
        errors.Add(qevModMessages::tooLongMessage(u"Feature"_s, QString::number(maxFeatureLength)));
        return false;
    }
    if (m_feature.isEmpty()) {
        errors.Add(qevModMessages::missingMessage(u"Feature"_s, QString()));
        return false;
    }
    return true;
}

void qevClsVehicleFeature::fillList(ComboSink& names, ComboSink& ids)
{
    featureTable().fill(names, ids, false);
}

void qevClsVehicleFeature::fillFeatureCombo(ComboSink& combo)
{
    featureTable().fill(combo, false);
}

QDomElement qevClsVehicleFeature::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(u"id"_s, ValueText::fromLong(m_id)));
    element.appendChild(fuvModXml::newTextElement(u"feature"_s, m_feature));
    return element;
}

void qevClsVehicleFeature::ImportElement(const QDomElement& element)
{
    m_id = ValueText::toLong(fuvModXml::nodeText(element, u"id"_s));
    m_feature = fuvModXml::nodeText(element, u"feature"_s);
}

QString qevClsVehicleFeature::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsVehicleFeature"_s));
}

void qevClsVehicleFeature::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}

bool qevClsVehicleFeature::addToDB(qevClsErrorMsgs& errors)
{
    return featureTable().add(m_feature, m_id,
                              u"The Feature "_s + m_feature + u" already exists."_s, errors);
}
