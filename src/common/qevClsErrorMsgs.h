#pragma once

#include "common/qevClsErrorMsg.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomElement;

// The error list every business operation takes by reference: messages in the
// order they were added (1-based positions), optionally under a unique key
// compared without regard to case. Windows show Display in a box "Error.".
class qevClsErrorMsgs {
public:
    using Item = QSharedPointer<qevClsErrorMsg>;

    // Appends a message (under the key when it is not empty) and returns it.
    // Raises RaisedError DuplicateKey when the key is already in the list.
    Item Add(const QString& text, const QString& key = QString());
    // The stored message, or a new empty one (not added) when there is none.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_entries.size()); }
    // Raises RaisedError InvalidArgument for a missing position or key.
    void Remove(qint32 position);
    void Remove(const QString& key);
    // The messages joined with CR LF, cut to 800 characters with the lines
    // "..." and "Error message has been truncated." when longer.
    QString Display() const;
    QList<Item> NewEnum() const;
    // Replaces the list by the messages of the element's child elements.
    // Raises RaisedError ObjectNotSet for a null element (after emptying).
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);
    void Clear();

    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    struct Entry {
        Item message;
        QString key;
    };
    qsizetype indexOfKey(const QString& key) const;

    QList<Entry> m_entries;
};
