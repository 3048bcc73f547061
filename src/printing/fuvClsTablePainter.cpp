#include "printing/fuvClsTablePainter.h"

#include "platform/MessageBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsColor.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModFonts.h"

#include <stdexcept>

namespace {

constexpr double cellPadding = 30;
constexpr int alignLeft = 0;
constexpr int alignRight = 1;
constexpr int alignCentre = 2;

int alignmentFromGrid(int gridAlignment)
{
    if (gridAlignment >= 3 && gridAlignment <= 5)
        return alignCentre;
    if (gridAlignment >= 6 && gridAlignment <= 8)
        return alignRight;
    return alignLeft;
}

int alignmentToGrid(int alignment)
{
    if (alignment == alignRight)
        return 6;
    if (alignment == alignCentre)
        return 3;
    return 0;
}

} // namespace

fuvClsTablePainter::fuvClsTablePainter(QObject* parent)
    : QObject(parent), m_font(fuvModFonts::defaultFont()),
      m_margins(std::make_unique<fuvClsRectangle>())
{
    RedimensionArrays();
}

fuvClsTablePainter::~fuvClsTablePainter() = default;

void fuvClsTablePainter::RedimensionArrays()
{
    const int rowSlots = m_rows + 1;
    const int colSlots = m_cols + 1;
    m_texts = QList<QString>(qsizetype(rowSlots) * colSlots);
    m_colWidths = QList<double>(colSlots, 0);
    m_colAlignments = QList<int>(colSlots, 0);
    m_rowHeights = QList<double>(rowSlots, 0);
    m_measured = false;
}

void fuvClsTablePainter::checkIndex(int row, int col) const
{
    if (row < 0 || row > m_rows || col < 0 || col > m_cols)
        throw std::out_of_range("table painter: subscript out of range");
}

int fuvClsTablePainter::ColAlignment(int index) const
{
    checkIndex(0, index);
    return alignmentToGrid(m_colAlignments.at(index));
}

void fuvClsTablePainter::setColAlignment(int index, int gridAlignment)
{
    checkIndex(0, index);
    m_colAlignments[index] = alignmentFromGrid(gridAlignment);
}

double fuvClsTablePainter::ColWidth(int index) const
{
    checkIndex(0, index);
    return m_colWidths.at(index);
}

double fuvClsTablePainter::RowHeight(int index) const
{
    checkIndex(index, 0);
    return m_rowHeights.at(index);
}

double fuvClsTablePainter::Width(fuvCtlPainter& painter)
{
    measure(painter);
    return m_totalWidth;
}

double fuvClsTablePainter::Height(fuvCtlPainter& painter)
{
    measure(painter);
    return m_totalHeight;
}

void fuvClsTablePainter::setFixedRows(int fixedRows)
{
    fixedRows = qMax(0, fixedRows);
    if (m_rows < fixedRows)
        m_rows = fixedRows;
    m_fixedRows = fixedRows;
    RedimensionArrays();
}

void fuvClsTablePainter::setFixedCols(int fixedCols)
{
    fixedCols = qMax(0, fixedCols);
    if (m_cols < fixedCols)
        m_cols = fixedCols;
    m_fixedCols = fixedCols;
    RedimensionArrays();
}

void fuvClsTablePainter::setRows(int rows)
{
    m_rows = qMax(0, rows);
    RedimensionArrays();
}

void fuvClsTablePainter::setCols(int cols)
{
    m_cols = qMax(0, cols);
    RedimensionArrays();
}

QString fuvClsTablePainter::TextMatrix(int row, int col) const
{
    checkIndex(row, col);
    return m_texts.at(qsizetype(row) * (m_cols + 1) + col);
}

void fuvClsTablePainter::setTextMatrix(int row, int col, const QString& text)
{
    checkIndex(row, col);
    m_texts[qsizetype(row) * (m_cols + 1) + col] = text;
    m_measured = false;
}

QString fuvClsTablePainter::cellText(int row, int col) const
{
    QString text = TextMatrix(row, col);
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" \r\n "));
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

void fuvClsTablePainter::measure(fuvCtlPainter& painter)
{
    if (m_measured)
        return;
    m_totalWidth = 0;
    m_totalHeight = 0;
    for (int row = 0; row <= m_rows; ++row) {
        for (int col = 0; col <= m_cols; ++col) {
            const QString text = cellText(row, col);
            const double width = qMax(painter.TextWidth(text, m_font) + cellPadding, 1.0);
            const double height = qMax(painter.TextHeight(text, m_font), 1.0);
            m_rowHeights[row] = qMax(m_rowHeights.at(row), height);
            m_colWidths[col] = qMax(m_colWidths.at(col), width);
        }
    }
    for (double height : std::as_const(m_rowHeights))
        m_totalHeight += height;
    for (double width : std::as_const(m_colWidths))
        m_totalWidth += width;
    m_measured = true;
}

QList<fuvClsTablePainter::Band> fuvClsTablePainter::bandsOf(int firstBody, int count,
                                                            const QList<double>& sizes,
                                                            double available) const
{
    double fixed = 0;
    for (int i = 0; i < firstBody; ++i)
        fixed += sizes.at(i);
    QList<Band> bands{Band{firstBody, firstBody - 1}};
    double used = fixed;
    for (int i = firstBody; i < count; ++i) {
        // An item that does not fit starts a new band, even when the current
        // one holds nothing yet: a first item too large for a page leaves the
        // first band empty, and an item too large sits alone on its pages.
        if (used + sizes.at(i) >= available) {
            bands.append(Band{i, i - 1});
            used = fixed;
        }
        bands.last().last = i;
        used += sizes.at(i);
    }
    return bands;
}

void fuvClsTablePainter::Paginate(fuvCtlPainter& painter)
{
    m_pages.clear();
    measure(painter);
    const QRectF interior = painter.Canvas()->interiorRect();
    const double availableHeight =
        interior.height() - m_margins->Top() - m_margins->Bottom() - m_top;
    const double availableWidth =
        interior.width() - m_margins->Left() - m_margins->Right() - m_left;
    const QList<Band> rowBands = bandsOf(m_fixedRows, m_rows, m_rowHeights, availableHeight);
    const QList<Band> colBands = bandsOf(m_fixedCols, m_cols, m_colWidths, availableWidth);
    crossBands(rowBands, colBands);
}

void fuvClsTablePainter::appendPage(int firstRow, int firstCol, int lastRow, int lastCol)
{
    m_pages.append(PageRecord{firstRow, firstCol, lastRow, lastCol});
}

void fuvClsTablePainter::crossBands(const QList<Band>& rowBands, const QList<Band>& colBands)
{
    // Down the table first, then across.
    for (const Band& cols : colBands) {
        for (const Band& rows : rowBands)
            appendPage(rows.first, cols.first, rows.last, cols.last);
    }
}

void fuvClsTablePainter::Paint(int page, fuvCtlPainter& painter)
{
    measure(painter);
    if (page < 1 || page > PageCount()) {
        MessageBox::show(QStringLiteral("No data to paint."), MessageBox::programTitle());
        return;
    }
    painter.setFillMode(1);
    painter.SetFont(m_font.family(), m_font.pointSizeF(), false, false, false, false);
    drawPage(m_pages.at(page - 1), painter);
    painter.FlushText();
}

void fuvClsTablePainter::drawPage(const PageRecord& record, fuvCtlPainter& painter)
{
    painter.TextBounds()->Move(m_margins->Left() + m_left, m_margins->Top() + m_top, 0, 0);
    for (int row = 0; row < m_fixedRows; ++row)
        drawRow(row, record, painter);
    for (int row = record.firstRow; row <= record.lastRow; ++row)
        drawRow(row, record, painter);
}

void fuvClsTablePainter::drawRow(int row, const PageRecord& record, fuvCtlPainter& painter)
{
    fuvClsRectangle* bounds = painter.TextBounds();
    bounds->setLeft(m_margins->Left() + m_left);
    bounds->setHeight(m_rowHeights.at(row));
    for (int col = 0; col < m_fixedCols; ++col)
        drawCell(row, col, painter);
    for (int col = record.firstCol; col <= record.lastCol; ++col)
        drawCell(row, col, painter);
    bounds->Move(bounds->Left(), bounds->Top() + m_rowHeights.at(row));
}

void fuvClsTablePainter::drawCell(int row, int col, fuvCtlPainter& painter)
{
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    const quint32 fill = fixed ? fuvClsColor::rgb(200, 200, 200) : 0xFFFFFFu;
    fuvClsRectangle* bounds = painter.TextBounds();
    bounds->setWidth(m_colWidths.at(col) - cellPadding);
    fuvClsRectangle box;
    box.Move(0, 0, m_colWidths.at(col), m_rowHeights.at(row));
    painter.DrawBox(box, 2, fuvCtlPainter::styleSolid, 0, fill);
    painter.setAlignment(m_colAlignments.at(col));
    QString text = cellText(row, col);
    painter.DrawText(text);
    bounds->Move(bounds->Left() + m_colWidths.at(col), bounds->Top());
}
