#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "PaymentFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DataFolder.h"
#include "printing/CountingPrintService.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The first payments of a session on a machine without a printer, from the
// keyboard through the real preview window: the receipt goes to the print
// dialog (a PDF file is chosen there), and the road there asks the print
// service for its printers at most once in the session.

namespace {

class FirstPaymentPrintingTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        DataFolder::setCurrent(folder.path());
        fuvClsProgramPrinter::install();
        service = std::make_unique<CountingPrintService>(QStringList{}, QString());
        // As on a machine without a printer: PDF files, none chosen yet.
        fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
        program.printer().setOutputFormat(QPrinter::PdfFormat);
        program.endJob();
        fuvClsPreviewPort::install(&windows);
    }
    void TearDown() override
    {
        fuvClsPreviewPort::install(nullptr);
        fuvModPrinting::setPrintDialogHook({});
        service.reset();
        PaymentTest::TearDown();
    }

    static void keyPress(QWidget& window, const char* name)
    {
        auto* button = DeskWindowHelpers::child<QPushButton>(window, name);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Opens the account and takes 300.00 in cash from the keyboard.
    void takePayment(qevFrmMakePayment& window, qint32 stock)
    {
        ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
        DeskWindowHelpers::activate(window);
        WayPaidFrame* lines = window.wayPaid();
        lines->cboWayPaid()->setCurrentIndex(lines->cboWayPaid()->findText(QStringLiteral("Cash")));
        lines->numAmount()->textBox()->setFocus();
        QTest::keyClicks(lines->numAmount()->textBox(), QStringLiteral("300"));
        QTest::keyClick(lines->numAmount()->textBox(), Qt::Key_Tab);
        keyPress(window, "cmdAdd");
        ASSERT_EQ(lines->lstPayments()->count(), 1);
        keyPress(window, "cmdMakePayment");
    }

    QTemporaryDir folder;
    fuvClsPreviewWindowPort windows;
    std::unique_ptr<CountingPrintService> service;
    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
    qevClsVoreClient client;
};

} // namespace

TEST_F(FirstPaymentPrintingTest, TheReceiptRoadAsksThePrintServiceAtMostOnceASession)
{
    const QStringList vins{QStringLiteral("1FTRW08L43KA22401"),
                           QStringLiteral("1FTRW08L43KA22402")};
    for (const QString& vin : vins) {
        const qint32 stock = soldNote(vin);
        const QString file = QDir(folder.path()).filePath(vin + QStringLiteral(".pdf"));
        int dialogs = 0;
        int frameAtTheDialog = -1;
        qevFrmMakePayment window(client, navigator, 1);
        fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
            ++dialogs;
            frameAtTheDialog = window.visibleFrame();
            dialog.printer()->setOutputFileName(file);
            return true;
        });
        takePayment(window, stock);
        EXPECT_EQ(dialogs, 1) << vin.toStdString();
        // The posting, its receipt included, runs under the waiting frame;
        // the results follow it.
        EXPECT_EQ(frameAtTheDialog, 1) << vin.toStdString();
        EXPECT_EQ(window.visibleFrame(), 3) << vin.toStdString();
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        EXPECT_LE(service->asked, 1) << vin.toStdString();
        window.reject();
    }
}
