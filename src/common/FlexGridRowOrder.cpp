#include "common/FlexGridRowOrder.h"

#include "platform/GridSink.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace {

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Negative, zero or positive as a sorts before, with or after b ascending.
int compareAscending(int order, const QString& a, const QString& b)
{
    switch (order) {
    case 1:
    case 2: {
        // Numbers among numbers by value, anything else as text.
        const auto x = numberOf(a);
        const auto y = numberOf(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
        return a.compare(b, Qt::CaseSensitive);
    }
    case 3:
    case 4: {
        const double x = numberOf(a).value_or(0.0);
        const double y = numberOf(b).value_or(0.0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 5:
    case 6:
        return a.compare(b, Qt::CaseInsensitive);
    case 7:
    case 8:
        return a.compare(b, Qt::CaseSensitive);
    default:
        return 0;
    }
}

} // namespace

namespace FlexGridRowOrder {

bool before(int order, const QString& a, const QString& b)
{
    const int ascending = compareAscending(order, a, b);
    return order % 2 == 0 ? ascending > 0 : ascending < 0;
}

void sortRows(GridSink& grid, int firstRow, int column, int order)
{
    struct Row {
        QStringList cells;
        QVariant data;
    };
    QList<Row> rows;
    for (int row = firstRow; row < grid.rowCount(); ++row) {
        Row copy{{}, grid.rowData(row)};
        for (int c = 0; c < grid.columnCount(); ++c)
            copy.cells.append(grid.text(row, c));
        rows.append(copy);
    }
    std::stable_sort(rows.begin(), rows.end(), [order, column](const Row& a, const Row& b) {
        return before(order, a.cells.value(column), b.cells.value(column));
    });
    for (int i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < rows.at(i).cells.size(); ++c)
            grid.setText(firstRow + i, c, rows.at(i).cells.at(c));
        grid.setRowData(firstRow + i, rows.at(i).data);
    }
}

} // namespace FlexGridRowOrder
