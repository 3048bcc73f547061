#include "contract/fuvClsContractBackPrinter.h"
#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "printing/PdfText.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

// The contract backs on the program's own printer (sent to a PDF file): the
// sheet is legal paper, and the printer is left on portrait letter paper and
// one copy for whatever prints next.
TEST(SystemContractPrinters, TheBacksGoOnLegalPaperAndLetterPaperAndOneCopyArePutBack)
{
    ScriptedMessageBox boxes;
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QDir(PdfText::outputFolder()).filePath(QStringLiteral("backs.pdf"));
    QFile::remove(path);
    printer.setOutputFileName(path);
    // What a print-area check and an earlier job left: 8.5 x 17 inches, 3 copies.
    printer.setPageSize(QPageSize(QSizeF(612, 1224), QPageSize::Point));
    printer.setCopyCount(3);

    EXPECT_TRUE(fuvClsContractBackPrinter(fuvClsSystemContractPrinters::instance()).print(2));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.copyCount(), 1);
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString info = PdfText::run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 1008 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Contract Back"))) << info.toStdString();
}
