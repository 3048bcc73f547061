#pragma once

#include <QString>
#include <QVariant>

// The values the accounting tables store as Null: an empty text and the id
// -1 that stands for none. Typed, so every engine binds them as the column's
// kind.
class NullableValue {
public:
    static QVariant text(const QString& value)
    {
        return value.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(value);
    }
    static QVariant id(qint32 value)
    {
        return value == -1 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(value);
    }
};
