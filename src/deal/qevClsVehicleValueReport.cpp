#include "deal/qevClsVehicleValueReport.h"

#include "common/fuvModXml.h"
#include "deal/qevClsVehicleValueMemberList.h"

#include <QDomElement>

qevClsVehicleValueMemberList& qevClsVehicleValueReport::list()
{
    if (!m_list)
        m_list = std::make_shared<qevClsVehicleValueMemberList>();
    return *m_list;
}

void qevClsVehicleValueReport::fill()
{
    list().fill(Vin, detailed, inINV);
}

QDomElement qevClsVehicleValueReport::ExportElement(const QString& name)
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(list().ExportElements(QStringLiteral("qevClsVehicleValueMemberList"),
                                              QStringLiteral("qevClsVehicleValueMember")));
    return element;
}

void qevClsVehicleValueReport::ImportElement(const QDomElement& element)
{
    list().ImportElements(
        element.firstChildElement(QStringLiteral("qevClsVehicleValueMemberList")));
}

QString qevClsVehicleValueReport::ToString()
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsVehicleValueReport")));
}

void qevClsVehicleValueReport::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
