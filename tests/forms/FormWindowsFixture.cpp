#include "FormWindowsFixture.h"

#include "platform/DataFolder.h"
#include "printing/PdfText.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "support/FakePreviewPort.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

FormWindowsTest::FormWindowsTest() : m_before(DataFolder::current().path())
{
    DataFolder::setCurrent(folder.path());
}

FormWindowsTest::~FormWindowsTest()
{
    fuvModPrinting::setPrintDialogHook({});
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFileName(QString());
    DataFolder::setCurrent(m_before);
}

QString FormWindowsTest::printNextToPdf(const QString& fileName)
{
    // The other engine's run of the same test writes the same file name.
    const QString path = QDir(PdfText::outputFolder()).filePath(fileName);
    QFile::remove(path);
    fuvModPrinting::setPrintDialogHook([path](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        return true;
    });
    return path;
}

void FormWindowsTest::printNextNowhere()
{
    fuvModPrinting::setPrintDialogHook([](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(QString());
        return true;
    });
}

QString FormWindowsTest::pdfText(const QString& path)
{
    return FakePreviewPort::pdfText(path);
}

void FormWindowsTest::screenshot(QWidget& window, const QString& fileName)
{
    EXPECT_TRUE(WindowTesting::saveScreenshot(window, fileName));
}

void FormWindowsTest::showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString FormWindowsTest::shownTexts() const
{
    QStringList texts;
    for (const auto& box : boxes.shown())
        texts << box.title + QLatin1Char('|') + box.text;
    return texts.join(QLatin1Char('\n'));
}
