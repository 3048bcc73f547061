#include "common/cColFlexGridSortColumn.h"

#include "common/RaisedError.h"
#include "platform/MessageBox.h"
#include "platform/SortableGrid.h"

namespace {

const QString className = QStringLiteral("cColFlexGridSortColumn");

// Raises the failure again with this class and the member named in its
// source and description.
[[noreturn]] void raiseFrom(const RaisedError& error, const QString& member)
{
    const QString where = className + QStringLiteral("::") + member + QStringLiteral("()");
    QString description = error.description();
    if (!description.endsWith(QLatin1Char('.')))
        description += QLatin1Char('.');
    throw RaisedError(error.number(), description + QStringLiteral("  In ") + where,
                      error.source() + QLatin1Char('>') + where);
}

bool isPosition(const QVariant& key)
{
    return key.typeId() != QMetaType::QString && key.canConvert<int>();
}

} // namespace

int cColFlexGridSortColumn::positionOf(const QVariant& key) const
{
    if (isPosition(key)) {
        const int position = key.toInt();
        return position >= 1 && position <= m_items.size() ? position - 1 : -1;
    }
    const QString text = key.toString();
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).key.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void cColFlexGridSortColumn::Add(qint32 column, bool isSortable, qint32 defaultSortOrder,
                                 std::optional<qint32> alternateSortOrder,
                                 std::optional<qint32> hiddenSortColumn, const QVariant& before,
                                 const QVariant& after)
{
    try {
        const QString key = QString::number(column);
        if (positionOf(key) >= 0)
            throw RaisedError(RaisedError::DuplicateKey,
                              QStringLiteral("This key is already associated with an element of "
                                             "this collection"));
        auto entry = std::make_shared<cFlexGridSortColumn>();
        entry->setSortColumn(column);
        entry->setIsSortable(isSortable);
        entry->setDefaultSortOrder(defaultSortOrder);
        entry->setAlternateSortOrder(alternateSortOrder.value_or(defaultSortOrder));
        entry->setHiddenSortColumn(hiddenSortColumn);
        int at = int(m_items.size());
        if (before.isValid() || after.isValid()) {
            const int anchor = positionOf(before.isValid() ? before : after);
            if (anchor < 0)
                throw RaisedError(RaisedError::InvalidArgument,
                                  QStringLiteral("Invalid procedure call or argument"));
            at = before.isValid() ? anchor : anchor + 1;
        }
        m_items.insert(at, Entry{key, entry});
    } catch (const RaisedError& error) {
        raiseFrom(error, QStringLiteral("Add"));
    }
}

cFlexGridSortColumn& cColFlexGridSortColumn::item(const QVariant& key) const
{
    const int at = positionOf(key);
    // The collection's own errors: 9 for a position outside it, 5 for a key
    // it does not hold.
    if (at < 0 && isPosition(key))
        raiseFrom(
            RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range")),
            QStringLiteral("Item"));
    if (at < 0)
        raiseFrom(RaisedError(RaisedError::InvalidArgument,
                              QStringLiteral("Invalid procedure call or argument")),
                  QStringLiteral("Item"));
    return *m_items.at(at).column;
}

bool cColFlexGridSortColumn::HasItem(const QVariant& key) const
{
    return positionOf(key) >= 0;
}

void cColFlexGridSortColumn::Remove(const QVariant& key)
{
    const int at = positionOf(key);
    if (at >= 0)
        m_items.removeAt(at);
}

void cColFlexGridSortColumn::MouseDown(float x, float y)
{
    if (!m_grid)
        return;
    m_mouseOnHeaderRow = y <= float(m_grid->headingRowHeight());
    m_mouseOnFirstColumn = x < float(m_grid->firstColumnWidth());
}

void cColFlexGridSortColumn::Sort()
{
    if (!m_grid || !m_mouseOnHeaderRow || m_mouseOnFirstColumn)
        return;
    const int clicked = m_grid->currentColumn();
    if (!HasItem(clicked))
        return;
    cFlexGridSortColumn& entry = item(clicked);
    if (!entry.IsSortable()) {
        MessageBox::show(QStringLiteral("Column is not sortable"), MessageBox::programTitle(),
                         MessageBox::Buttons::Ok, MessageBox::Icon::Information);
        return;
    }
    m_grid->setCurrentColumn(entry.SortColumn());
    m_grid->sortByCurrentColumn(entry.SortOrder());
    m_grid->setCurrentColumn(clicked);
}
