#pragma once

#include "platform/ComboSink.h"

class QComboBox;

// Lets record lists fill a QComboBox through the ComboSink port.
class ComboBoxSink final : public ComboSink {
public:
    explicit ComboBoxSink(QComboBox* combo) : m_combo(combo) {}

    void clear() override;
    int count() const override;
    void addItem(const QString& text, const QVariant& data) override;
    QString itemText(int index) const override;
    QVariant itemData(int index) const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;

private:
    QComboBox* m_combo;
};
