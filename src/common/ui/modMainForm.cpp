#include "common/ui/modMainForm.h"

#include "common/GridSelectionText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QPointer>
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

// While the busy helpers let pending events run, the handler that called them
// is still under way: the window it works in, and the windows that window
// sits in, must not be closed or deleted under it. Closes are refused, as a
// busy window refuses them; deletions wait until the handler has returned to
// the event loop.
class HandlerShield final : public QObject {
public:
    explicit HandlerShield(QWidget* window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HandlerShield() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        // Posted again from the handler, so they run once it has returned.
        for (const QPointer<QObject>& deferred : std::as_const(m_deferredDeletes))
            if (deferred)
                deferred->deleteLater();
    }
    HandlerShield(const HandlerShield&) = delete;
    HandlerShield& operator=(const HandlerShield&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_window)
            return false;
        if (event->type() == QEvent::Close && holdsHandler(watched)) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::DeferredDelete &&
            (holdsHandler(watched) || belongsToWindow(watched))) {
            m_deferredDeletes.append(watched);
            return true;
        }
        return false;
    }

private:
    // The window itself or one it sits in.
    bool holdsHandler(const QObject* watched) const
    {
        for (const QWidget* widget = m_window; widget; widget = widget->parentWidget())
            if (widget == watched)
                return true;
        return false;
    }
    bool belongsToWindow(const QObject* watched) const
    {
        for (const QObject* object = watched; object; object = object->parent())
            if (object == m_window)
                return true;
        return false;
    }

    QPointer<QWidget> m_window;
    QList<QPointer<QObject>> m_deferredDeletes;
};

void runShielded(QWidget* window, QEventLoop::ProcessEventsFlags flags)
{
    const HandlerShield shield(window);
    QCoreApplication::processEvents(flags);
}

// Watches the window from the application, ahead of the window's own
// filters: a dialog closed by Escape, accept or reject eats its close event
// before any filter of its own sees it.
class BusyCloseGuard final : public QObject {
public:
    explicit BusyCloseGuard(QWidget* window) : QObject(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~BusyCloseGuard() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }
    BusyCloseGuard(const BusyCloseGuard&) = delete;
    BusyCloseGuard& operator=(const BusyCloseGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == parent() &&
            watched->property(kBusyProperty).toBool()) {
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
    // A click delivered meanwhile finds the window busy and does nothing.
    runShielded(window, QEventLoop::AllEvents);
}

void endBusy(QWidget* window)
{
    window->unsetCursor();
    restoreOwnCursors(window);
    // The handler that ends the busy state has not returned yet: what runs
    // meanwhile (a click, Return, a timer) still finds the window busy, so no
    // handler starts again inside it.
    const QPointer<QWidget> ending(window);
    runShielded(window, QEventLoop::AllEvents);
    if (ending)
        ending->setProperty(kBusyProperty, false);
}

bool isBusy(const QWidget* window)
{
    return window->property(kBusyProperty).toBool();
}

void clearBusy(QWidget* window)
{
    window->unsetCursor();
    restoreOwnCursors(window);
    window->setProperty(kBusyProperty, false);
}

void letPendingEventsRun(QWidget* window)
{
    // The window is not busy here: clicks and keys wait until the handler is
    // done.
    runShielded(window, QEventLoop::ExcludeUserInputEvents);
}

void letHeldInputRun(QWidget* window)
{
    runShielded(window, QEventLoop::AllEvents);
}

void installBusyCloseGuard(QWidget* window)
{
    new BusyCloseGuard(window); // owned by the window
}

void selectAllGridCells(QTableWidget* grid)
{
    // The selection runs from the grid's current cell, the one a click, the
    // arrow keys or the window last put it on. Qt moves its current cell to
    // the far corner when a selection is stretched (Shift, or an earlier
    // Ctrl+A), so the cell the stretch started from is the corner opposite.
    int row = grid->currentRow();
    int column = grid->currentColumn();
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.size() == 1) {
        const QTableWidgetSelectionRange& range = ranges.first();
        const bool onRowEdge = row == range.topRow() || row == range.bottomRow();
        const bool onColumnEdge = column == range.leftColumn() || column == range.rightColumn();
        if (onRowEdge && onColumnEdge) {
            row = row == range.topRow() ? range.bottomRow() : range.topRow();
            column = column == range.leftColumn() ? range.rightColumn() : range.leftColumn();
        }
    }
    selectAllGridCells(grid, qMax(row, 0), qMax(column, 0));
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
