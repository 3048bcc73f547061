#include "accounting/qevclsAccountDetailList.h"

#include "accounting/qevClsAccountDetail.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDealDetailList.h"
#include "platform/GridSink.h"
#include "platform/ProgressSink.h"

#include <QDomElement>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

void qevclsAccountDetailList::Clear()
{
    m_items.clear();
}

void qevclsAccountDetailList::AddItem(const qevClsAccountDetail& line)
{
    m_items.append(std::make_shared<qevClsAccountDetail>(line));
}

qevclsAccountDetailList::Item qevclsAccountDetailList::Add()
{
    m_items.append(std::make_shared<qevClsAccountDetail>());
    return m_items.last();
}

qevclsAccountDetailList::Item qevclsAccountDetailList::Add(const QDateTime& tDate, const QString& Payee,
                                                           const QString& account,
                                                           const QString& Number, double Payment,
                                                           double Deposit, qint32 tType, qint32 id)
{
    const Item line = Add();
    line->tDate = tDate;
    line->Payee = Payee;
    line->account = account;
    line->Number = Number;
    line->Payment = Payment;
    line->Deposit = Deposit;
    line->tType = tType;
    line->id = id;
    return line;
}

namespace {

RaisedError missingRow()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevclsAccountDetailList"));
}

} // namespace

qevclsAccountDetailList::Item qevclsAccountDetailList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw missingRow();
    return m_items.at(position - 1);
}

void qevclsAccountDetailList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        throw missingRow();
    m_items.removeAt(position - 1);
}

namespace qevclsAccountDetailListGrid {

QString money(double amount)
{
    // Rounded for the text only, so that -0.001 shows 0.00, not -0.00.
    const double shown = fuvModMath::roundTo(amount, 2);
    return QString::number(shown == 0 ? 0.0 : shown, 'f', 2);
}

} // namespace qevclsAccountDetailListGrid

void qevclsAccountDetailList::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setColumnCount(7);
    // Shares of the grid's width, in percent (together 96, leaving room for
    // the scroll bar).
    static constexpr int shares[] = {12, 8, 25, 25, 8, 8, 10};
    const int width = grid.widthTwips();
    for (int column = 0; column < 7; ++column)
        grid.setColumnWidth(column,
                            int(fuvModMath::roundTo(double(width) * shares[column] / 100, 0)));
    grid.appendRow({u"Date"_s, u"Number"_s, u"Payee"_s, u"Account"_s, u"Payment"_s, u"Deposit"_s,
                    u"Balance"_s});
    grid.setGridLines(GridSink::GridLines::Inset);
    // The balance is carried unrounded; only its text is rounded.
    double balance = 0;
    for (const Item& line : m_items) {
        balance = balance - line->Payment + line->Deposit;
        grid.appendRow({line->tDate.date().toString(u"M/d/yyyy"_s), line->Number, line->Payee,
                        line->account, qevclsAccountDetailListGrid::money(line->Payment),
                        qevclsAccountDetailListGrid::money(line->Deposit),
                        qevclsAccountDetailListGrid::money(balance)},
                       line->id);
    }
    // Amounts line up on the right once every row is there.
    for (int column = 4; column < 7; ++column)
        grid.setColumnAlignment(column, GridSink::Alignment::Right);
}

double qevclsAccountDetailList::Balance(qint32 position) const
{
    double balance = 0;
    const qint32 last = std::min(position, Count());
    for (qint32 index = 0; index < last; ++index)
        balance = balance - m_items.at(index)->Payment + m_items.at(index)->Deposit;
    return balance;
}

void qevclsAccountDetailList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsAccountDetail line;
        line.ImportElement(child);
        AddItem(line);
    }
}

QDomElement qevclsAccountDetailList::ExportElements(const QString& elementName,
                                                    const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const Item& line : m_items)
        element.appendChild(line->ExportElement(childName));
    return element;
}

QString qevclsAccountDetailList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsAccountDetailList"_s, u"qevClsAccountDetail"_s));
}

void qevclsAccountDetailList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevclsAccountDetailList::siftDown(const QList<Item>& rows, QList<qint32>& index, qint32 p,
                                       qint32 m, ProgressSink* progress)
{
    while (p < m / 2) {
        qint32 child = 2 * p + 1;
        if (2 * p + 2 < m) {
            if (rows.at(index.at(child))->compareTo(*rows.at(index.at(2 * p + 2))) == -1)
                child = 2 * p + 2;
            if (progress)
                progress->setValue(progress->value() + 1);
        }
        if (rows.at(index.at(p))->compareTo(*rows.at(index.at(child))) != -1)
            return;
        qevClsDealDetailList::swapItems(index, p, child);
        p = child;
    }
}

QList<qint32> qevclsAccountDetailList::heapSorted(const QList<Item>& rows, ProgressSink* progress)
{
    const auto count = qint32(rows.size());
    QList<qint32> index;
    index.reserve(count);
    for (qint32 position = 0; position < count; ++position)
        index.append(position);
    for (qint32 p = count / 2 - 1; p >= 0; --p)
        siftDown(rows, index, p, count, progress);
    for (qint32 m = count - 1; m >= 1; --m) {
        qevClsDealDetailList::swapItems(index, 0, m);
        siftDown(rows, index, 0, m, progress);
    }
    return index;
}

void qevclsAccountDetailList::Sort(ProgressSink* progress)
{
    if (m_items.isEmpty())
        return;
    // The bar follows the three steps: the copy, the ordering (one step per
    // comparison of two children of the heap), the rebuilding.
    const int count = int(m_items.size());
    if (progress) {
        progress->setMaximum(count);
        progress->setVisible(true);
        progress->setValue(0);
    }
    qevclsAccountDetailList copy;
    for (int position = 1; position <= count; ++position) {
        if (progress)
            progress->setValue(position);
        copy.AddItem(*m_items.at(position - 1));
    }
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(count * count);
    }
    const QList<qint32> order = heapSorted(copy.m_items, progress);
    if (progress) {
        progress->setValue(0);
        progress->setMaximum(count);
    }
    Clear();
    for (int position = 0; position < count; ++position) {
        AddItem(*copy.m_items.at(order.at(position)));
        if (progress)
            progress->setValue(position);
    }
    if (progress) {
        progress->setValue(0);
        progress->setVisible(false);
    }
}
