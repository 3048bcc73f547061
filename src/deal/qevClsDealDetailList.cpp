#include "deal/qevClsDealDetailList.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "platform/ProgressSink.h"

#include <QDomElement>

namespace qevClsDealDetailListSort {

[[noreturn]] void outOfRange()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

} // namespace qevClsDealDetailListSort

void qevClsDealDetailList::siftDown(QList<qint32>& index, qint32 a, qint32 m,
                                    const std::function<qint32(qint32, qint32)>& compare,
                                    ProgressSink* progress)
{
    while (a < m / 2) {
        qint32 c = 2 * a + 1;
        if (2 * a + 2 < m) {
            if (compare(index.at(c), index.at(2 * a + 2)) < 0)
                c = 2 * a + 2;
            if (progress)
                progress->setValue(progress->value() + 1);
        }
        if (compare(index.at(a), index.at(c)) >= 0)
            return;
        swapItems(index, a, c);
        a = c;
    }
}

void qevClsDealDetailList::swapItems(QList<qint32>& index, qint32 a, qint32 b)
{
    if (a < 0 || b < 0 || a >= index.size() || b >= index.size())
        qevClsDealDetailListSort::outOfRange();
    const qint32 kept = index.at(a);
    index[a] = index.at(b);
    index[b] = kept;
}

QList<qint32> qevClsDealDetailList::sortedOrder(
    qint32 count, const std::function<qint32(qint32, qint32)>& compare, ProgressSink* progress)
{
    if (progress) {
        progress->setMaximum(count * count);
        progress->setVisible(true);
        progress->setValue(0);
    }
    QList<qint32> index = heapOrder(count, compare, progress);
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
    return index;
}

QList<qint32> qevClsDealDetailList::heapOrder(qint32 count,
                                              const std::function<qint32(qint32, qint32)>& compare,
                                              ProgressSink* progress)
{
    return heapOrder(count, [&compare, progress](QList<qint32>& index, qint32 a, qint32 m) {
        siftDown(index, a, m, compare, progress);
    });
}

QList<qint32> qevClsDealDetailList::heapOrder(qint32 count, const SiftStep& siftDown)
{
    QList<qint32> index;
    for (qint32 k = 0; k < count; ++k)
        index.append(k);
    for (qint32 i = count / 2 - 1; i >= 0; --i)
        siftDown(index, i, count);
    for (qint32 m = count - 1; m >= 1; --m) {
        swapItems(index, 0, m);
        siftDown(index, 0, m);
    }
    return index;
}

qevClsDealDetailList::Line qevClsDealDetailList::Add(const QDateTime& date, double amount,
                                                     const QString& description,
                                                     std::shared_ptr<qevClsDealDetailType> type)
{
    auto line = std::make_shared<qevClsDealDetail>();
    line->setTDate(date);
    line->setAmount(amount);
    line->setDescription(description);
    line->setType(std::move(type));
    m_lines.append(line);
    return line;
}

qevClsDealDetailList::Line qevClsDealDetailList::AddItem(qevClsDealDetail& line)
{
    return Add(line.tDate(), line.amount(), line.description(), line.sharedType());
}

double qevClsDealDetailList::Balance(qint16 position) const
{
    if (position > Count())
        qevClsDealDetailListSort::outOfRange();
    double total = 0;
    for (qint32 k = 0; k < position; ++k)
        total += m_lines.at(k)->amount();
    return total;
}

qevClsDealDetail& qevClsDealDetailList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        qevClsDealDetailListSort::outOfRange();
    return *m_lines.at(position - 1);
}

void qevClsDealDetailList::Remove(qint32 position)
{
    item(position);
    m_lines.removeAt(position - 1);
}

void qevClsDealDetailList::Sort(ProgressSink* progress)
{
    const qint32 n = Count();
    if (n == 0)
        return;
    if (progress) {
        progress->setMaximum(n);
        progress->setVisible(true);
        progress->setValue(0);
    }
    // The lines are sorted from a copy of their own, so the refilled list
    // holds new line objects that share only their kinds with the former ones.
    qevClsDealDetailList copy;
    for (qint32 position = 1; position <= n; ++position) {
        copy.AddItem(item(position));
        if (progress)
            progress->setValue(position);
    }
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(n * n);
    }
    const QList<qint32> order = heapOrder(
        n, [&copy](qint32 a, qint32 b) { return copy.item(a + 1).compare(copy.item(b + 1)); },
        progress);
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(n);
    }
    Clear();
    for (qint32 k = 0; k < n; ++k) {
        AddItem(copy.item(order.at(k) + 1));
        if (progress)
            progress->setValue(k);
    }
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
}

QDomElement qevClsDealDetailList::ExportElements(const QString& name,
                                                 const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    for (const Line& line : m_lines)
        element.appendChild(line->ExportElement(childName));
    return element;
}

void qevClsDealDetailList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsDealDetail line;
        line.ImportElement(child);
        AddItem(line);
    }
}

QString qevClsDealDetailList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsDealDetailList"), QStringLiteral("qevClsDealDetail")));
}

void qevClsDealDetailList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
