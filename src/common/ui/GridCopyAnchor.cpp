#include "common/ui/GridCopyAnchor.h"

#include "common/ui/modMainForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

GridCopyAnchor::GridCopyAnchor(QTableWidget* grid, bool headers, int fixedRows, int fixedCols)
    : QObject(grid), m_grid(grid), m_headers(headers), m_fixedRows(fixedRows),
      m_fixedCols(fixedCols)
{
    grid->viewport()->installEventFilter(this);
}

GridCopyAnchor* GridCopyAnchor::onHeaderGrid(QTableWidget* grid)
{
    return new GridCopyAnchor(grid, true, 0, 0);
}

GridCopyAnchor* GridCopyAnchor::onCellGrid(QTableWidget* grid, int fixedRows, int fixedCols)
{
    return new GridCopyAnchor(grid, false, fixedRows, fixedCols);
}

void GridCopyAnchor::setFixedCells(int fixedRows, int fixedCols)
{
    m_fixedRows = fixedRows;
    m_fixedCols = fixedCols;
}

void GridCopyAnchor::shareWith(const GridCopyAnchor& other)
{
    m_pair = other.m_pair;
}

int GridCopyAnchor::fixedRows() const
{
    if (!m_headers)
        return 0;
    return m_grid->horizontalHeader()->isVisible() ? 1 : 0;
}

int GridCopyAnchor::fixedCols() const
{
    if (!m_headers)
        return 0;
    return m_grid->verticalHeader()->isVisible() ? 1 : 0;
}

void GridCopyAnchor::copy()
{
    if (m_headers)
        modMainForm::copyGridSelection(m_grid, m_pair->row, m_pair->column);
    else
        modMainForm::copyGridSelection(m_grid, m_pair->row, m_pair->column, m_fixedRows,
                                       m_fixedCols);
}

void GridCopyAnchor::selectAll()
{
    modMainForm::selectAllGridCells(m_grid);
    // A fixed row or column is never the start of a selection.
    const QList<QTableWidgetSelectionRange> ranges = m_grid->selectedRanges();
    if (m_headers || ranges.isEmpty())
        return;
    const int row = ranges.first().topRow();
    const int column = ranges.first().leftColumn();
    if (row < m_fixedRows || column < m_fixedCols)
        modMainForm::selectAllGridCells(m_grid, qMax(row, m_fixedRows), qMax(column, m_fixedCols));
}

bool GridCopyAnchor::handleKey(const QKeyEvent& key)
{
    // The keys that type the characters 3 and 1.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (!held.testFlag(Qt::ControlModifier) || held.testFlag(Qt::AltModifier))
        return false;
    if (key.key() == Qt::Key_C) {
        copy();
        return true;
    }
    if (key.key() == Qt::Key_A) {
        selectAll();
        return true;
    }
    return false;
}

void GridCopyAnchor::anchorAtCurrentCell()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    int row = current.row();
    int column = current.column();
    for (const QTableWidgetSelectionRange& range : m_grid->selectedRanges()) {
        if (row < range.topRow() || row > range.bottomRow() || column < range.leftColumn() ||
            column > range.rightColumn())
            continue;
        row = row == range.bottomRow() ? range.topRow() : range.bottomRow();
        column = column == range.rightColumn() ? range.leftColumn() : range.rightColumn();
        break;
    }
    m_pair->row = row + fixedRows();
    m_pair->column = column + fixedCols();
}

bool GridCopyAnchor::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click comes as the double click itself.
    if (watched == m_grid->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                          event->type() == QEvent::MouseButtonDblClick)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = m_grid->indexAt(press->position().toPoint());
        const bool extends =
            press->button() == Qt::LeftButton && press->modifiers().testFlag(Qt::ShiftModifier);
        if (cell.isValid() && !extends) {
            m_pair->row = cell.row() + fixedRows();
            m_pair->column = cell.column() + fixedCols();
        }
    }
    return QObject::eventFilter(watched, event);
}
