#include "PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvClsTablePainter.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModFonts.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

const QString paragraph = QStringLiteral(
    "This agreement covers the vehicle described below. The buyer promises to pay the amount "
    "financed together with the finance charge in the installments shown on the schedule, "
    "and agrees that late payments carry the fee stated in the contract. ");

// An owner printing a cover page (justified text, boxes, a picture) and a
// banded table whose headings repeat on every page.
class SampleOwner : public QObject {
public:
    explicit SampleOwner(fuvFrmPrintPreview& window) : m_window(window)
    {
        m_picture = QImage(120, 80, QImage::Format_RGB32);
        m_picture.fill(Qt::darkBlue);
        m_table.setRows(121);
        m_table.setCols(4);
        m_table.setFixedRows(1);
        m_table.setFixedCols(1);
        const char* headings[] = {"Stock", "Heading Year", "Heading Model", "Heading Balance"};
        for (int c = 0; c < 4; ++c)
            m_table.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        for (int r = 1; r < 121; ++r) {
            m_table.setTextMatrix(r, 0, QStringLiteral("S%1").arg(r));
            m_table.setTextMatrix(r, 1, QString::number(1990 + r % 30));
            m_table.setTextMatrix(r, 2, QStringLiteral("Model %1").arg(r));
            m_table.setTextMatrix(r, 3, QStringLiteral("$%1.00").arg(r * 100));
        }
        m_table.setColAlignment(3, 7);
        m_table.Margins()->Adjust(0, 600, 0, 400);
        connect(&window, &fuvFrmPrintPreview::Paginate, this, [this](fuvCtlPainter* painter) {
            m_table.Paginate(*painter);
            m_window.setPageCount(1 + m_table.PageCount());
        });
        connect(&window, &fuvFrmPrintPreview::PaintPage, this,
                [this](qint16 page, fuvCtlPainter* painter) { paint(page, *painter); });
    }

    int tablePages() const { return m_table.PageCount(); }

private:
    void paint(int page, fuvCtlPainter& painter)
    {
        painter.ResetTextBounds();
        painter.SetFont(QStringLiteral("Times New Roman"), 14, true, false, false, false);
        painter.setAlignment(2);
        QString title = QStringLiteral("Sample Printout\r\n");
        painter.DrawText(title);
        painter.setAlignment(0);
        if (page == 1) {
            painter.SetFont(QStringLiteral("Times New Roman"), 11, false, false, false, false);
            painter.setJustification(1);
            painter.TextBounds()->Move(720, 720, 6000, 6000);
            QString text = paragraph + paragraph + QStringLiteral("\r\n");
            painter.DrawText(text);
            painter.setJustification(0);
            fuvClsRectangle box;
            box.Move(0, 0, 6000, painter.TextBounds()->Height());
            painter.DrawBox(box, -15, fuvCtlPainter::styleSolid, 0);
            fuvClsRectangle place;
            place.Move(7200, 720, 1800, 1200);
            painter.DrawPicture(place, m_picture);
        } else {
            m_table.Paint(page - 1, painter);
        }
        painter.ResetTextBounds();
        painter.TextBounds()->setTop(painter.TextBounds()->Bottom() - 300);
        painter.setAlignment(2);
        QString footer = QStringLiteral("Page %1").arg(page);
        painter.DrawText(footer);
        painter.FlushText();
        painter.setAlignment(0);
    }

    fuvFrmPrintPreview& m_window;
    fuvClsTablePainter m_table;
    QImage m_picture;
};

} // namespace

TEST(PrintedSample, FormFontsAreTheMetricCompatibleLiberationFamilies)
{
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")))
        << "fonts-liberation2 is missing (scripts/install-deps.sh installs it)";
    const struct {
        const char* asked;
        const char* used;
    } families[] = {{"Times New Roman", "Liberation Serif"},
                    {"Arial", "Liberation Sans"},
                    {"Courier New", "Liberation Mono"}};
    for (const auto& family : families) {
        const QFont font = fuvModFonts::newFont(QString::fromLatin1(family.asked), 12);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(family.used)) << family.asked;
    }
}

TEST(PrintedSample, PreviewPrintsEveryPageIntoAPdf)
{
    const QString path = PdfText::outputFolder() + QStringLiteral("/printed-sample.pdf");
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    fuvFrmPrintPreview window;
    SampleOwner owner(window);
    window.Painter()->Canvas()->Margins()->Adjust(360, 360, 360, 360);
    const int pages = window.PageCount();
    ASSERT_GE(owner.tablePages(), 3); // the table really is banded
    EXPECT_EQ(pages, 1 + owner.tablePages());
    qint16 last = 0;
    window.Painter()->clearTextLeftOut();
    window.PrintDocument(1, last);
    printer.setOutputFileName(QString());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(window.Painter()->textLeftOut().isEmpty())
        << "left out: " << window.Painter()->textLeftOut().join(u'|').toStdString();

    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(PdfText::pageCount(path), pages);
    const QString cover = PdfText::text(path, 1).simplified();
    EXPECT_TRUE(cover.contains(QStringLiteral("Sample Printout")));
    EXPECT_TRUE(cover.contains(QStringLiteral("agreement")));
    EXPECT_TRUE(cover.contains(QStringLiteral("installments")));
    for (int page = 2; page <= pages; ++page) {
        const QString text = PdfText::text(path, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Heading Model"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(page))) << page;
    }
    const QString all = PdfText::text(path);
    for (int row : {1, 60, 120})
        EXPECT_TRUE(all.contains(QStringLiteral("Model %1 ").arg(row))) << row;
}
