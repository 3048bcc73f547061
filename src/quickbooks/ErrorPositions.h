#pragma once

#include <QList>

// The positions (from 1, ascending) of the update-list entries that failed
// their last check, kept in step while entries leave the list.
class ErrorPositions {
public:
    // The entry at position is about to leave the list: its own position
    // goes, every later one moves up one place.
    static void removeAfter(QList<qint32>& positions, qint32 position);
};
