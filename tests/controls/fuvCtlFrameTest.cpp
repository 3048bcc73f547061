#include "controls/fuvCtlFrame.h"

#include "ControlTestWindow.h"
#include "controls/fuvModControls.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(fuvCtlFrame, CaptionIsStoredWithOneLeadingBlank)
{
    fuvCtlFrame frame;
    const struct {
        QString set;
        QString stored;
        QString read;
    } cases[] = {{u"Pending"_s, u" Pending"_s, u"Pending"_s},
                 {u" Already"_s, u" Already"_s, u"Already"_s},
                 {u""_s, u" "_s, u""_s}};
    for (const auto& c : cases) {
        frame.setCaption(c.set);
        EXPECT_EQ(frame.storedCaption(), c.stored);
        EXPECT_EQ(frame.Caption(), c.read);
    }
}

TEST(fuvCtlFrame, LinesAndStripFollowTheLayout)
{
    ControlTestWindow win;
    auto* frame = new fuvCtlFrame(win.window.get());
    QSignalSpy resizes(frame, &fuvCtlFrame::Resize);
    frame->setGeometry(0, 0, 200, 150);
    win.show();
    EXPECT_EQ(resizes.count(), 1);
    EXPECT_FALSE(frame->footerLine(0)->isVisibleTo(frame));
    frame->setFooterHeight(600);
    EXPECT_EQ(resizes.count(), 2);
    EXPECT_TRUE(frame->footerLine(1)->isVisibleTo(frame));
    const auto aboveBottom = [&](int i) {
        const int y = frame->footerLine(i)->mapTo(frame, QPoint(0, 0)).y();
        return int((frame->height() - y) * fuvModControls::twipsPerPixelY());
    };
    EXPECT_EQ(aboveBottom(0), 630);
    EXPECT_EQ(aboveBottom(1), 615);
    EXPECT_EQ(frame->footerLine(0)->width() - frame->footerLine(1)->width(), 2);

    frame->setCaptionSeparator(true);
    EXPECT_EQ(frame->headerLine(0)->mapTo(frame, QPoint(0, 0)).y() * 15, 300);
    EXPECT_EQ(frame->captionStrip()->mapTo(frame, QPoint(0, 0)).y() * 15, 30);
    EXPECT_EQ(frame->captionStrip()->width(), 200 - 5);
    frame->resize(4, 100);
    EXPECT_EQ(frame->captionStrip()->width(), 0);
}

TEST(fuvCtlFrame, DisablingLeavesTheChildrensOwnState)
{
    fuvCtlFrame frame;
    auto* child = new QCheckBox(&frame);
    frame.setEnabled(false);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_FALSE(child->testAttribute(Qt::WA_ForceDisabled)); // not disabled itself
    frame.setEnabled(true);
    EXPECT_TRUE(child->isEnabled());
}
