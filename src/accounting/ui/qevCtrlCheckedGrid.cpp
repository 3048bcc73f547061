#include "accounting/ui/qevCtrlCheckedGrid.h"

#include "controls/fuvModControls.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

qevCtrlCheckedGrid::qevCtrlCheckedGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"grdGrid"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The tick column is as narrow as its box (180 twips).
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    layout->addWidget(m_grid);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() == 0)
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
    const int before = m_grid->rowCount();
    m_grid->setRowCount(rows);
    for (int row = std::max(before, 1); row < rows; ++row) {
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        box->setCheckState(Qt::Checked);
        m_grid->setItem(row, 0, box);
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
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
}

bool qevCtrlCheckedGrid::Checked(int row) const
{
    const QTableWidgetItem* box = row >= 1 ? m_grid->item(row, 0) : nullptr;
    return box && box->checkState() == Qt::Checked;
}

void qevCtrlCheckedGrid::setChecked(int row, bool ticked)
{
    if (QTableWidgetItem* box = row >= 1 ? m_grid->item(row, 0) : nullptr)
        box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    emit Clicked();
}

void qevCtrlCheckedGrid::setAll(bool ticked)
{
    m_filling = true;
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        if (QTableWidgetItem* box = m_grid->item(row, 0))
            box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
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
