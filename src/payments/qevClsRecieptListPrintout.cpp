#include "payments/qevClsRecieptListPrintout.h"

#include "payments/qevClsRecieptList.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvClsTablePainter.h"
#include "printing/fuvCtlPainter.h"

namespace qevClsRecieptListPrintoutParts {
const double tableMargin = 270;
} // namespace qevClsRecieptListPrintoutParts

qevClsRecieptListPrintout::qevClsRecieptListPrintout(const qevClsRecieptList& list)
    : m_table(std::make_unique<fuvClsTablePainter>())
{
    const int columns = list.visibleColumnCount();
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8);
    m_table->setFont(font);
    m_table->Margins()->setTop(qevClsRecieptListPrintoutParts::tableMargin);
    m_table->Margins()->setBottom(qevClsRecieptListPrintoutParts::tableMargin);
    m_table->setRows(list.Count() + 1);
    m_table->setCols(columns);
    m_table->setFixedRows(1);
    m_table->setFixedCols(0);
    for (qint32 row = 0; row <= list.Count(); ++row) {
        for (int column = 0; column < columns; ++column)
            m_table->setTextMatrix(row, column, list.visibleCellText(row, column));
    }
}

qevClsRecieptListPrintout::~qevClsRecieptListPrintout() = default;

void qevClsRecieptListPrintout::setUpPage(fuvCtlPainter& painter)
{
    painter.Canvas()->setPaperSize(1);
    painter.Canvas()->MinMargins()->Adjust(360, 360, 360, 360);
}

int qevClsRecieptListPrintout::Paginate(fuvCtlPainter& painter)
{
    m_table->Paginate(painter);
    return m_table->PageCount();
}

void qevClsRecieptListPrintout::PaintPage(int page, fuvCtlPainter& painter)
{
    const QRectF interior = painter.Canvas()->interiorRect();
    const double margin = qevClsRecieptListPrintoutParts::tableMargin;
    drawBand(painter, interior.top(), interior.top() + margin, QStringLiteral("Deal List"));
    m_table->Paint(page, painter);
    if (m_table->PageCount() > 1)
        drawBand(painter, interior.bottom() - margin, interior.bottom(),
                 QStringLiteral("Page ") + QString::number(page));
}

void qevClsRecieptListPrintout::drawBand(fuvCtlPainter& painter, double top, double bottom,
                                         QString text) const
{
    const std::unique_ptr<fuvClsRectangle> band = painter.Canvas()->Interior();
    band->setTop(top);
    band->setBottom(bottom);
    painter.TextBounds()->CopyFrom(*band);
    painter.setAlignment(2);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(10);
    painter.setFont(font);
    painter.DrawText(text);
    painter.FlushText();
    painter.setAlignment(0);
}
