#include "FormDeals.h"
#include "FormWindowsFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "forms/ui/QXVfrmBGInput.h"
#include "forms/ui/QXVfrmBuyersGuidePrint.h"
#include "inventory/qevClsCar.h"
#include "printing/ui/fuvModPrintingUi.h"

#include <QGroupBox>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QTest>

// The buyers guide window and its warranty input.

namespace BuyersGuideWindowsTesting {

QString currentLocation()
{
    return QStringLiteral("01");
}

} // namespace BuyersGuideWindowsTesting

TEST_F(FormWindowsTest, TheGuidePrintsItsFrontAndItsBackToPdf)
{
    BuyersGuideForm::Warranty warranty;
    QXVfrmBuyersGuidePrint window(warranty, BuyersGuideWindowsTesting::currentLocation);
    ASSERT_TRUE(window.load());
    window.setDeal(FormDeals::sale(10000, QStringLiteral("Retail")));
    EXPECT_FALSE(window.printButton()->isEnabled());
    showActive(window);
    EXPECT_TRUE(window.printButton()->isEnabled());
    EXPECT_TRUE(window.printBackButton()->isEnabled());
    EXPECT_DOUBLE_EQ(window.zoom(), 1.2);
    screenshot(window, QStringLiteral("forms-buyers-guide.png"));

    const QString front = printNextToPdf(QStringLiteral("forms-buyers-guide-front.pdf"));
    QTest::mouseClick(window.printButton(), Qt::LeftButton);
    const QString back = printNextToPdf(QStringLiteral("forms-buyers-guide-back.pdf"));
    QTest::mouseClick(window.printBackButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().toStdString();
    const QString frontText = pdfText(front);
    if (frontText.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Gamma", "Wagon", "2004", "1FTEX15H1RKA00002", "X"})
        EXPECT_TRUE(frontText.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(frontText.contains(QStringLiteral("Dealership")));
    const QString backText = pdfText(back);
    EXPECT_TRUE(backText.contains(QStringLiteral("Dealership")));
    EXPECT_FALSE(backText.contains(QStringLiteral("Gamma")));
}

TEST_F(FormWindowsTest, ACancelledGuidePrintDrawsThePreviewAgain)
{
    BuyersGuideForm::Warranty warranty;
    QXVfrmBuyersGuidePrint window(warranty, BuyersGuideWindowsTesting::currentLocation);
    ASSERT_TRUE(window.load());
    window.setDeal(FormDeals::sale(10000, QStringLiteral("Retail")));
    showActive(window);
    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) { return false; });
    for (QPushButton* button : {window.printButton(), window.printBackButton()}) {
        QSignalSpy drawn(&window, &ScannedFormWindow::previewDrawn);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(drawn.count(), 1) << button->text().toStdString();
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().toStdString();
}

TEST_F(FormWindowsTest, SpanishBackIsPrintedAndEveryOpeningStartsAsIs)
{
    BuyersGuideForm::Warranty warranty;
    warranty.AsIs = false;
    warranty.Limited = true;
    {
        QXVfrmBuyersGuidePrint window(warranty, BuyersGuideWindowsTesting::currentLocation);
        EXPECT_TRUE(warranty.AsIs);
        EXPECT_TRUE(warranty.Limited);
        ASSERT_TRUE(window.load());
        window.setDeal(FormDeals::sale(10000, QStringLiteral("Retail")));
        showActive(window);
        window.spanishOption()->click();
        EXPECT_TRUE(window.isSpanish());
        const QString back = printNextToPdf(QStringLiteral("forms-buyers-guide-spanish-back.pdf"));
        EXPECT_TRUE(window.print(1));
        EXPECT_TRUE(window.isSpanish());
        const QString text = pdfText(back);
        if (!text.isEmpty()) {
            EXPECT_TRUE(text.contains(QStringLiteral("Dealership")));
        }
    }
    QXVfrmBuyersGuidePrint again(warranty, BuyersGuideWindowsTesting::currentLocation);
    ASSERT_TRUE(again.load());
    EXPECT_FALSE(again.isSpanish());
}

TEST_F(FormWindowsTest, TheWarrantyInputHandsBackWhatWasChosen)
{
    BuyersGuideForm::Warranty warranty;
    {
        QXVfrmBGInput input(warranty);
        EXPECT_TRUE(input.asIs()->isChecked());
        EXPECT_FALSE(input.typeFrame()->isEnabled());
        EXPECT_FALSE(input.limitedFrame()->isEnabled());
        input.show();
        input.withWarranty()->click();
        EXPECT_TRUE(input.typeFrame()->isEnabled());
        input.limited()->click();
        EXPECT_TRUE(input.limitedFrame()->isEnabled());
        input.labor()->setValue(0.5);
        input.parts()->setValue(0.25);
        for (const char* system : {"Engine", "", "Brakes"}) {
            input.systemsBox()->setText(QString::fromLatin1(system));
            QTest::keyClick(input.systemsBox(), Qt::Key_Return);
        }
        QTest::keyClicks(input.durationBox(), QStringLiteral("30 days"));
        QTest::keyClick(input.durationBox(), Qt::Key_Return);
        EXPECT_EQ(input.systems()->count(), 3);
        EXPECT_TRUE(input.systemsBox()->text().isEmpty());
        screenshot(input, QStringLiteral("forms-buyers-guide-warranty.png"));
        input.close();
    }
    EXPECT_FALSE(warranty.AsIs);
    EXPECT_TRUE(warranty.Limited);
    EXPECT_DOUBLE_EQ(warranty.LaborPercent, 0.5);
    EXPECT_DOUBLE_EQ(warranty.PartsPercent, 0.25);
    EXPECT_EQ(BuyersGuideForm::entries(warranty.SystemsCovered),
              (QStringList{QStringLiteral("Engine"), QString(), QStringLiteral("Brakes")}));
    EXPECT_EQ(BuyersGuideForm::entries(warranty.Duration), QStringList{QStringLiteral("30 days")});

    QXVfrmBGInput again(warranty);
    EXPECT_TRUE(again.limited()->isChecked());
    EXPECT_TRUE(again.limitedFrame()->isEnabled());
    EXPECT_EQ(again.systems()->count(), 3);
    again.systems()->setCurrentRow(1);
    emit again.systems()->itemDoubleClicked(again.systems()->item(1));
    EXPECT_EQ(again.systems()->count(), 2);
    again.asIs()->click();
    again.accept();
    EXPECT_TRUE(warranty.AsIs);
    EXPECT_TRUE(warranty.Limited);
    EXPECT_EQ(BuyersGuideForm::entries(warranty.SystemsCovered).size(), 2);

    // Sold as is with a limited warranty kept: Limited is still chosen
    // (its frame disabled does not stop the filling) and handed back.
    QXVfrmBGInput third(warranty);
    EXPECT_TRUE(third.asIs()->isChecked());
    EXPECT_TRUE(third.limited()->isChecked());
    EXPECT_FALSE(third.typeFrame()->isEnabled());
    EXPECT_TRUE(third.limitedFrame()->isEnabled());
    third.accept();
    EXPECT_TRUE(warranty.AsIs);
    EXPECT_TRUE(warranty.Limited);
}

TEST_F(FormWindowsTest, TheWarrantyInputHasNoCancelSoEscapeKeepsItOpen)
{
    BuyersGuideForm::Warranty warranty;
    QXVfrmBGInput input(warranty);
    showActive(input);
    input.withWarranty()->setFocus();
    QTest::keyClick(input.withWarranty(), Qt::Key_Escape);
    EXPECT_TRUE(input.isVisible());
    input.withWarranty()->click();
    input.close();
    EXPECT_FALSE(warranty.AsIs);
}

TEST_F(FormWindowsTest, EnterOutsideTheEntryBoxesLeavesTheWarrantyInputOpen)
{
    BuyersGuideForm::Warranty warranty;
    QXVfrmBGInput input(warranty);
    showActive(input);
    input.withWarranty()->click();
    input.limited()->click();
    for (QWidget* control : std::initializer_list<QWidget*>{input.withWarranty(), input.labor()}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_TRUE(input.isVisible()) << control->objectName().toStdString();
    }
    auto* ok = input.findChild<QPushButton*>(QStringLiteral("cmbOk"));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(input.isVisible());
    EXPECT_TRUE(warranty.Limited);
}

// Print Back takes the frame's Print place at |W - 1725| and Print stands at
// |W - 2940| (W the window's outer width in twips, which the preview frame's
// width |W - 870| gives back), on the row |H - 1290| of Edit Info and the
// language options, at the opening size and after a resize; the window has
// no Close button, Escape closes it.
TEST_F(FormWindowsTest, TheGuidesPrintButtonsFollowTheRightEdgeAndEscapeClosesTheWindow)
{
    BuyersGuideForm::Warranty warranty;
    QXVfrmBuyersGuidePrint window(warranty, BuyersGuideWindowsTesting::currentLocation);
    ASSERT_TRUE(window.load());
    window.setDeal(FormDeals::sale(10000, QStringLiteral("Retail")));
    showActive(window);
    auto* editInfo = window.findChild<QPushButton*>(QStringLiteral("cmbEditInfo"));
    ASSERT_NE(editInfo, nullptr);
    const auto px = [](int twips) { return twips / 15; };
    for (const QSize size : {window.size(), window.size() + QSize(300, 120)}) {
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        const int outerWidth = window.frame()->width() + px(870);
        const QRect print = window.printButton()->geometry();
        const QRect back = window.printBackButton()->geometry();
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_EQ(back.left(), outerWidth - px(1725));
        EXPECT_EQ(print.left(), outerWidth - px(2940));
        EXPECT_EQ(print.top(), back.top());
        EXPECT_EQ(print.top(), editInfo->y());
    }
    screenshot(window, QStringLiteral("forms-buyers-guide-buttons.png"));
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_NE(button->text(), QStringLiteral("Close"));
        EXPECT_NE(button->text(), QStringLiteral("Exit"));
    }
    window.printButton()->setFocus();
    QTest::keyClick(window.printButton(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}
