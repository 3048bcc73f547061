#include "accounting/ui/qevCtrlCheckedGrid.h"

#include "controls/fuvModControls.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The size of a row's tick box.
constexpr qint32 tickBoxWidthTwips = 180;
constexpr qint32 tickBoxHeightTwips = 255;

} // namespace

qevCtrlCheckedGrid::qevCtrlCheckedGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"grdGrid"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->verticalHeader()->setVisible(false);
    // Rows are as high as their boxes.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The tick column is as narrow as its box (180 twips): the tick is
    // drawn small enough to stand whole in it.
    m_grid->setStyleSheet(u"QTableView::indicator { width: 10px; height: 10px; }"_s);
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    layout->addWidget(m_grid);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != 0 || item->row() < 1 || item->row() >= m_boxes.size())
            return;
        m_boxes[item->row()] = item->checkState() == Qt::Checked;
        if (!m_filling)
            emit Clicked();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != 0)
            toggle(row);
    });
}

void qevCtrlCheckedGrid::toggle(int row)
{
    QTableWidgetItem* box = row >= 1 ? m_grid->item(row, 0) : nullptr;
    if (!box)
        return;
    box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void qevCtrlCheckedGrid::setBox(int row, bool ticked)
{
    if (row < 1 || row >= m_boxes.size())
        return;
    m_boxes[row] = ticked;
    if (QTableWidgetItem* box = m_grid->item(row, 0))
        box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void qevCtrlCheckedGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The tick column is as wide as a box.
    letColWidth(0, tickBoxWidthTwips);
}

void qevCtrlCheckedGrid::loadCtrl()
{
    if (m_grid->rowCount() > 1)
        m_grid->setCurrentCell(1, m_grid->currentColumn() < 0 ? 0 : m_grid->currentColumn());
    toggle(1);
}

void qevCtrlCheckedGrid::letColWidth(int column, qint32 width)
{
    m_grid->setColumnWidth(column, fuvModControls::twipsToPixelsX(width));
}

qint32 qevCtrlCheckedGrid::getColWidth(int column) const
{
    return qint32(std::lround(m_grid->columnWidth(column) * fuvModControls::twipsPerPixelX()));
}

int qevCtrlCheckedGrid::Rows() const
{
    return m_grid->rowCount();
}

void qevCtrlCheckedGrid::setRows(int rows)
{
    m_filling = true;
    m_grid->setRowCount(rows);
    // A box made for a row starts ticked; one that exists keeps its tick.
    while (m_boxes.size() < rows)
        m_boxes.append(true);
    for (int row = 1; row < rows; ++row) {
        if (!m_grid->item(row, 0)) {
            auto* box = new QTableWidgetItem;
            box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            box->setCheckState(m_boxes.at(row) ? Qt::Checked : Qt::Unchecked);
            m_grid->setItem(row, 0, box);
        }
        m_grid->setRowHeight(row, fuvModControls::twipsToPixelsY(tickBoxHeightTwips));
    }
    m_filling = false;
}

int qevCtrlCheckedGrid::Cols() const
{
    return m_grid->columnCount();
}

void qevCtrlCheckedGrid::setCols(int columns)
{
    m_grid->setColumnCount(std::max(columns, 1));
}

void qevCtrlCheckedGrid::letTextMatrix(int row, int column, const QString& text)
{
    if (column == 0 && row > 0) {
        if (QTableWidgetItem* box = m_grid->item(row, 0))
            box->setText(text);
        return;
    }
    m_grid->setItem(row, column, new QTableWidgetItem(text));
}

QString qevCtrlCheckedGrid::getTextMatrix(int row, int column) const
{
    const QTableWidgetItem* item = m_grid->item(row, column);
    return item ? item->text() : QString();
}

void qevCtrlCheckedGrid::Clear()
{
    m_boxes = {false};
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
}

bool qevCtrlCheckedGrid::Checked(int row) const
{
    return row >= 1 && row < m_boxes.size() && m_boxes.at(row);
}

void qevCtrlCheckedGrid::setChecked(int row, bool ticked)
{
    // Unlike a click, which may land anywhere, a tick asked for in code names
    // a row the caller filled: a row without a box is the caller's mistake.
    if (row < 1 || row >= m_boxes.size())
        throw std::out_of_range("checked grid: the row has no tick box");
    setBox(row, ticked);
    emit Clicked();
}

void qevCtrlCheckedGrid::setAll(bool ticked)
{
    m_filling = true;
    for (int row = 1; row < m_grid->rowCount(); ++row)
        setBox(row, ticked);
    m_filling = false;
    emit Clicked();
}

void qevCtrlCheckedGrid::checkAll()
{
    setAll(true);
}

void qevCtrlCheckedGrid::uncheckAll()
{
    setAll(false);
}
