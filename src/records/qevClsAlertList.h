#pragma once

#include "common/RecordList.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class qevClsAlert;
class qevClsArray;

// The alerts of one stock number, newest first.
class qevClsAlertList : public RecordList<qevClsAlert> {
public:
    qint32 stocknum = -1;

    // Appends a copy of the note (the list never holds the caller's object).
    Item addAlert(const qevClsAlert& note);
    // A new alert made of the text, date and id, appended and returned.
    Item Add(const QString& text, const QDateTime& date, qint32 id);
    // The note at a position from 1; a position outside the list raises
    // "Subscript out of range", for item and Remove alike.
    Item item(qint32 position) const;
    void Remove(qint32 position);
    void Clear() { m_items.clear(); }

    // Reloads the alerts of stocknum.
    void fillList();
    // Headings "ID" (hidden), "Date" and "Alert"; row n is note n.
    void addToGrid(GridSink& grid) const;
    // The notes' text forms joined by character 129; empty for no notes.
    QString ToString() const;
    // Replaces the notes by those of the text form.
    void FromString(const QString& text);
    // Appends every alert to a warning list as its date, a blank and its
    // text.
    void AddToWarning(qevClsArray& warnings) const;
};
