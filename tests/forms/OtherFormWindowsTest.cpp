#include "FormDeals.h"
#include "FormWindowsFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "forms/ui/JZPfrmDownSheet.h"
#include "forms/ui/QXVfrmPrintTradeEqDisc.h"
#include "forms/ui/QXVfrmRepoAffidavit.h"
#include "inventory/qevClsCar.h"
#include "support/FakePreviewPort.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The repossession affidavit, the trade-in equity disclosure and the
// window sticker's window.

namespace OtherFormWindowsTesting {

QString currentLocation()
{
    return QStringLiteral("01");
}

} // namespace OtherFormWindowsTesting

TEST_F(FormWindowsTest, TheAffidavitRedrawsOnceElevenTicksAfterTheLastEdit)
{
    QXVfrmRepoAffidavit window(OtherFormWindowsTesting::currentLocation);
    ASSERT_TRUE(window.load());
    window.setDeal(FormDeals::sale(10000, QStringLiteral("Note")));
    QSignalSpy drawn(&window, &ScannedFormWindow::previewDrawn);
    showActive(window);
    // Shown at 1.2, then one step out at once.
    ASSERT_GE(drawn.count(), 2);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.1);
    // Coming back from its own print dialog or boxes, or from another
    // program, zooms out no further.
    for (int i = 0; i < 2; ++i) {
        QEvent away(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &away);
        QEvent back(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &back);
    }
    EXPECT_DOUBLE_EQ(window.zoom(), 1.1);
    drawn.clear();

    QTest::keyClicks(window.titleNumber(), QStringLiteral("TX-42"));
    EXPECT_EQ(window.timer()->interval(), 50);
    EXPECT_EQ(window.countdown(), 11);
    EXPECT_EQ(drawn.count(), 0);
    ASSERT_TRUE(drawn.wait(10000));
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(window.countdown(), 0);
    EXPECT_FALSE(window.timer()->isActive());

    window.repossessed()->setDate(QDate(2026, 3, 5));
    EXPECT_EQ(window.timer()->interval(), 80);
    EXPECT_EQ(window.countdown(), 11);
    ASSERT_TRUE(drawn.wait(10000));
    EXPECT_EQ(window.entries().repossessed, QDate(2026, 3, 5));

    // The floor plan lien opens the dealer's name box and redraws at once.
    EXPECT_FALSE(window.dealersName()->isEnabled());
    window.floorPlanLien()->click();
    EXPECT_TRUE(window.dealersName()->isEnabled());
    EXPECT_EQ(drawn.count(), 3);
    window.termsOfLien()->click();
    EXPECT_FALSE(window.dealersName()->isEnabled());
    screenshot(window, QStringLiteral("forms-repo-affidavit.png"));
}

TEST_F(FormWindowsTest, TheAffidavitPrintsToPdf)
{
    QXVfrmRepoAffidavit window(OtherFormWindowsTesting::currentLocation);
    ASSERT_TRUE(window.load());
    window.setDeal(FormDeals::sale(10000, QStringLiteral("Note")));
    window.floorPlanLien()->click();
    window.dealersName()->setText(QStringLiteral("Floor Finance"));
    window.titleNumber()->setText(QStringLiteral("TX-0042"));
    const QString path = printNextToPdf(QStringLiteral("forms-repo-affidavit.pdf"));
    EXPECT_TRUE(window.print(0));
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"1FTEX15H1RKA00002", "Dealership", "TX-0042"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // The floor-plan line names the company again, not the name typed.
    EXPECT_EQ(text.count(QStringLiteral("Dealership")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("Floor Finance")));
}

TEST_F(FormWindowsTest, TheEquityDisclosureLoadsItsDealerAndSettlesAtZoomOne)
{
    QXVfrmPrintTradeEqDisc window;
    ASSERT_TRUE(window.load());
    std::shared_ptr<qevClsDeal> deal = FormDeals::sale(12500, QStringLiteral("Note"));
    FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K069000001"), 2000, 2500.5);
    window.setDeal(deal);
    QSignalSpy drawn(&window, &ScannedFormWindow::previewDrawn);
    showActive(window);
    while (window.zoom() > 1.05 && drawn.wait(10000)) {
    }
    EXPECT_DOUBLE_EQ(window.zoom(), 1.0);
    screenshot(window, QStringLiteral("forms-trade-equity.png"));
    const QString path = printNextToPdf(QStringLiteral("forms-trade-equity.pdf"));
    EXPECT_TRUE(window.print(0));
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"-500.5", "12500", "Dealership", "Dana Rivera"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(FormWindowsTest, TheStickerWindowAsksForACarAndKeepsAnEmptyDealWhenNoneIsChosen)
{
    FakePreviewPort port;
    int searches = 0;
    std::shared_ptr<const qevClsDeal> chosen;
    JZPfrmDownSheet::DealPicker picker = [&searches, &chosen] {
        ++searches;
        return chosen;
    };
    {
        JZPfrmDownSheet sheet(picker);
        boxes.answerNext(MessageBoxPort::Answer::No);
        sheet.load();
        EXPECT_EQ(searches, 0);
        EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Would you like to choose a vehicle?"));
        EXPECT_EQ(boxes.shown().last().title, QStringLiteral("A Response Is Required."));
        EXPECT_EQ(sheet.deal()->car().Make(), QStringLiteral("unknown"));
    }
    {
        // A cancelled search: the car stays unknown.
        JZPfrmDownSheet sheet(picker);
        sheet.load();
        EXPECT_EQ(searches, 1);
        EXPECT_EQ(sheet.deal()->stocknum(), -1);
        EXPECT_EQ(sheet.deal()->car().Make(), QStringLiteral("unknown"));
    }
    chosen = FormDeals::sale(10000, QStringLiteral("Retail"));
    JZPfrmDownSheet sheet(picker);
    sheet.load();
    EXPECT_EQ(sheet.deal(), chosen.get());
    // Amounts above a box's maximum are held at it.
    sheet.sellPrice()->setValue(75000);
    sheet.down()->setValue(1500);
    EXPECT_DOUBLE_EQ(sheet.sellPrice()->value(), 50000);
    sheet.show();
    screenshot(sheet, QStringLiteral("forms-window-sticker.png"));
    sheet.ok();
    ASSERT_EQ(port.windows().size(), 1);
    EXPECT_TRUE(port.windows().first()->modal);
    EXPECT_EQ(port.windows().first()->document.minMargins, 360);
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(FormWindowsTest, TheStickerWindowsCaptionsStandInTheirPlaces)
{
    JZPfrmDownSheet sheet({});
    struct Case {
        const char* name;
        const char* caption;
        QRect twips;
    };
    for (const Case& c : {Case{"Label1", "Enter Sell Price:", QRect(240, 240, 1575, 255)},
                          Case{"lbl", "Enter the Down Price:", QRect(240, 600, 1575, 255)}}) {
        const auto* label = sheet.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(label->geometry(), QRect(c.twips.x() / 15, c.twips.y() / 15,
                                           c.twips.width() / 15, c.twips.height() / 15))
            << c.name;
    }
}

TEST_F(FormWindowsTest, TheAffidavitsLienIsChosenByTheArrowKeysToo)
{
    QXVfrmRepoAffidavit window(OtherFormWindowsTesting::currentLocation);
    ASSERT_TRUE(window.load());
    showActive(window);
    window.termsOfLien()->setFocus();
    QSignalSpy drawn(&window, &ScannedFormWindow::previewDrawn);
    window.dealersName()->setText(QStringLiteral("Floor Finance"));
    drawn.clear();
    QTest::keyClick(window.termsOfLien(), Qt::Key_Right);
    QTest::keyClick(window.sequestration(), Qt::Key_Right);
    EXPECT_TRUE(window.floorPlanLien()->isChecked());
    EXPECT_TRUE(window.dealersName()->isEnabled());
    EXPECT_GE(drawn.count(), 2);
    QTest::keyClick(window.floorPlanLien(), Qt::Key_Left);
    EXPECT_TRUE(window.sequestration()->isChecked());
    EXPECT_FALSE(window.dealersName()->isEnabled());
    EXPECT_EQ(window.dealersName()->text(), QStringLiteral("Floor Finance"));
    EXPECT_EQ(window.entries().lien, RepoAffidavitForm::Lien::Sequestration);
}

TEST_F(FormWindowsTest, TheStickerPrintsOnlyFromItsOkButton)
{
    FakePreviewPort port;
    JZPfrmDownSheet sheet({});
    showActive(sheet);
    for (QWidget* box : {static_cast<QWidget*>(sheet.sellPrice()),
                         static_cast<QWidget*>(sheet.down())}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(port.windows().isEmpty());
}
