#pragma once

#include <QColor>
#include <QList>

class QPainter;
class QRectF;
class QTableWidget;

// A report grid as a picture in twips: the headings as fixed row and column
// in the fill given, every cell framed like the grid's lines. Coordinates
// run from the grid's top-left cell; the fixed row and column come first.
class fuvClsGridImage {
public:
    fuvClsGridImage(const QTableWidget& grid, const QColor& fixedFill);

    double fixedWidth() const { return m_fixedWidth; }
    double fixedHeight() const { return m_fixedHeight; }
    const QList<double>& colWidths() const { return m_colWidths; }
    const QList<double>& rowHeights() const { return m_rowHeights; }
    // Draws the cells that meet the part of the picture.
    void paint(QPainter& painter, const QRectF& part) const;

private:
    const QTableWidget& m_grid;
    QColor m_fixedFill;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    double m_fixedWidth = 0;
    double m_fixedHeight = 0;
    QList<int> m_cols;
    QList<int> m_headingRows;
    QList<int> m_rows;
    QList<double> m_colWidths;
    QList<double> m_rowHeights;
};
