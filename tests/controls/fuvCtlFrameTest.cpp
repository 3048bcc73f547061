#include "controls/fuvCtlFrame.h"

#include "ControlTestWindow.h"
#include "common/PropertyBag.h"
#include "controls/fuvModControls.h"

#include <QCheckBox>
#include <QFrame>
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

TEST(fuvCtlFrame, TheBorderRunsAlongTheControlsTopEdge)
{
    // The frame lies 90 above the control, where its empty caption would
    // stand; its border line starts below that gap, on the control's top edge.
    ControlTestWindow win;
    auto* frame = new fuvCtlFrame(win.window.get());
    frame->setGeometry(0, 0, 200, 150);
    win.show();
    auto* border = frame->findChild<QFrame*>(u"fraFrame"_s);
    ASSERT_NE(border, nullptr);
    const QRect lines = border->frameRect().translated(border->pos());
    EXPECT_EQ(lines.top(), 0);
    EXPECT_EQ(lines.bottom(), frame->height() - 1);
    EXPECT_EQ(lines.width(), frame->width());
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

TEST(fuvCtlFrame, SavedPropertiesReadBackInTheirOrder)
{
    ControlTestWindow win;
    auto* frame = new fuvCtlFrame(win.window.get());
    PropertyBag bag;
    frame->WriteProperties(bag);
    EXPECT_TRUE(bag.names().isEmpty());
    frame->setCaption(u"Pending Updates"_s);
    frame->setFooterHeight(600);
    frame->WriteProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{u"Caption"_s, u"FooterHeight"_s}));
    // The caption is kept as it reads, without its leading blank.
    EXPECT_EQ(bag.ReadProperty(u"Caption"_s, QString()).toString(), u"Pending Updates"_s);

    auto* loaded = new fuvCtlFrame(win.window.get());
    QStringList told;
    const QObject listening; // goes before told does
    QObject::connect(loaded, &fuvCtlFrame::PropertyChanged, &listening,
                     [&](const QString& name) { told << name; });
    QSignalSpy resized(loaded, &fuvCtlFrame::Resize);
    loaded->ReadProperties(bag);
    EXPECT_EQ(loaded->storedCaption(), u" Pending Updates"_s);
    EXPECT_EQ(loaded->FooterHeight(), 600);
    EXPECT_FALSE(loaded->footerLine(0)->isHidden());
    EXPECT_EQ(resized.count(), 1);
    EXPECT_EQ(told, (QStringList{u"Caption"_s, u"Enabled"_s, u"Font"_s, u"CaptionSeparator"_s,
                                 u"FooterHeight"_s}));
}
