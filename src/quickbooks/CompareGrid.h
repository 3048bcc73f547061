#pragma once

#include <QString>
#include <QStringList>

class GridSink;
class ProgressSink;

// The grid layouts the comparison entries and lists share: the difference
// grid of one pair (a heading row and one row per differing field) and the
// three rows a pair takes in a list's grid.
class CompareGrid {
public:
    struct Difference {
        bool equal;
        QString label;
        QString first;
        QString second;
    };

    // The package's rows of a list grid are drawn in dark green.
    static constexpr int packageRowColour = 0x008000;

    // Clears the grid and writes "Field", the two headings and one row per
    // pair of values that differs, in the given order.
    static void differences(GridSink& grid, const QString& firstHeading,
                            const QString& secondHeading, const QList<Difference>& fields);
    // Empties the grid and lays out 3 rows per pair under the headings, the
    // package's rows (2, 5, 8 ...) coloured, every column the given width.
    static void preparePairs(GridSink& grid, const QStringList& headings, int pairs, int width);
    // Writes a record's cells into one row.
    static void writeRow(GridSink& grid, int row, const QStringList& cells);
    // The pair (from 1) a row of a list grid shows, 0 for the headings and
    // the empty rows between pairs.
    static int pairOfRow(int row);

private:
    // Colours one package row of a list grid, cell by cell.
    static void formatGridColumns(int row, GridSink& grid);
};
