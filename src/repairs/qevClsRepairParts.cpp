#include "repairs/qevClsRepairParts.h"

#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

#include <QDomElement>

namespace qevClsRepairPartsText {

RaisedError missingPart()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsRepairParts"));
}

} // namespace qevClsRepairPartsText

void qevClsRepairParts::addPart(const qevClsRepairPart& part)
{
    m_items.add(Item::create(part), QString());
}

qevClsRepairParts::Item qevClsRepairParts::Add(const QString& partNumber, const QString& partName,
                                               double price, qint32 quantity, const QString& key)
{
    auto part = Item::create();
    part->setPartNumber(partNumber);
    part->setPartName(partName);
    part->setPartprice(price);
    part->setQuantity(quantity);
    if (!m_items.add(part, key))
        return {};
    return part;
}

qevClsRepairParts::Item qevClsRepairParts::item(qint32 position) const
{
    const Item found = m_items.at(position);
    if (found.isNull())
        throw qevClsRepairPartsText::missingPart();
    return found;
}

qevClsRepairParts::Item qevClsRepairParts::item(const QString& key) const
{
    const Item found = m_items.byKey(key);
    if (found.isNull())
        throw qevClsRepairPartsText::missingPart();
    return found;
}

void qevClsRepairParts::Clear()
{
    m_items.clear();
}

void qevClsRepairParts::Remove(qint32 position)
{
    m_items.removeAt(position);
}

void qevClsRepairParts::Remove(const QString& key)
{
    m_items.removeKey(key);
}

void qevClsRepairParts::fromID(qint32 repairId)
{
    Clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT Part_ID, Part_Description, Part_number, Part_Price, "
                                  "Quanity FROM tblRepairParts WHERE Repair_ID = ? ORDER BY "
                                  "Part_ID"),
                   {repairId});
    for (; !rows.eof(); rows.moveNext()) {
        qevClsRepairPart part;
        part.setPartName(rows.text(QStringLiteral("Part_Description")));
        part.setPartNumber(rows.text(QStringLiteral("Part_number")));
        part.setPartprice(rows.toDouble(QStringLiteral("Part_Price")));
        part.setQuantity(rows.toInt(QStringLiteral("Quanity")));
        addPart(part);
    }
}

void qevClsRepairParts::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsRepairPart part;
        part.ImportElement(child);
        addPart(part);
    }
}

QDomElement qevClsRepairParts::ExportElements(const QString& elementName,
                                              const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_items.items());
}

QString qevClsRepairParts::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsRepairParts"), QStringLiteral("qevClsRepairPart")));
}

void qevClsRepairParts::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

double qevClsRepairParts::total() const
{
    double sum = 0;
    for (const Item& part : m_items.items())
        sum += part->total();
    return sum;
}
