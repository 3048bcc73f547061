#pragma once

#include "common/RaisedError.h"

#include <QList>
#include <QString>
#include <memory>

// What every comparison list shares: its entries at positions from 1, and
// the request it answers (a name range and the number of entries asked for,
// which no operation of the list itself reads).
template <typename Entry>
class CompareListBase {
public:
    using Ptr = std::shared_ptr<Entry>;

    qint32 maxCount() const { return m_maxCount; }
    void setMaxCount(qint32 count) { m_maxCount = count; }
    const QString& nameStarts() const { return m_nameStarts; }
    void setNameStarts(const QString& text) { m_nameStarts = text; }
    const QString& nameEnds() const { return m_nameEnds; }
    void setNameEnds(const QString& text) { m_nameEnds = text; }

    qint32 Count() const { return qint32(m_entries.size()); }
    // Raises RaisedError outside 1 .. Count.
    const Ptr& item(qint32 position) const
    {
        check(position);
        return m_entries.at(position - 1);
    }
    void Remove(qint32 position)
    {
        check(position);
        m_entries.removeAt(position - 1);
    }
    // Removes the last entries until at most keep remain.
    void Clear(qint32 keep = 0)
    {
        while (Count() > keep && Count() > 0)
            m_entries.removeLast();
        if (keep < 0)
            check(0);
    }
    const QList<Ptr>& NewEnum() const { return m_entries; }

protected:
    static void check(qint32 position, qint32 count)
    {
        if (position < 1 || position > count)
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("Subscript out of range"));
    }
    void check(qint32 position) const { check(position, Count()); }

    QList<Ptr> m_entries;

private:
    qint32 m_maxCount = 0;
    QString m_nameStarts;
    QString m_nameEnds;
};
