#include "printing/ui/GridTablePreview.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvClsTablePainter.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QTableWidget>

namespace GridTablePreviewLayout {

constexpr double kTableMargin = 270;
constexpr double kPageMargin = 360;
constexpr int kLetter = 1;
constexpr int kLandscape = 2;
constexpr int kRightCentred = 7;

} // namespace GridTablePreviewLayout

GridTablePreview::GridTablePreview(QWidget* owner) : QObject(owner), m_owner(owner) {}

GridTablePreview::~GridTablePreview() = default;

void GridTablePreview::show(const QTableWidget& grid, const Table& table, const QString& caption,
                            const QString& title)
{
    using namespace GridTablePreviewLayout;
    if (m_preview) {
        m_preview->activateWindow();
        return;
    }
    m_title = title;
    m_table = std::make_unique<fuvClsTablePainter>();
    m_table->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_table->Margins()->Adjust(0, kTableMargin, 0, kTableMargin);
    m_table->setRows(grid.rowCount());
    m_table->setCols(grid.columnCount());
    m_table->setFixedRows(table.fixedRows);
    m_table->setFixedCols(table.fixedCols);
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* cell = grid.item(row, column);
            m_table->setTextMatrix(row, column, cell ? cell->text() : QString());
        }
    if (table.figuresRight)
        for (int column = 1; column < grid.columnCount(); ++column)
            m_table->setColAlignment(column, kRightCentred);
    // A grid not filled yet may lack the report's columns: there is nothing
    // to align in them.
    for (const int column : table.rightColumns)
        if (column < grid.columnCount())
            m_table->setColAlignment(column, kRightCentred);
    auto* preview = new fuvFrmPrintPreview(m_owner);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview = preview;
    preview->setWindowTitle(caption);
    preview->setEnableEdit(QStringLiteral("False"));
    fuvClsCanvas* canvas = preview->Painter()->Canvas();
    canvas->setPaperSize(kLetter);
    if (table.landscape)
        canvas->setOrientation(kLandscape);
    canvas->MinMargins()->Adjust(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    connect(preview, &fuvFrmPrintPreview::Paginate, this, [this, preview](fuvCtlPainter* painter) {
        if (!m_table)
            return;
        m_table->Paginate(*painter);
        preview->setPageCount(m_table->PageCount());
    });
    connect(preview, &fuvFrmPrintPreview::PaintPage, this, &GridTablePreview::paintPage,
            Qt::DirectConnection);
    connect(
        preview, &fuvFrmPrintPreview::ClickClose, this,
        [this](bool& cancel) {
            if (cancel)
                return;
            m_preview = nullptr;
            m_table.reset();
        },
        Qt::DirectConnection);
    std::optional<double> left;
    std::optional<double> top;
    if (table.atOwner && m_owner) {
        left = m_owner->x() * fuvClsImageMedia::twipsPerPixel;
        top = m_owner->y() * fuvClsImageMedia::twipsPerPixel;
    }
    preview->Display(left, top, std::nullopt, std::nullopt, m_owner, true);
}

void GridTablePreview::paintPage(qint16 page, fuvCtlPainter* painter)
{
    // A preview let go of draws no table.
    if (!m_table)
        return;
    const double margin = GridTablePreviewLayout::kTableMargin;
    const auto interior = painter->Canvas()->Interior();
    drawCentred(*painter, m_title, interior->Top(), margin);
    m_table->Paint(page, *painter);
    if (m_table->PageCount() > 1)
        drawCentred(*painter, QStringLiteral("Page ") + QString::number(page),
                    interior->Top() + interior->Height() - margin, margin);
}

void GridTablePreview::drawCentred(fuvCtlPainter& painter, const QString& text, double top,
                                   double height)
{
    const auto interior = painter.Canvas()->Interior();
    painter.TextBounds()->Move(interior->Left(), top, interior->Width(), height);
    painter.setAlignment(2);
    painter.SetFont(QStringLiteral("Tahoma"), 10, false, false, false, false);
    QString shown = text;
    painter.DrawText(shown);
    painter.FlushText();
    painter.setAlignment(0);
}
