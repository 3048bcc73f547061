#include "printing/ui/PrinterNoticePort.h"

#include "platform/NoticePrinter.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PrinterNoticePort, NoticeLinesReachThePrinter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notice.pdf"));
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    const QString previous = printer.outputFileName();
    printer.setOutputFileName(pdf);

    PrinterNoticePort port;
    NoticePrinter::setPort(&port);
    NoticePrinter::print({QStringLiteral("Unable to unlock BuyerTable 42"),
                          QStringLiteral("Please contact software distributer")});
    NoticePrinter::setPort(nullptr);
    // The file was that job's: a later print must not write over it.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    printer.setOutputFileName(previous);

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Unable to unlock BuyerTable 42")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Please contact software distributer")));
}
