#include "platform/ui/WidgetMessageBoxPort.h"

#include "support/WindowTesting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The width a window frame needs to show the title whole: its text in the
// title bar's font, beside the frame's icon and its three buttons, with a
// title-bar height to spare for the frame's bolder title font.
int widthForTitle(const QWidget& box)
{
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return metrics.horizontalAdvance(box.windowTitle()) + 5 * titleBar;
}

} // namespace

// A short message under a longer title: the box is at least as wide as the
// title, so the frame shows it whole and not cut short.
TEST(WidgetMessageBoxPort, ABoxIsWideEnoughForItsTitle)
{
    const struct {
        const char* title;
        const char* text;
        MessageBoxPort::Icon icon;
    } cases[] = {
        {"Success!", "Car Added.", MessageBoxPort::Icon::Information},
        {"Success!", "OK", MessageBoxPort::Icon::None},
        {"Confirmation Required.", "Save?", MessageBoxPort::Icon::Question},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        int shownWidth = -1;
        int neededWidth = 0;
        QString shownTitle;
        WindowTesting::whenModal("QMessageBox", [&](QWidget* shown) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
            shownTitle = shown->windowTitle();
            shownWidth = shown->width();
            neededWidth = widthForTitle(*shown);
            static_cast<QMessageBox*>(shown)->accept();
        });
        WidgetMessageBoxPort port;
        const MessageBoxPort::Answer answer =
            port.ask({QString::fromLatin1(c.title), QString::fromLatin1(c.text),
                      MessageBoxPort::Buttons::Ok, c.icon});
        EXPECT_EQ(answer, MessageBoxPort::Answer::Ok);
        EXPECT_EQ(shownTitle, QString::fromLatin1(c.title));
        EXPECT_GE(shownWidth, neededWidth);
    }
}
