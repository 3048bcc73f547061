#include "common/qevClsStringList.h"

#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsStringList::Item qevClsStringList::Add(const QString& text, qint32 id, const QString& key)
{
    if (m_items.containsKey(key))
        return {};
    Item item = Item::create();
    item->setValue(text);
    item->setId(id);
    m_items.add(item, key);
    return item;
}

void qevClsStringList::addValue(const qevClsString& value)
{
    Add(value.value(), value.id());
}

qevClsStringList::Item qevClsStringList::item(qint32 position) const
{
    const Item found = m_items.at(position);
    return found.isNull() ? Item::create() : found;
}

qevClsStringList::Item qevClsStringList::item(const QString& key) const
{
    const Item found = m_items.byKey(key);
    return found.isNull() ? Item::create() : found;
}

void qevClsStringList::Remove(qint32 position)
{
    m_items.removeAt(position);
}

void qevClsStringList::Remove(const QString& key)
{
    m_items.removeKey(key);
}

void qevClsStringList::Clear()
{
    m_items.clear();
}

void qevClsStringList::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsString value;
        value.ImportElement(child);
        addValue(value);
    }
}

QDomElement qevClsStringList::ExportElements(const QString& listName, const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items.items());
}

QString qevClsStringList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsStringList"), QStringLiteral("qevClsString")));
}

void qevClsStringList::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

void qevClsStringList::fromRepairID(qint32 repairId)
{
    Clear();
    Recordset services(
        Module1::getDatabase(),
        QStringLiteral("SELECT repairmade FROM tblrepairdescriptions WHERE repairid = ?"),
        {repairId});
    for (; !services.eof(); services.moveNext())
        Add(services.text(QStringLiteral("repairmade")), 1);
}
