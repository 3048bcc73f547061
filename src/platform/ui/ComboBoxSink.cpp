#include "platform/ui/ComboBoxSink.h"

#include <QComboBox>
#include <QSignalBlocker>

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
    // Filling a list chooses nothing: the callers choose an entry themselves.
    // A box emptied for the fill would otherwise take its first entry (and
    // tell its window so).
    if (m_combo->count() == 0 && m_combo->currentIndex() < 0) {
        const QSignalBlocker quiet(m_combo);
        m_combo->addItem(text, data);
        m_combo->setCurrentIndex(-1);
        return;
    }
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
