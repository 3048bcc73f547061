#include "common/qevClsArray.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "platform/GridSink.h"

#include <QDateTime>

namespace {

const QString& separator()
{
    static const QString text = TextForm::separator(128);
    return text;
}

bool isNoValue(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// No value at all (an empty position) stands for the empty value of the other
// side's kind: 0 beside a number, the zero day beside a date, otherwise the
// empty text. Two empty values are equal.
QVariant emptyBeside(const QVariant& other)
{
    switch (other.typeId()) {
    case QMetaType::QDate:
        return ValueText::zeroDate();
    case QMetaType::QDateTime:
        return QDateTime(ValueText::zeroDate(), QTime(0, 0));
    case QMetaType::QString:
        return QString();
    default:
        return 0;
    }
}

QPartialOrdering compareValues(const QVariant& a, const QVariant& b)
{
    const bool aEmpty = isNoValue(a);
    const bool bEmpty = isNoValue(b);
    if (aEmpty && bEmpty)
        return QPartialOrdering::Equivalent;
    if (aEmpty)
        return QVariant::compare(emptyBeside(b), b);
    if (bEmpty)
        return QVariant::compare(a, emptyBeside(a));
    return QVariant::compare(a, b);
}

} // namespace

bool qevClsArray::isEqual(const QVariant& a, const QVariant& b)
{
    return compareValues(a, b) == QPartialOrdering::Equivalent;
}

bool qevClsArray::isGreater(const QVariant& a, const QVariant& b)
{
    return compareValues(a, b) == QPartialOrdering::Greater;
}

bool qevClsArray::arrayContains(const QVariant& value) const
{
    const QString text = ValueText::fromVariant(value);
    for (const QVariant& item : m_items) {
        if (ValueText::fromVariant(item).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void qevClsArray::RemoveItem(const QVariant& value)
{
    m_items.removeIf([&](const QVariant& item) { return isEqual(item, value); });
}

void qevClsArray::removeItemAtIndex(int position)
{
    if (position >= 0 && position < m_items.size())
        m_items.removeAt(position);
}

int qevClsArray::itemIndex(const QVariant& value) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (isEqual(m_items.at(i), value))
            return i;
    }
    return -1;
}

void qevClsArray::addItemUnique(const QVariant& value)
{
    if (!arrayContains(value))
        AddItem(value);
}

void qevClsArray::AddItem(const QVariant& value)
{
    storeAt(int(m_items.size()), value);
}

void qevClsArray::addItemAtIndex(const QVariant& value, int position)
{
    if (position < 0)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    storeAt(position, value);
}

QVariant qevClsArray::getItemAtIndex(int position) const
{
    if (position == -1)
        return QVariant(QVariantList(m_items.cbegin(), m_items.cend()));
    return itemAt(position);
}

QString qevClsArray::ToString() const
{
    QStringList texts;
    texts.reserve(m_items.size());
    for (const QVariant& item : m_items)
        texts.append(TextForm::markBlanks(ValueText::fromVariant(item)));
    return TextForm::join(texts, separator());
}

void qevClsArray::addToGrid(GridSink& grid) const
{
    if (grid.columnCount() < 1)
        grid.setColumnCount(1);
    grid.setColumnWidth(0, 6000);
    grid.setRowCount(int(m_items.size()));
    for (int p = 0; p < m_items.size(); ++p) {
        grid.setCurrentCell(p, 0);
        grid.setText(p, 0, ValueText::fromVariant(m_items.at(p)));
    }
}

void qevClsArray::FromString(const QString& text)
{
    if (text.isEmpty())
        return;
    Clear();
    const QStringList parts = TextForm::split(text, separator());
    for (const QString& part : parts)
        AddItem(TextForm::unmarkBlanks(part));
}

void qevClsArray::Sort()
{
    QList<QVariant> working = m_items;
    Clear();
    while (!working.isEmpty()) {
        int best = 0;
        for (int p = 1; p < working.size(); ++p) {
            if (isGreater(working.at(p), working.at(best)))
                best = p;
        }
        m_items.append(working.takeAt(best));
    }
}

int qevClsArray::biggestItemIndex() const
{
    if (m_items.isEmpty())
        return -1;
    int best = 0;
    for (int p = 0; p < m_items.size(); ++p) {
        if (isGreater(m_items.at(p), m_items.at(best)))
            best = p;
    }
    return best;
}

void qevClsArray::addArray(const qevClsArray& other)
{
    const QList<QVariant> items = other.m_items; // the other list may be this one
    for (const QVariant& item : items)
        addItemUnique(item);
}

QVariant qevClsArray::itemAt(int position) const
{
    if (position < 0 || position >= m_items.size())
        return m_defaultValue;
    return m_items.at(position);
}

void qevClsArray::storeAt(int position, const QVariant& value)
{
    if (position >= kMaxItems)
        return;
    if (position >= m_items.size())
        m_items.resize(position + 1);
    m_items[position] = value;
}
