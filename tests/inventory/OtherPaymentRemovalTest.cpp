#include "../printing/PdfText.h"
#include "PickerWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "payments/qevClsRecieptList.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "support/WindowScreenshot.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>

// The receipt layout of the results window with a payment desk that
// remembers what it was asked to remove.
class OtherPaymentRemovalTest : public PickerWindowsTest {
public:
    class DeskServices final : public RecordPickerServices {
    public:
        using RecordPickerServices::RecordPickerServices;
        bool removepayment(qint32 user, qint32 paymentGroupId, qint32 stockNumber,
                           qevClsErrorMsgs& errmsgs) override
        {
            calls.append({user, paymentGroupId, stockNumber});
            if (!refusal.isEmpty())
                errmsgs.Add(refusal);
            return refusal.isEmpty();
        }
        QList<QList<qint32>> calls;
        QString refusal;
    };

protected:
    void SetUp() override
    {
        PickerWindowsTest::SetUp();
        desk = std::make_unique<DeskServices>(*client);
        auto list = std::make_shared<qevClsRecieptList>();
        list->Add(QDateTime(QDate(2026, 3, 12), QTime(9, 30)), 1234.5, QStringLiteral("Lee Park"),
                  QStringLiteral("Cash"), QStringLiteral("Other"), 501,
                  QStringLiteral("A-1 04 Alpha Sedan Road Star 004352"), 41);
        list->Add(QDateTime(QDate(2026, 3, 13), QTime(10, 0)), 200, QStringLiteral("Kim Vo"),
                  QStringLiteral("Check"), QStringLiteral("Account"), 502,
                  QStringLiteral("A-2 05 Beta Coupe Cruiser 000009"), 42);
        results = std::make_unique<qevFrmQueryResults>(*desk);
        results->numUser = buyer;
        results->setToShow(RecordPickerCodes::ReceiptLayout);
        results->setAction(RecordPickerCodes::resultsShowOnly);
        results->setReciepts(list, list->totalAmt());
        results->pickfirstInGrid();
        activate(*results);
    }

    void removeOtherOn(int row)
    {
        auto* grid = child<QTableWidget>(*results, "grdResults");
        grid->setCurrentCell(row - 1, 0);
        results->findChild<QAction*>(QStringLiteral("mnuRemoveOther"))->trigger();
    }

    QString value(const char* name) const { return child<QLabel>(*results, name)->text(); }

    std::unique_ptr<DeskServices> desk;
    std::unique_ptr<qevFrmQueryResults> results;
};

TEST_F(OtherPaymentRemovalTest, TheReceiptLayoutShowsTheRowAndTheTotal)
{
    EXPECT_EQ(value("txtRECAmt"), QStringLiteral("1234.50"));
    EXPECT_EQ(value("txtPaymentBy"), QStringLiteral("Lee Park"));
    EXPECT_EQ(value("txtPaymentDate"), QStringLiteral("3/12/2026"));
    EXPECT_EQ(value("txtPaymentFor"), QStringLiteral("Other"));
    EXPECT_TRUE(child<QWidget>(*results, "nbxTotal")->isVisible());
    EXPECT_TRUE(child<QWidget>(*results, "fmeReciept")->isVisible());
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-receipts.png"));
}

TEST_F(OtherPaymentRemovalTest, AnOtherPaymentIsRemovedForTheUserAndStaysListed)
{
    removeOtherOn(1);
    ASSERT_EQ(desk->calls.size(), 1);
    EXPECT_EQ(desk->calls.at(0), (QList<qint32>{buyer, 501, 41}));
    EXPECT_EQ(shownBoxes(),
              QStringList{MessageBox::programTitle() + QStringLiteral("|Payment Removed")});
    // The list and the grid stay as they were until the query runs again;
    // choosing the row again sends the same payment group again.
    EXPECT_EQ(results->reciepts()->Count(), 2);
    EXPECT_EQ(child<QTableWidget>(*results, "grdResults")->rowCount(), 2);
    removeOtherOn(1);
    ASSERT_EQ(desk->calls.size(), 2);
    EXPECT_EQ(desk->calls.at(1), (QList<qint32>{buyer, 501, 41}));
    // A row of another pay type is refused here.
    boxes.clear();
    removeOtherOn(2);
    EXPECT_EQ(desk->calls.size(), 2);
    EXPECT_EQ(shownBoxes(), QStringList{MessageBox::programTitle() +
                                        QStringLiteral("|The currently selected payment is not of "
                                                       "the 'Other' type.  To remove a non 'Other' "
                                                       "payment, click 'Remove Payment' from the "
                                                       "main screen")});
}

TEST_F(OtherPaymentRemovalTest, TheGridsLastColumnDecidesIgnoringCase)
{
    auto* grid = child<QTableWidget>(*results, "grdResults");
    const int last = grid->columnCount() - 1;
    for (const char* text : {"OTHER", "other"}) {
        grid->item(1, last)->setText(QString::fromLatin1(text));
        removeOtherOn(2);
    }
    ASSERT_EQ(desk->calls.size(), 2);
    EXPECT_EQ(desk->calls.at(0), (QList<qint32>{buyer, 502, 42}));
    grid->item(0, last)->setText(QStringLiteral("Account"));
    boxes.clear();
    removeOtherOn(1);
    EXPECT_EQ(desk->calls.size(), 2);
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(OtherPaymentRemovalTest, ARefusalIsShownAndTheRowStays)
{
    desk->refusal = QStringLiteral("This payment has been deposited.");
    removeOtherOn(1);
    EXPECT_EQ(shownBoxes(), QStringList{MessageBox::programTitle() +
                                        QStringLiteral("|This payment has been deposited.")});
    EXPECT_EQ(results->reciepts()->Count(), 2);
}

TEST_F(OtherPaymentRemovalTest, SpanishSaysPagoEliminado)
{
    LanguageSwitch::setSpanish(true);
    removeOtherOn(1);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(shownBoxes(),
              QStringList{MessageBox::programTitle() + QStringLiteral("|Pago Eliminado")});
}

TEST_F(OtherPaymentRemovalTest, OutsideTheReceiptLayoutNothingIsRemoved)
{
    qevFrmQueryResults vehicles(*desk);
    vehicles.setReciepts(results->reciepts(), 0);
    vehicles.setAction(5);
    vehicles.findChild<QAction*>(QStringLiteral("mnuRemoveOther"))->trigger();
    EXPECT_TRUE(desk->calls.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(OtherPaymentRemovalTest, TheReceiptListPrints)
{
    // The list prints through the program's preview windows, as the program
    // installs them at its start.
    fuvClsPreviewWindowPort previews;
    fuvClsPreviewPort::install(&previews);
    const QString path =
        PdfText::outputFolder() + QStringLiteral("/results-window-receipt-list.pdf");
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    bool printed = false;
    WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* window) {
        auto* preview = static_cast<fuvFrmPrintPreview*>(window);
        printed = preview->windowTitle() == QStringLiteral("Print Preview - Reciept Query");
        qint16 last = 0;
        preview->PrintDocument(1, last);
        preview->close();
    });
    QTest::mouseClick(child<QWidget>(*results, "cmdPrintRecList"), Qt::LeftButton);
    printer.setOutputFileName(QString());
    fuvClsPreviewPort::install(nullptr);
    EXPECT_TRUE(printed);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Lee Park")));
    EXPECT_TRUE(text.contains(QStringLiteral("Way Paid")));
}
