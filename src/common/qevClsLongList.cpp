#include "common/qevClsLongList.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDealDetailList.h"
#include "platform/ProgressSink.h"

#include <QDomElement>

qevClsLongList::Item qevClsLongList::Add(qint32 number, const QString& key)
{
    const QString itemKey = key.isEmpty() ? ValueText::fromLong(number) : key;
    if (m_items.containsKey(itemKey))
        return {};
    Item item = Item::create();
    item->setValue(number);
    m_items.add(item, itemKey);
    return item;
}

qevClsLongList::Item qevClsLongList::AddItem(const qevClsLong& number)
{
    return Add(number.value(), ValueText::fromLong(number.value()));
}

qevClsLongList::Item qevClsLongList::item(qint32 position) const
{
    const Item found = m_items.at(position);
    return found.isNull() ? Item::create() : found;
}

qevClsLongList::Item qevClsLongList::item(const QString& key) const
{
    const Item found = m_items.byKey(key);
    return found.isNull() ? Item::create() : found;
}

void qevClsLongList::Remove(qint32 position)
{
    m_items.removeAt(position);
}

void qevClsLongList::Remove(const QString& key)
{
    m_items.removeKey(key);
}

void qevClsLongList::Clear()
{
    m_items.clear();
}

void qevClsLongList::setAllTo(qint32 number)
{
    for (const Item& item : m_items.items())
        item->setValue(number);
}

void qevClsLongList::Sort(ProgressSink* progress, bool descending)
{
    const qint32 count = Count();
    if (count == 0)
        return;
    if (progress) {
        progress->setMaximum(count);
        progress->setVisible(true);
        progress->setValue(0);
    }
    qevClsLongList working;
    for (qint32 position = 1; position <= count; ++position) {
        working.Add(m_items.at(position)->value());
        if (progress)
            progress->setValue(position);
    }
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(count * count);
    }
    // A number held under several keys is copied once, so the heap covers
    // the working list rather than the original count.
    const qint32 distinct = working.Count();
    QList<qint32> index(distinct);
    for (qint32 i = 0; i < distinct; ++i)
        index[i] = i + 1;
    for (qint32 start = distinct / 2 - 1; start >= 0; --start)
        siftDown(working, index, start, distinct, progress, descending);
    for (qint32 end = distinct - 1; end >= 1; --end) {
        qevClsDealDetailList::swapItems(index, 0, end);
        siftDown(working, index, 0, end, progress, descending);
    }
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(count);
    }
    Clear();
    for (qint32 i = 0; i < index.size(); ++i) {
        Add(working.item(index.at(i))->value());
        if (progress)
            progress->setValue(i + 1);
    }
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
}

void qevClsLongList::siftDown(const qevClsLongList& working, QList<qint32>& index, qint32 a,
                              qint32 b, ProgressSink* progress, bool descending)
{
    const auto at = [&](qint32 i) {
        return working.item(index.at(i));
    };
    while (a < b / 2) {
        qint32 e = 2 * a + 1;
        const qint32 d = 2 * a + 2;
        if (d < b) {
            const qint16 order = at(e)->compare(*at(d));
            if ((!descending && order < 0) || (descending && order > 0))
                e = d;
            if (progress)
                progress->setValue(progress->value() + 1);
        }
        const qint16 order = at(a)->compare(*at(e));
        if ((!descending && order >= 0) || (descending && order < 0))
            return;
        qevClsDealDetailList::swapItems(index, a, e);
        a = e;
    }
}

void qevClsLongList::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsLong number;
        number.ImportElement(child);
        AddItem(number);
    }
}

QDomElement qevClsLongList::ExportElements(const QString& listName, const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items.items());
}

QString qevClsLongList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsLongList"), QStringLiteral("qevClsLongList")));
}

void qevClsLongList::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}
