#pragma once

#include <QString>
#include <QVariant>

// What record lists need of a combo or list box when they fill one
// (fillCombo, fillList): item texts with a value kept per item.
// The window layer adapts it to QComboBox or QListWidget; tests use a fake.
class ComboSink {
public:
    virtual ~ComboSink() = default;

    virtual void clear() = 0;
    virtual int count() const = 0;
    virtual void addItem(const QString& text, const QVariant& data = {}) = 0;
    virtual QString itemText(int index) const = 0;
    virtual QVariant itemData(int index) const = 0;
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
};
