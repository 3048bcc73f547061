#include "common/ui/modMainForm.h"

#include "common/GridSelectionText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QTableWidget>

namespace {

const char* const kBusyProperty = "disabled";
// The pointer a control showed of its own before the window became busy.
const char* const kOwnCursorProperty = "busyOwnCursor";

// Controls with a pointer of their own (text boxes, the preview's page area)
// show the hourglass too while their window is busy.
void coverOwnCursors(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window->window() || !control->testAttribute(Qt::WA_SetCursor) ||
            control->cursor().shape() == Qt::WaitCursor ||
            control->property(kOwnCursorProperty).isValid())
            continue;
        control->setProperty(kOwnCursorProperty, QVariant::fromValue(control->cursor()));
        control->setCursor(Qt::WaitCursor);
    }
}

void restoreOwnCursors(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant own = control->property(kOwnCursorProperty);
        if (!own.isValid())
            continue;
        // A pointer the window chose meanwhile stays.
        if (control->cursor().shape() == Qt::WaitCursor)
            control->setCursor(own.value<QCursor>());
        control->setProperty(kOwnCursorProperty, QVariant());
    }
}

class BusyCloseGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->property(kBusyProperty).toBool()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The table seen as a flex grid: headers are the fixed row and column.
class TableGrid final : public GridSelectionText::Grid {
public:
    explicit TableGrid(QTableWidget* table) : m_table(table) {}

    int fixedRows() const override { return m_table->horizontalHeader()->isVisible() ? 1 : 0; }
    int fixedCols() const override { return m_table->verticalHeader()->isVisible() ? 1 : 0; }
    int rowSel() const override { return qMax(m_table->currentRow(), 0) + fixedRows(); }
    int colSel() const override { return qMax(m_table->currentColumn(), 0) + fixedCols(); }
    void setRowSel(int row) override { moveCurrent(row - fixedRows(), m_table->currentColumn()); }
    void setColSel(int col) override { moveCurrent(m_table->currentRow(), col - fixedCols()); }
    QString textMatrix(int row, int col) const override
    {
        const int dataRow = row - fixedRows();
        const int dataCol = col - fixedCols();
        if (dataRow < 0 && dataCol < 0)
            return {};
        if (dataRow < 0) {
            const QTableWidgetItem* heading = m_table->horizontalHeaderItem(dataCol);
            return heading ? heading->text() : QString::number(dataCol + 1);
        }
        if (dataCol < 0) {
            const QTableWidgetItem* heading = m_table->verticalHeaderItem(dataRow);
            return heading ? heading->text() : QString::number(dataRow + 1);
        }
        const QTableWidgetItem* cell = m_table->item(dataRow, dataCol);
        return cell ? cell->text() : QString();
    }
    int colWidth(int col) const override
    {
        const int dataCol = col - fixedCols();
        if (dataCol < 0)
            return m_table->verticalHeader()->width();
        return m_table->isColumnHidden(dataCol) ? 0 : m_table->columnWidth(dataCol);
    }

private:
    void moveCurrent(int row, int col)
    {
        m_table->setCurrentCell(qMax(row, 0), qMax(col, 0), QItemSelectionModel::NoUpdate);
    }

    QTableWidget* m_table;
};

// The table seen as a flex grid whose fixed rows and columns are its first
// cells.
class CellsGrid final : public GridSelectionText::Grid {
public:
    CellsGrid(QTableWidget* table, int fixedRows, int fixedCols)
        : m_table(table), m_fixedRows(fixedRows), m_fixedCols(fixedCols)
    {}

    int fixedRows() const override { return m_fixedRows; }
    int fixedCols() const override { return m_fixedCols; }
    int rowSel() const override { return qMax(m_table->currentRow(), 0); }
    int colSel() const override { return qMax(m_table->currentColumn(), 0); }
    void setRowSel(int row) override
    {
        m_table->setCurrentCell(row, colSel(), QItemSelectionModel::NoUpdate);
    }
    void setColSel(int col) override
    {
        m_table->setCurrentCell(rowSel(), col, QItemSelectionModel::NoUpdate);
    }
    QString textMatrix(int row, int col) const override
    {
        const QTableWidgetItem* cell = m_table->item(row, col);
        return cell ? cell->text() : QString();
    }
    int colWidth(int col) const override
    {
        return m_table->isColumnHidden(col) ? 0 : m_table->columnWidth(col);
    }

private:
    QTableWidget* m_table;
    int m_fixedRows;
    int m_fixedCols;
};

void putOnClipboard(GridSelectionText::Grid& view, int& anchorRow, int& anchorCol)
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(GridSelectionText::copyText(view, anchorRow, anchorCol));
}

} // namespace

namespace modMainForm {

void beginBusy(QWidget* window)
{
    window->setProperty(kBusyProperty, true);
    window->setCursor(Qt::WaitCursor);
    coverOwnCursors(window);
    QCoreApplication::processEvents();
}

void endBusy(QWidget* window)
{
    window->setProperty(kBusyProperty, false);
    window->unsetCursor();
    restoreOwnCursors(window);
    QCoreApplication::processEvents();
}

bool isBusy(const QWidget* window)
{
    return window->property(kBusyProperty).toBool();
}

void installBusyCloseGuard(QWidget* window)
{
    window->installEventFilter(new BusyCloseGuard(window));
}

void selectAllGridCells(QTableWidget* grid)
{
    selectAllGridCells(grid, qMax(grid->currentRow(), 0), qMax(grid->currentColumn(), 0));
}

void selectAllGridCells(QTableWidget* grid, int row, int col)
{
    if (grid->rowCount() == 0 || grid->columnCount() == 0)
        return;
    row = qBound(0, row, grid->rowCount() - 1);
    col = qBound(0, col, grid->columnCount() - 1);
    const int lastRow = grid->rowCount() - 1;
    const int lastCol = grid->columnCount() - 1;
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(row, col, lastRow, lastCol), true);
    grid->setCurrentCell(lastRow, lastCol, QItemSelectionModel::NoUpdate);
}

void copyGridSelection(QTableWidget* grid, int& anchorRow, int& anchorCol)
{
    TableGrid view(grid);
    putOnClipboard(view, anchorRow, anchorCol);
}

void copyGridSelection(QTableWidget* grid, int& anchorRow, int& anchorCol, int fixedRows,
                       int fixedCols)
{
    CellsGrid view(grid, fixedRows, fixedCols);
    putOnClipboard(view, anchorRow, anchorCol);
}

} // namespace modMainForm
