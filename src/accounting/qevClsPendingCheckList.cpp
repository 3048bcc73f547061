#include "accounting/qevClsPendingCheckList.h"

#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QStringList>
#include <algorithm>

qevClsPendingCheckList::qevClsPendingCheckList() = default;
qevClsPendingCheckList::~qevClsPendingCheckList() = default;

std::shared_ptr<qevClsPendingCheck>
qevClsPendingCheckList::Add(qint32 id, std::shared_ptr<qevClsTransaction> check)
{
    // Each id is one key of the list.
    if (itemByKey(id))
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"));
    auto added = std::make_shared<qevClsPendingCheck>();
    added->setId(id);
    if (check)
        added->checkPtr = std::move(check);
    m_items.append(added);
    return added;
}

void qevClsPendingCheckList::AddItem(const qevClsPendingCheck& pending)
{
    Add(pending.id(), pending.checkPtr);
}

std::shared_ptr<qevClsPendingCheck> qevClsPendingCheckList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

std::shared_ptr<qevClsPendingCheck> qevClsPendingCheckList::itemByKey(qint32 id) const
{
    for (const auto& pending : m_items) {
        if (pending->id() == id)
            return pending;
    }
    return {};
}

std::shared_ptr<qevClsPendingCheck> qevClsPendingCheckList::item(const QString& key) const
{
    for (const auto& pending : m_items) {
        if (QString::number(pending->id()) == key)
            return pending;
    }
    return {};
}

void qevClsPendingCheckList::Remove(const QString& key)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&key](const auto& pending) {
        return QString::number(pending->id()) == key;
    });
    if (found != m_items.end())
        m_items.erase(found);
}

void qevClsPendingCheckList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsPendingCheckList::removeKey(qint32 id)
{
    Remove(QString::number(id));
}

void qevClsPendingCheckList::fillList()
{
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT id, \"check\" FROM tblPendingchecks ORDER BY id"), {},
                   Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsPendingCheck pending;
        pending.setId(rows.toInt(QStringLiteral("id")));
        pending.check().FromString(rows.text(QStringLiteral("check")));
        AddItem(pending);
    }
}

QDomElement qevClsPendingCheckList::ExportElements(const QString& elementName,
                                                   const QString& itemName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const auto& pending : m_items)
        element.appendChild(pending->ExportElement(itemName));
    return element;
}

void qevClsPendingCheckList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsPendingCheck pending;
        pending.ImportElement(child);
        AddItem(pending);
    }
}

QString qevClsPendingCheckList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsPendingCheckList"),
                                               QStringLiteral("qevClsPendingCheck")));
}

void qevClsPendingCheckList::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

void qevClsPendingCheckList::addToGrid(GridSink& grid) const
{
    QList<std::pair<const qevClsTransaction*, qint32>> rows;
    for (const auto& pending : m_items)
        rows.append({&pending->check(), pending->id()});
    qevClsTransactionList::showInGrid(grid, rows);
    // Shares of the width left beside the vertical scroll bar: date, number,
    // name, memo, amount.
    const double usable = grid.widthTwips() - grid.scrollBarTwips();
    const double shares[] = {0.12, 0.10, 0.40, 0.30, 0.10};
    for (int column = 0; column < 5; ++column)
        grid.setColumnWidth(column, int(fuvModMath::roundTo(usable * shares[column], 0)));
}

qint32 qevClsPendingCheckList::calcCount()
{
    const QVariant counted =
        Module1::getDatabase()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPendingchecks"));
    return counted.isValid() && !counted.isNull() ? counted.toInt() : 0;
}
