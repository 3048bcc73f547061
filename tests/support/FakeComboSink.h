#pragma once

#include "platform/ComboSink.h"

#include <QList>

// An in-memory combo or list box for tests of fillCombo and fillList.
class FakeComboSink final : public ComboSink {
public:
    void clear() override
    {
        m_items.clear();
        m_current = -1;
    }
    int count() const override { return int(m_items.size()); }
    void addItem(const QString& text, const QVariant& data) override
    {
        m_items.append({text, data});
    }
    QString itemText(int index) const override { return m_items.value(index).first; }
    QVariant itemData(int index) const override { return m_items.value(index).second; }
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override { m_current = index; }

    QStringList texts() const
    {
        QStringList result;
        for (const auto& item : m_items)
            result.append(item.first);
        return result;
    }

private:
    QList<QPair<QString, QVariant>> m_items;
    int m_current = -1;
};
