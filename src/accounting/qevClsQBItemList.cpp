#include "accounting/qevClsQBItemList.h"

#include "accounting/TwoColumnGrid.h"
#include "accounting/qevClsQBItem.h"
#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/ComboSink.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qsizetype qevClsQBItemList::indexOf(qint32 type) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i)->itemType == type)
            return i;
    return -1;
}

void qevClsQBItemList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

qevClsQBItemList::Item qevClsQBItemList::Add(qint32 itemType, const QString& qbName)
{
    if (indexOf(itemType) >= 0)
        throw RaisedError(RaisedError::DuplicateKey,
                          u"This key is already associated with an element of this collection"_s);
    auto item = std::make_shared<qevClsQBItem>();
    item->itemType = itemType;
    item->qbName = qbName;
    m_items.append(item);
    return item;
}

qevClsQBItemList::Item qevClsQBItemList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return std::make_shared<qevClsQBItem>();
    return m_items.at(position - 1);
}

qevClsQBItemList::Item qevClsQBItemList::item(const QString& key) const
{
    const qsizetype index = indexOfKey(key);
    return index < 0 ? std::make_shared<qevClsQBItem>() : m_items.at(index);
}

qsizetype qevClsQBItemList::indexOfKey(const QString& key) const
{
    // Each is keyed by its item type written as decimal text: " 8" or "08"
    // is no key.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (QString::number(m_items.at(i)->itemType) == key)
            return i;
    return -1;
}

void qevClsQBItemList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsQBItemList::Remove(const QString& key)
{
    const qsizetype index = indexOfKey(key);
    if (index >= 0)
        m_items.removeAt(index);
}

void qevClsQBItemList::fillList(bool associatedOnly, const qevClsQBItemList* noList,
                                bool unassociatedOnly, qint32 id)
{
    Clear();
    QStringList terms;
    QVariantList values;
    if (unassociatedOnly)
        terms.append(u"qbname IS NULL"_s);
    if (id != -1) {
        terms.append(u"id = ?"_s);
        values.append(id);
    }
    const QString where = terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
    Recordset rows(Module1::getDatabase(),
                   u"SELECT id, qbname FROM tblQBItems"_s + where + u" ORDER BY id"_s, values,
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const qint32 type = rows.toInt(u"id"_s);
        if (noList && noList->indexOf(type) >= 0 && noList->item(QString::number(type))->itemType)
            continue;
        if (associatedOnly && rows.isNull(u"qbname"_s))
            continue;
        Add(type, rows.isNull(u"qbname"_s) ? QString() : rows.text(u"qbname"_s));
    }
}

void qevClsQBItemList::addToGrid(GridSink& theGrid) const
{
    TwoColumnGrid::setUp(theGrid, Count(), u"TrevalinDXM Item"_s, u"Quickbooks Item"_s);
    int row = 1;
    for (const Item& item : m_items) {
        theGrid.setText(row, 0, item->description());
        theGrid.setText(row, 1, item->qbName);
        ++row;
    }
}

void qevClsQBItemList::fillCombo(ComboSink& cbo) const
{
    cbo.clear();
    for (const Item& item : m_items)
        cbo.addItem(item->description());
}

void qevClsQBItemList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsQBItem item;
        item.ImportElement(child);
        Add(item.itemType, item.qbName);
    }
}

QDomElement qevClsQBItemList::ExportElements(const QString& ElementName,
                                             const QString& ChildName) const
{
    return XmlListForm::listElement(ElementName, ChildName, m_items);
}

QString qevClsQBItemList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements());
}

void qevClsQBItemList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}
