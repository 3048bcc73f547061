#include "records/NoteGrid.h"

#include "common/ValueText.h"
#include "platform/GridSink.h"

namespace NoteGridParts {

// Column widths in twips; the id column stays hidden.
constexpr int idTwips = 0;
constexpr int dateTwips = 1000;
constexpr int textTwips = 7500;

} // namespace NoteGridParts

NoteGrid::NoteGrid(GridSink& grid, const QString& textHeading, qint32 notes) : m_grid(grid)
{
    using namespace NoteGridParts;
    m_grid.clearCells();
    m_grid.setRowCount(notes + 1);
    m_grid.setColumnCount(3);
    m_grid.setColumnWidth(0, idTwips);
    m_grid.setColumnWidth(1, dateTwips);
    m_grid.setColumnWidth(2, textTwips);
    m_grid.setColumnAlignment(1, GridSink::Alignment::Left);
    m_grid.setColumnAlignment(2, GridSink::Alignment::Left);
    m_grid.setText(0, 0, QStringLiteral("ID"));
    m_grid.setText(0, 1, QStringLiteral("Date"));
    m_grid.setText(0, 2, textHeading);
}

void NoteGrid::setRow(qint32 row, qint32 id, const QDateTime& date, const QString& text)
{
    m_grid.setText(row, 0, QString::number(id));
    m_grid.setText(row, 1, ValueText::fromDateTime(date));
    m_grid.setText(row, 2, text);
}
