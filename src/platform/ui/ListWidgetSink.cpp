#include "platform/ui/ListWidgetSink.h"

#include <QListWidget>

void ListWidgetSink::clear()
{
    m_list->clear();
}

int ListWidgetSink::count() const
{
    return m_list->count();
}

void ListWidgetSink::addItem(const QString& text, const QVariant& data)
{
    auto* item = new QListWidgetItem(text, m_list); // the list takes ownership
    item->setData(Qt::UserRole, data);
}

QString ListWidgetSink::itemText(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->text() : QString();
}

QVariant ListWidgetSink::itemData(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->data(Qt::UserRole) : QVariant();
}

int ListWidgetSink::currentIndex() const
{
    return m_list->currentRow();
}

void ListWidgetSink::setCurrentIndex(int index)
{
    m_list->setCurrentRow(index);
}
