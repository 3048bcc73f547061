#include "common/fuvClsDataPairList.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"

#include <QDomElement>

namespace {

// A list beyond the 16-bit positions of its interface is refused.
constexpr qsizetype kMaxPairs = 32767;

} // namespace

fuvClsDataPairList::fuvClsDataPairList(QObject* parent) : QObject(parent) {}

QSharedPointer<fuvClsDataPairList> fuvClsDataPairList::copy() const
{
    auto result = QSharedPointer<fuvClsDataPairList>::create();
    result->CopyFrom(*this);
    return result;
}

void fuvClsDataPairList::CopyFrom(const fuvClsDataPairList& other)
{
    const QList<Item> pairs = other.m_items; // the other list may be this one
    Clear();
    for (const Item& pair : pairs)
        Append(pair->copy());
    emit Change();
}

void fuvClsDataPairList::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        auto pair = Item::create();
        pair->ImportElement(child);
        Append(pair);
    }
}

QDomElement fuvClsDataPairList::ExportElements(const QString& listName,
                                               const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items);
}

QString fuvClsDataPairList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("fuvClsDataPairList"), QStringLiteral("fuvClsDataPair")));
}

void fuvClsDataPairList::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

QString fuvClsDataPairList::Values() const
{
    QString text;
    for (const Item& pair : m_items) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += ValueText::fromVariant(pair->value());
    }
    return text;
}

QString fuvClsDataPairList::Keys() const
{
    QString text;
    for (const Item& pair : m_items) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += ValueText::fromLong(pair->key());
    }
    return text;
}

fuvClsDataPairList::Item fuvClsDataPairList::DataPair(qint16 position) const
{
    if (position < 1 || position > m_items.size())
        return {};
    return m_items.at(position - 1);
}

void fuvClsDataPairList::Add(const QString& value, qint16 key)
{
    auto pair = Item::create();
    pair->setValue(value);
    pair->setKey(key);
    Append(pair);
}

void fuvClsDataPairList::Append(const Item& pair)
{
    if (pair.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
    if (m_items.size() >= kMaxPairs)
        throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
    m_items.append(pair);
    emit Change();
}

void fuvClsDataPairList::Remove(qint16 position)
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    m_items.removeAt(position - 1);
    emit Change();
}

qint16 fuvClsDataPairList::Find(const QVariant& value, qint16 key) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Item& pair = m_items.at(i);
        if (pair->key() == key && fuvClsDataPair::sameValue(pair->value(), value))
            return qint16(i + 1);
    }
    return -1;
}

qint16 fuvClsDataPairList::FindValue(const QVariant& value) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (fuvClsDataPair::sameValue(m_items.at(i)->value(), value))
            return qint16(i + 1);
    }
    return -1;
}

qint16 fuvClsDataPairList::FindKey(qint16 key) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->key() == key)
            return qint16(i + 1);
    }
    return -1;
}

void fuvClsDataPairList::Clear()
{
    m_items.clear();
    emit Change();
}
