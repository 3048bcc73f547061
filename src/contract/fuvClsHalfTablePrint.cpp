#include "contract/fuvClsHalfTablePrint.h"

#include "printing/fuvClsColor.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModFonts.h"

namespace {
constexpr double halfTablePrintTopMargin = 360;
constexpr double halfTablePrintBottomMargin = 270;
constexpr double halfTablePrintGap = 720;
} // namespace

fuvClsHalfTablePrint::fuvClsHalfTablePrint(const QString& title, const QVector<QStringList>& rows,
                                           const QStringList& headings, bool aprTable)
    : m_title(title), m_aprTable(aprTable), m_half((int(rows.size()) + 1) / 2)
{
    fill(m_leftTable, rows, 0, headings);
    fill(m_rightTable, rows, m_half, headings);
}

void fuvClsHalfTablePrint::fill(fuvClsTablePainter& table, const QVector<QStringList>& rows,
                                int first, const QStringList& headings)
{
    const int cols = rows.isEmpty() ? int(headings.size()) : int(rows.first().size());
    table.setFont(fuvModFonts::newFont(QStringLiteral("Tahoma"), 8));
    table.Margins()->Adjust(0, halfTablePrintTopMargin, 0, halfTablePrintBottomMargin);
    table.setRows(m_half + 1);
    table.setCols(cols);
    table.setFixedRows(1);
    table.setFixedCols(0);
    for (int c = 0; c < cols; ++c) {
        table.setColAlignment(c, 1);
        table.setTextMatrix(0, c, headings.value(c));
    }
    for (int r = 0; r < m_half && first + r < rows.size(); ++r)
        for (int c = 0; c < cols; ++c)
            table.setTextMatrix(r + 1, c, rows.at(first + r).value(c));
}

int fuvClsHalfTablePrint::paginate(fuvCtlPainter& painter)
{
    m_leftTable.Paginate(painter);
    m_rightTable.Paginate(painter);
    return m_leftTable.PageCount();
}

void fuvClsHalfTablePrint::paintPage(int page, fuvCtlPainter& painter)
{
    painter.ResetTextBounds();
    const double areaWidth = painter.TextBounds()->Width();
    const double areaTop = painter.TextBounds()->Top();
    const double areaBottom = painter.TextBounds()->Bottom();
    painter.TextBounds()->setBottom(areaTop + halfTablePrintTopMargin);
    painter.SetFont(QStringLiteral("Tahoma"), 10, false, false, false, false);
    painter.setAlignment(2);
    QString title = m_title;
    painter.DrawText(title);
    painter.FlushText();

    const double width = m_leftTable.Width(painter);
    m_leftTable.setLeft((areaWidth - 2 * width - halfTablePrintGap) / 2);
    m_rightTable.setLeft(m_leftTable.Left() + width + halfTablePrintGap);
    m_leftTable.Paint(page, painter);
    if (page <= m_rightTable.PageCount())
        m_rightTable.Paint(page, painter);
    if (m_aprTable) {
        paintRateBand(m_leftTable, painter);
        paintRateBand(m_rightTable, painter);
    }
    if (m_leftTable.PageCount() > 1) {
        painter.ResetTextBounds();
        painter.TextBounds()->setTop(areaBottom - halfTablePrintBottomMargin);
        painter.SetFont(QStringLiteral("Tahoma"), 10, false, false, false, false);
        painter.setAlignment(2);
        QString footer = QStringLiteral("Page ") + QString::number(page);
        painter.DrawText(footer);
        painter.FlushText();
    }
    painter.setAlignment(0);
}

void fuvClsHalfTablePrint::paintRateBand(fuvClsTablePainter& table, fuvCtlPainter& painter)
{
    painter.ResetTextBounds();
    double rateWidth = 0;
    for (int c = 1; c < table.Cols(); ++c)
        rateWidth += table.ColWidth(c);
    painter.SetFont(QStringLiteral("Tahoma"), 8, false, false, false, false);
    const double left = table.Margins()->Left() + table.Left() + table.ColWidth(0);
    const double top = table.Margins()->Top() + table.Top();
    const double height = painter.TextHeight(QStringLiteral("Q"));
    fuvClsRectangle box;
    box.Move(left - painter.TextBounds()->Left(), top - painter.TextBounds()->Top(), rateWidth,
             height);
    painter.DrawBox(box, 1, fuvCtlPainter::styleSolid, 0, fuvClsColor::rgb(200, 200, 200));
    painter.TextBounds()->Move(left, top, rateWidth, height);
    painter.setAlignment(2);
    QString heading = QStringLiteral("Max APR");
    painter.DrawText(heading);
    painter.FlushText();
    painter.setAlignment(0);
}
