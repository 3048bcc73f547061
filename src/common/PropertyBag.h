#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The design-time properties a window keeps for one of its controls, by
// name and in the order written. A value equal to its default is not kept,
// so reading it back gives the default.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const
    {
        for (const auto& entry : m_entries)
            if (entry.first == name)
                return entry.second;
        return defaultValue;
    }

    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).first == name) {
                m_entries.removeAt(i);
                break;
            }
        }
        if (value != defaultValue)
            m_entries.append({name, value});
    }

    bool contains(const QString& name) const
    {
        for (const auto& entry : m_entries)
            if (entry.first == name)
                return true;
        return false;
    }
    QStringList names() const
    {
        QStringList result;
        for (const auto& entry : m_entries)
            result.append(entry.first);
        return result;
    }

private:
    QList<QPair<QString, QVariant>> m_entries;
};
