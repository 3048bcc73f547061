#pragma once

#include "platform/ComboSink.h"

class QListWidget;

// Lets record lists fill a QListWidget (fillList) through the ComboSink port.
class ListWidgetSink final : public ComboSink {
public:
    explicit ListWidgetSink(QListWidget* list) : m_list(list) {}

    void clear() override;
    int count() const override;
    void addItem(const QString& text, const QVariant& data) override;
    QString itemText(int index) const override;
    QVariant itemData(int index) const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;

private:
    QListWidget* m_list;
};
