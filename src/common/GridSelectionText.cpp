#include "common/GridSelectionText.h"

namespace {

void appendCell(QString& text, const GridSelectionText::Grid& grid, int row, int col, int lastCol)
{
    if (grid.colWidth(col) != 0)
        text += grid.textMatrix(row, col) + (col == lastCol ? QString() : QStringLiteral("\t"));
    if (col == lastCol)
        text += QStringLiteral("\r\n");
}

} // namespace

QString GridSelectionText::copyText(Grid& grid, int& anchorRow, int& anchorCol)
{
    if (grid.rowSel() < anchorRow) {
        const int oldRowSel = grid.rowSel();
        grid.setRowSel(anchorRow);
        anchorRow = oldRowSel;
    }
    if (grid.colSel() < anchorCol) {
        const int oldColSel = grid.colSel();
        grid.setColSel(anchorCol);
        anchorCol = oldColSel;
    }
    const int lastRow = grid.rowSel();
    const int lastCol = grid.colSel();
    QString text;
    for (int row = 0; row < grid.fixedRows(); ++row) {
        for (int col = anchorCol; col <= lastCol; ++col)
            appendCell(text, grid, row, col, lastCol);
    }
    if (anchorRow < grid.fixedRows())
        anchorRow = grid.fixedRows();
    if (anchorCol < grid.fixedCols())
        anchorCol = grid.fixedCols();
    for (int row = anchorRow; row <= lastRow; ++row) {
        for (int col = 0; col < grid.fixedCols(); ++col)
            appendCell(text, grid, row, col, lastCol);
        for (int col = anchorCol; col <= lastCol; ++col)
            appendCell(text, grid, row, col, lastCol);
    }
    return text;
}
