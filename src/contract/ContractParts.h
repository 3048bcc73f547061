#pragma once

#include <QObject>
#include <QSharedPointer>

// Holding a part of the contract model: the owner keeps the caller's object
// itself, listens to its Change from then on and no longer to the one it held
// before. An owner never lacks a part, so no object stores a new empty one.
template <typename Part, typename Owner, typename Handler>
void holdPart(QSharedPointer<Part>& field, QSharedPointer<Part> part, Owner* owner, Handler handler)
{
    if (!part)
        part = QSharedPointer<Part>::create();
    if (field)
        QObject::disconnect(field.data(), &Part::Change, owner, nullptr);
    field = std::move(part);
    QObject::connect(field.data(), &Part::Change, owner, handler);
}
