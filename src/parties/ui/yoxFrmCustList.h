#pragma once

#include "common/cColFlexGridSortColumn.h"

#include <QDialog>
#include <array>
#include <memory>

class GridCopyAnchor;
class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QTableWidget;
class qevClsPersonList;
class TableWidgetSortableGrid;

// The customers a browse search found, one row each, with columns the user
// shows or hides, sorting by a heading, details of a row, copying and print.
class yoxFrmCustList : public QDialog {
    Q_OBJECT
public:
    static constexpr int columnCount = 14;

    explicit yoxFrmCustList(QWidget* parent = nullptr);
    ~yoxFrmCustList() override;

    void setPersonList(const qevClsPersonList& persons);
    void hideCol(int column);
    void showCol(int column);
    // Fits the widths of the columns from first to last (-1: the grid's first
    // and last) to their widest text plus a "W"; hidden columns get 0. With
    // checkFonts each cell is measured in its own font.
    void AutosizeCols(QTableWidget* grid, int firstColumn = -1, int lastColumn = -1,
                      bool checkFonts = false);
    // Presses and double-clicks the column's heading.
    void sortBy(int column);
    // Prints the grid as shown under the title with today's date.
    void printList(QPagedPaintDevice& device);

    QTableWidget* grid() const { return m_mfgCustList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDetails(int row);
    // The Spanish captions; the grid headings follow the language as it is filled.
    void SetSpanish();
    static QString title();

    std::array<bool, columnCount> m_visible{};
    void declareSortColumns();
    // A press on the grid or its heading row, in the grid's pixels.
    void notePress(int column, QPoint gridPos);

    std::unique_ptr<TableWidgetSortableGrid> m_sortGrid;
    cColFlexGridSortColumn m_sortColumns;
    GridCopyAnchor* m_copyAnchor = nullptr;
    QLabel* m_lblCount = nullptr;
    QTableWidget* m_mfgCustList = nullptr;
};
