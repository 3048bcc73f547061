#include "controls/GridColumnFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace {

bool isFiller(const QString& text)
{
    return !text.isEmpty() && text.count(QLatin1Char('*')) == text.size();
}

int textWidth(const QFontMetrics& gridFont, const QTableWidgetItem* item)
{
    if (!item || item->text().isEmpty() || isFiller(item->text()))
        return 0;
    if (item->data(Qt::FontRole).isValid())
        return QFontMetrics(item->font()).horizontalAdvance(item->text());
    return gridFont.horizontalAdvance(item->text());
}

} // namespace

namespace GridColumnFit {

void widenToTexts(QTableWidget* grid)
{
    for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            widenToTexts(grid, column);
}

void widenToTexts(QTableWidget* grid, int column)
{
    // The cell's own padding and the grid line beside it.
    const int padding =
        2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 8;
    const QFontMetrics gridFont(grid->font());
    int needed = 0;
    if (!grid->horizontalHeader()->isHidden())
        needed = grid->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < grid->rowCount(); ++row)
        needed = qMax(needed, textWidth(gridFont, grid->item(row, column)) + padding);
    if (grid->columnWidth(column) < needed)
        grid->setColumnWidth(column, needed);
}

} // namespace GridColumnFit
