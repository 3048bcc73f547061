#include "platform/ui/ComboBoxSink.h"

#include <QComboBox>

void ComboBoxSink::clear()
{
    m_combo->clear();
}

int ComboBoxSink::count() const
{
    return m_combo->count();
}

void ComboBoxSink::addItem(const QString& text, const QVariant& data)
{
    m_combo->addItem(text, data);
}

QString ComboBoxSink::itemText(int index) const
{
    return m_combo->itemText(index);
}

QVariant ComboBoxSink::itemData(int index) const
{
    return m_combo->itemData(index);
}

int ComboBoxSink::currentIndex() const
{
    return m_combo->currentIndex();
}

void ComboBoxSink::setCurrentIndex(int index)
{
    m_combo->setCurrentIndex(index);
}
