#pragma once

#include "common/RecordList.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class qevClsComment;

// The comments of one stock number, newest first.
class qevClsCommentList : public RecordList<qevClsComment> {
public:
    qint32 stocknum = -1;

    // Appends a copy of the note (the list never holds the caller's object).
    Item addComment(const qevClsComment& note);
    // A new comment made of the text, id and date, appended and returned.
    Item Add(const QString& text, qint32 id, const QDateTime& date);
    // The note at a position from 1; a position outside the list raises
    // "Subscript out of range", for item and Remove alike.
    Item item(qint32 position) const;
    void Remove(qint32 position);
    void Clear() { m_items.clear(); }

    // Reloads the comments of stocknum.
    void fillList();
    // Headings "ID" (hidden), "Date" and "Comment"; row n is note n.
    void addToGrid(GridSink& grid) const;
    // The notes' text forms joined by character 129; empty for no notes.
    QString ToString() const;
    // Replaces the notes by those of the text form.
    void FromString(const QString& text);
};
