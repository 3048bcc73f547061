#include "accounting/ListKey.h"

#include <QString>

std::optional<qint32> ListKey::idOf(const QString& key)
{
    bool number = false;
    const qint32 id = key.toInt(&number);
    if (!number || QString::number(id) != key)
        return std::nullopt;
    return id;
}
