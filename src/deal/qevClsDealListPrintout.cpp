#include "deal/qevClsDealListPrintout.h"

#include "deal/qevClsDealList.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvClsTablePainter.h"
#include "printing/fuvCtlPainter.h"

namespace qevClsDealListPrintoutParts {

const double tableMargin = 270;

QFont bandFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(10);
    return font;
}

// Draws the text centred in the band of the interior between top and bottom.
void drawBand(fuvCtlPainter& painter, double top, double bottom, QString text)
{
    const std::unique_ptr<fuvClsRectangle> interior = painter.Canvas()->Interior();
    interior->setTop(top);
    interior->setBottom(bottom);
    painter.TextBounds()->CopyFrom(*interior);
    painter.setAlignment(2);
    painter.setFont(bandFont());
    painter.DrawText(text);
    painter.FlushText();
    painter.setAlignment(0);
}

} // namespace qevClsDealListPrintoutParts

qevClsDealListPrintout::qevClsDealListPrintout(const qevClsDealList& list)
    : m_table(std::make_unique<fuvClsTablePainter>())
{
    QList<qint16> shown;
    for (qint16 index = 0; index < qint16(list.Columns().size()); ++index) {
        if (list.columnShown(index))
            shown.append(index);
    }
    fill(list, shown, 1);
}

qevClsDealListPrintout::qevClsDealListPrintout(const TableSource& source,
                                               const QList<qint16>& columns)
    : m_table(std::make_unique<fuvClsTablePainter>())
{
    fill(source, columns, 0);
}

void qevClsDealListPrintout::fill(const TableSource& source, const QList<qint16>& columns,
                                  int fixedCols)
{
    const QList<fuvClsColumn> headings = source.Columns();
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8);
    m_table->setFont(font);
    m_table->Margins()->setTop(qevClsDealListPrintoutParts::tableMargin);
    m_table->Margins()->setBottom(qevClsDealListPrintoutParts::tableMargin);
    m_table->setRows(source.Count() + 1);
    m_table->setCols(int(columns.size()));
    m_table->setFixedRows(1);
    m_table->setFixedCols(fixedCols);
    for (int c = 0; c < columns.size(); ++c) {
        m_table->setTextMatrix(0, c, headings.at(columns.at(c)).Text);
        for (qint32 r = 1; r <= source.Count(); ++r)
            m_table->setTextMatrix(r, c, source.CellValue(r, columns.at(c)));
    }
}

qevClsDealListPrintout::~qevClsDealListPrintout() = default;

void qevClsDealListPrintout::setUpPage(fuvCtlPainter& painter)
{
    painter.Canvas()->setPaperSize(1);
    painter.Canvas()->MinMargins()->Adjust(360, 360, 360, 360);
}

int qevClsDealListPrintout::Paginate(fuvCtlPainter& painter)
{
    m_table->Paginate(painter);
    return m_table->PageCount();
}

void qevClsDealListPrintout::PaintPage(int page, fuvCtlPainter& painter)
{
    const QRectF interior = painter.Canvas()->interiorRect();
    qevClsDealListPrintoutParts::drawBand(painter, interior.top(),
                                          interior.top() + qevClsDealListPrintoutParts::tableMargin,
                                          QStringLiteral("Deal List"));
    m_table->Paint(page, painter);
    if (m_table->PageCount() > 1)
        qevClsDealListPrintoutParts::drawBand(
            painter, interior.bottom() - qevClsDealListPrintoutParts::tableMargin,
            interior.bottom(), QStringLiteral("Page ") + QString::number(page));
}

fuvClsPreviewPort::Document qevClsDealListPrintout::previewDocument(const QString& caption)
{
    fuvClsPreviewPort::Document document;
    document.caption = caption;
    document.enableEdit = false;
    document.paperSize = 1;
    document.minMargins = 360;
    document.paginate = [this](fuvCtlPainter& painter) {
        return Paginate(painter);
    };
    document.paintPage = [this](qint16 page, fuvCtlPainter& painter) {
        PaintPage(page, painter);
    };
    return document;
}
