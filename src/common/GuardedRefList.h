#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

// A list of references that neither owns nor keeps alive what it refers to.
// A reference to a QObject is watched: once the object is gone its entry is
// dropped before the list is next read, so nothing is ever called on it.
// Removing an entry moves the last one into its place.
template <typename T>
class GuardedRefList {
public:
    int count() const
    {
        purge();
        return int(m_entries.size());
    }

    // Adds the reference unless the list holds it already.
    void add(T* ref)
    {
        if (!ref || contains(ref))
            return;
        m_entries.append(
            Entry{ref, dynamic_cast<QObject*>(ref), dynamic_cast<QObject*>(ref) != nullptr});
    }

    void remove(T* ref)
    {
        const int at = indexOf(ref);
        if (at == -1)
            return;
        takeAt(at - 1);
    }

    // Calls the function on every entry held when the call starts, in order;
    // an entry whose object went away meanwhile is passed over.
    template <typename F>
    void forEach(F&& call) const
    {
        purge();
        const QVector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot)
            if (!entry.guarded || !entry.guard.isNull())
                call(*entry.ref);
    }

private:
    // The 1-based position of the reference; -1 when it is not held or the
    // list is empty.
    int indexOf(const T* ref) const
    {
        purge();
        for (int i = 0; i < m_entries.size(); ++i)
            if (m_entries.at(i).ref == ref)
                return i + 1;
        return -1;
    }
    bool contains(const T* ref) const { return indexOf(ref) != -1; }

    struct Entry {
        T* ref = nullptr;
        QPointer<QObject> guard;
        bool guarded = false;
    };

    void takeAt(int at) const
    {
        m_entries[at] = m_entries.last();
        m_entries.removeLast();
    }

    void purge() const
    {
        for (int i = 0; i < m_entries.size();) {
            if (m_entries.at(i).guarded && m_entries.at(i).guard.isNull())
                takeAt(i);
            else
                ++i;
        }
    }

    mutable QVector<Entry> m_entries;
};
