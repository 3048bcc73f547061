#pragma once

#include <QDateTime>
#include <QString>

class GridSink;

// The grid of a list of comments or alerts: a hidden id column, the date and
// the text under the list's own heading, one row per note.
class NoteGrid {
public:
    // Clears the grid and lays it out for the given number of notes.
    NoteGrid(GridSink& grid, const QString& textHeading, qint32 notes);
    // Writes note n (from 1) into row n; the date shows its time of day
    // when it has one.
    void setRow(qint32 row, qint32 id, const QDateTime& date, const QString& text);

private:
    GridSink& m_grid;
};
