#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "PaymentFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/ui/PaymentStateFrames.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DataFolder.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The Receive Payment window shows the deal's saved receipts again: the
// last note receipt before a payment, and after a posting the receipt of
// the kind just taken.

namespace {

class ReceivePaymentReprintTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        DataFolder::setCurrent(folder.path());
        stock = soldNote(QStringLiteral("1FTRW08L43KA22345"));
        buyer = std::make_shared<qevClsPerson>();
        buyer->fromStock(stock, 1);
    }

    // What the facade leaves behind after a posting: the stock number's
    // receipt files, saved through the deal's receipts.
    void saveReceipts()
    {
        qevClsDeal printed;
        qevClsErrorMsgs errors;
        printed.fromStock(stock, errors, false);
        const std::shared_ptr<qevClsPaymentGroup> paid = groupOf(3, {{1, 300}});
        paid->cust.set(buyer);
        ASSERT_TRUE(printed.printNoteRecipt(paid, NoteReceiptFigures{}, errors))
            << errors.Display().toStdString();
        ASSERT_TRUE(
            printed.printRecipt(QStringLiteral("Misc. Recieved Payment"), true, paid, errors))
            << errors.Display().toStdString();
        previews.windows().clear();
    }

    static void press(QWidget& window, const char* button)
    {
        QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, button), Qt::LeftButton);
    }
    static void payCash(qevFrmMakePayment& window, double amount)
    {
        WayPaidFrame* frame = window.wayPaid();
        frame->cboWayPaid()->setCurrentIndex(frame->cboWayPaid()->findText(QStringLiteral("Cash")));
        frame->numAmount()->setValue(amount);
        press(*frame, "cmdAdd");
    }
    // The file a real preview window proposes when the document is printed
    // to a file (the print dialog is cancelled). Only the name is looked at:
    // the page is left blank, the deal that painted it may be gone.
    static QString proposedFile(fuvClsPreviewPort::Document document)
    {
        document.paintPage = [](qint16, fuvCtlPainter&) {
        };
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        QString proposed;
        fuvModPrinting::setPrintDialogHook([&proposed](QPrintDialog& dialog) {
            if (auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                proposed = fileBox->text();
            return false;
        });
        fuvClsPreviewWindowPort port;
        port.create(document)->printDocument();
        fuvModPrinting::setPrintDialogHook({});
        return QFileInfo(proposed).fileName();
    }
    QStringList captions()
    {
        QStringList shown;
        for (const auto& window : previews.windows())
            shown.append(window->document.caption);
        return shown;
    }

    QTemporaryDir folder;
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
    qevClsVoreClient client;
    qint32 stock = -1;
    std::shared_ptr<qevClsPerson> buyer;
};

} // namespace

TEST_F(ReceivePaymentReprintTest, PrintLastRecieptShowsTheSavedNoteReceiptOrSaysItCannot)
{
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyer, stock));
    DeskWindowHelpers::activate(window);
    ASSERT_EQ(window.visibleFrame(), 2);

    boxes.clear();
    QTest::mouseClick(window.frames()->cmdPrintLastReciept(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Error loading last reciept.  This reciept cannot be reprinted."));
    EXPECT_TRUE(previews.windows().isEmpty());

    saveReceipts();
    QTest::mouseClick(window.frames()->cmdPrintLastReciept(), Qt::LeftButton);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Print Preview - Note Receipt")});
    window.reject();
}

TEST_F(ReceivePaymentReprintTest, PrintRecieptAfterANotePaymentShowsTheNoteReceipt)
{
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyer, stock));
    DeskWindowHelpers::activate(window);
    payCash(window, 300);
    press(window, "cmdMakePayment");
    ASSERT_EQ(window.visibleFrame(), 3);
    auto* print = DeskWindowHelpers::child<QPushButton>(window, "cmdPrintReciept");
    ASSERT_TRUE(print->isVisible());

    saveReceipts();
    press(window, "cmdPrintReciept");
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Print Preview - Note Receipt")});
    // The receipt names its car, for the file it may be printed to.
    ASSERT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(previews.windows().first()->document.stockId, QString::number(stock));
}

TEST_F(ReceivePaymentReprintTest, PrintRecieptAfterAnOtherPaymentShowsTheOtherReceipt)
{
    navigator.customer = buyer;
    navigator.noteDeal = stock;
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareOther());
    DeskWindowHelpers::activate(window);
    payCash(window, 25);
    press(window, "cmdMakePayment");
    ASSERT_EQ(window.visibleFrame(), 3)
        << (boxes.shown().isEmpty() ? std::string() : boxes.shown().last().text.toStdString());

    saveReceipts();
    press(window, "cmdPrintReciept");
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Print Preview - Receipt")});
}

// A receipt printed to a file is proposed under the stock id the dealer
// gave the car, the one the receipt itself prints, not the deal's number.
TEST_F(ReceivePaymentReprintTest, AReceiptPrintedToAFileIsNamedAfterTheCarsStockId)
{
    execute(QStringLiteral("UPDATE tblDeal SET Old_System_ID = ? WHERE Stock_Number = ?"),
            {QStringLiteral("T-104"), stock});
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(buyer, stock));
    DeskWindowHelpers::activate(window);
    payCash(window, 300);
    press(window, "cmdMakePayment");
    ASSERT_EQ(window.visibleFrame(), 3);
    press(window, "cmdPrintReciept");
    // The receipt printed with the payment, then its reprint from the file.
    ASSERT_EQ(previews.windows().size(), 2);
    boxes.clear();
    for (const auto& printed : previews.windows()) {
        const QString file = proposedFile(printed->document);
        EXPECT_TRUE(file.startsWith(QStringLiteral("Note-Receipt-T-104-"))) << file.toStdString();
    }
}

// The payment receipt's payer line shows who paid, as the payment desk named
// the payer when it took the money.
TEST_F(ReceivePaymentReprintTest, TheReceiptOfAnOtherPaymentShowsWhoPaid)
{
    navigator.customer = buyer;
    navigator.noteDeal = stock;
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareOther());
    DeskWindowHelpers::activate(window);
    payCash(window, 25);
    press(window, "cmdMakePayment");
    ASSERT_EQ(window.visibleFrame(), 3);
    ASSERT_EQ(previews.windows().size(), 1);
    const QString text = FakePreviewPort::pdfText(previews.windows().first()->printedPdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QString paidBy;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("Paid by")))
            paidBy = line.simplified();
    EXPECT_TRUE(paidBy.contains(buyer->LastName())) << paidBy.toStdString();
}
