#include "FormDeals.h"
#include "FormWindowsFixture.h"
#include "deal/qevClsDeal.h"
#include "forms/BuyersGuideForm.h"
#include "forms/ui/QXVfrmBuyersGuidePrint.h"
#include "forms/ui/QXVfrmTitleAppPrint.h"
#include "forms/ui/ScannedFormScroller.h"
#include "forms/ui/ScannedFormWindow.h"
#include "forms/ui/qevFrmTitleInfo.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

// A form's page larger than its window is brought into view with scroll
// bars and the mouse wheel, as in the other previews.

namespace ScannedFormScrollingTesting {

QString currentLocation()
{
    return QStringLiteral("01");
}

// One notch of the mouse wheel over the picture.
void turnWheel(QWidget* picture, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(20, 20);
    QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
}

// Zooms in until the page is larger than the frame both ways; false when
// the largest zoom does not get there.
bool zoomPastTheFrame(ScannedFormWindow& window)
{
    for (int step = 0; step < 60; ++step) {
        if (window.picture()->width() > window.frame()->width() &&
            window.picture()->height() > window.frame()->height())
            return true;
        QTest::mouseClick(window.zoomInButton(), Qt::LeftButton);
    }
    return false;
}

void expectThePageScrolls(ScannedFormWindow& window)
{
    QLabel* picture = window.picture();
    QWidget* frame = window.frame();
    QScrollBar* down = window.scroller()->vertical();
    QScrollBar* across = window.scroller()->horizontal();
    ASSERT_TRUE(zoomPastTheFrame(window));
    EXPECT_TRUE(down->isVisible());
    EXPECT_TRUE(across->isVisible());
    const QPoint resting = picture->pos();
    EXPECT_EQ(down->value(), 0);
    EXPECT_EQ(across->value(), 0);

    // The wheel turned towards the user scrolls down, with Shift sideways.
    turnWheel(picture, -1);
    EXPECT_EQ(down->value(), qMin(3 * down->singleStep(), down->maximum()));
    EXPECT_GT(down->value(), 0);
    EXPECT_EQ(picture->pos(), resting - QPoint(0, down->value()));
    turnWheel(picture, -1, Qt::ShiftModifier);
    EXPECT_EQ(across->value(), qMin(3 * across->singleStep(), across->maximum()));
    EXPECT_GT(across->value(), 0);
    EXPECT_EQ(picture->pos(), resting - QPoint(across->value(), down->value()));
    turnWheel(picture, 5);
    EXPECT_EQ(down->value(), 0);

    // At the end of both bars the page's bottom right corner is in view,
    // with the same margin as at its top left.
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    const QRect page = picture->geometry();
    EXPECT_EQ(page.right() + 1 + resting.x(), frame->width() - down->width());
    EXPECT_EQ(page.bottom() + 1 + resting.y(), frame->height() - across->height());

    // A drag goes on from there, and the bars follow it.
    const int before = down->value();
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 130), picture->mapToGlobal(QPointF(100, 130)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    // The release is measured from the press, as the drag's own test says.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(picture->pos().y(), page.top() + 30);
    EXPECT_EQ(down->value(), before - 30);

    // A page that fits again needs no bars.
    for (int step = 0; step < 60; ++step)
        QTest::mouseClick(window.zoomOutButton(), Qt::LeftButton);
    down->setValue(0);
    across->setValue(0);
    EXPECT_LE(picture->width() + 2 * resting.x(), frame->width());
    EXPECT_FALSE(down->isVisible());
    EXPECT_FALSE(across->isVisible());
}

} // namespace ScannedFormScrollingTesting

TEST_F(FormWindowsTest, ATitleApplicationLargerThanItsWindowScrolls)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    window.openFor(FormDeals::sale(10000, QStringLiteral("Note")));
    showActive(window);
    // The window settles at its zoom half a second after it comes up.
    QTRY_VERIFY_WITH_TIMEOUT(!window.timer()->isActive(), 30000);
    ScannedFormScrollingTesting::expectThePageScrolls(window);
}

TEST_F(FormWindowsTest, ABuyersGuideLargerThanItsWindowScrolls)
{
    BuyersGuideForm::Warranty warranty;
    QXVfrmBuyersGuidePrint window(warranty, ScannedFormScrollingTesting::currentLocation);
    ASSERT_TRUE(window.load());
    window.setDeal(FormDeals::sale(10000, QStringLiteral("Retail")));
    showActive(window);
    ScannedFormScrollingTesting::expectThePageScrolls(window);
}
