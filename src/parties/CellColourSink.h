#pragma once

// What a grid offers beyond GridSink for marking rows: the text colour of one
// cell. The party lists paint the rows of records that failed validation red
// through it when the grid they fill provides it.
class CellColourSink {
public:
    virtual ~CellColourSink() = default;
    // rgb as 0xBBGGRR, the way the grids have always been given colours (255 is red).
    virtual void setCellTextColour(int row, int column, int rgb) = 0;
};
