#include "../printing/PdfText.h"
#include "contract/fuvClsAprTable.h"
#include "contract/fuvClsHalfTablePrint.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Prints a half-table printout through the preview window into a PDF and
// gives back its path.
QString printHalfTables(fuvClsHalfTablePrint& print, const QString& name)
{
    const QString path = PdfText::outputFolder() + QLatin1Char('/') + name;
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    fuvFrmPrintPreview window;
    QObject::connect(&window, &fuvFrmPrintPreview::Paginate, &window, [&](fuvCtlPainter* painter) {
        window.setPageCount(print.paginate(*painter));
    });
    QObject::connect(&window, &fuvFrmPrintPreview::PaintPage, &window,
                     [&](qint16 page, fuvCtlPainter* painter) { print.paintPage(page, *painter); });
    window.Painter()->Canvas()->setPaperSize(1);
    window.Painter()->Canvas()->MinMargins()->Adjust(360, 360, 360, 360);
    qint16 last = 0;
    window.PageCount();
    window.PrintDocument(1, last);
    printer.setOutputFileName(QString());
    return path;
}

QVector<QStringList> scheduleRows(int count)
{
    QVector<QStringList> rows;
    for (int n = 1; n <= count; ++n)
        rows.append({QString::number(n), QStringLiteral("1/5/2025"), QStringLiteral("31"),
                     QStringLiteral("12.34"), QStringLiteral("1,000.00")});
    return rows;
}

} // namespace

TEST(HalfTablePrint, AprTablePrintsTwoHalvesOfThirtyFiveRows)
{
    const fuvClsAprTable table;
    fuvClsHalfTablePrint print(QStringLiteral("APR Table"), table.grid(),
                               {QStringLiteral("Months")}, true);
    EXPECT_EQ(print.halfRows(), 35);
    EXPECT_EQ(print.leftTable().TextMatrix(35, 0), QStringLiteral("35"));
    EXPECT_EQ(print.rightTable().TextMatrix(1, 0), QStringLiteral("36"));
    EXPECT_EQ(print.rightTable().TextMatrix(35, 0), QStringLiteral("70"));
    const QString path = printHalfTables(print, QStringLiteral("apr-table.pdf"));
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(PdfText::pageCount(path), 1);
    const QString text = PdfText::text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("APR Table")));
    EXPECT_EQ(text.count(QStringLiteral("Months")), 2);
    EXPECT_EQ(text.count(QStringLiteral("Max APR")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1")));
    // Each printed line holds one month of each half: 1 beside 36 ... 35 beside 70.
    const QRegularExpression pair(QStringLiteral("^\\s*(\\d+)\\s+(?:[\\d.]+%\\s+){4}(\\d+)\\s"),
                                  QRegularExpression::MultilineOption);
    int pairs = 0;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        EXPECT_EQ(match.captured(2).toInt(), match.captured(1).toInt() + 35);
        ++pairs;
    }
    EXPECT_EQ(pairs, 35);
}

TEST(HalfTablePrint, ScheduleRowsSplitWithTheExtraRowOnTheLeft)
{
    const QStringList headings{QStringLiteral("#"), QStringLiteral("Date"), QStringLiteral("Days"),
                               QStringLiteral("Interest"), QStringLiteral("Balance")};
    const struct {
        int payments, left, right;
    } cases[] = {{37, 19, 18}, {36, 18, 18}};
    for (const auto& c : cases) {
        fuvClsHalfTablePrint print(QStringLiteral("Contract Schedule"), scheduleRows(c.payments),
                                   headings, false);
        EXPECT_EQ(print.halfRows(), c.left);
        EXPECT_EQ(print.rightTable().TextMatrix(c.right, 0), QString::number(c.payments));
        EXPECT_TRUE(print.rightTable().TextMatrix(c.left, 0).isEmpty() || c.left == c.right);
    }
    fuvClsHalfTablePrint print(QStringLiteral("Contract Schedule"), scheduleRows(37), headings,
                               false);
    const QString path = printHalfTables(print, QStringLiteral("contract-schedule.pdf"));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Contract Schedule")));
    EXPECT_EQ(text.count(QStringLiteral("Balance")), 2);
    EXPECT_EQ(text.count(QStringLiteral("1/5/2025")), 37);
}
