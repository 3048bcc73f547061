#pragma once

#include "service/qevClsArgument.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QDomElement;

// The ordered text arguments of a network message, positions from 1.
class qevClsArguments {
public:
    // The XML form counts its items with a 16-bit counter.
    static constexpr qint32 kMaxWritten = 32767;

    qevClsArguments() = default;
    qevClsArguments(const qevClsArguments& other) { copy(other); }
    qevClsArguments& operator=(const qevClsArguments& other);

    // A new argument, first in the list with onFront, else last.
    qevClsArgument& Add(const QString& arg, bool onFront = false);
    // Raises RaisedError SubscriptOutOfRange outside 1 to Count.
    qevClsArgument& item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Clear();
    // The argument texts in order.
    std::vector<QString> texts() const;
    // The items themselves, in order, for a caller to walk.
    QList<qevClsArgument*> NewEnum() const;

    // Clears the list, then reads the child "arg" of every child element,
    // whatever its name ("0" when the child is missing).
    void ImportElements(const QDomElement& element);
    // Raises RaisedError Overflow beyond kMaxWritten items.
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& tStr);
    // Replaces the items by copies of the other list's texts.
    void copy(const qevClsArguments& other);

private:
    std::size_t indexOf(qint32 position) const;

    std::vector<std::unique_ptr<qevClsArgument>> m_items;
};
