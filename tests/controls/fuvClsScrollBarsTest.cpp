#include "controls/fuvClsScrollBars.h"

#include "controls/fuvModControls.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class ScrollBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(320, 240);
        bars.Create(&area);
        bars.setVisible(0, true);
        bars.setVisible(1, true);
        bars.setMin(0, 0);
        bars.setMin(1, 0);
    }
    static int tw(int pixels) { return int(pixels * fuvModControls::twipsPerPixelX()); }

    QAbstractScrollArea area;
    fuvClsScrollBars bars;
};

} // namespace

TEST_F(ScrollBars, AdjustSetsPageMaximumAndEnabledState)
{
    bars.setValue(0, 0);
    bars.Adjust(tw(1000), tw(500), tw(300), tw(600));
    EXPECT_EQ(bars.LargeChange(0), 300);
    EXPECT_EQ(bars.Max(0), 700);
    EXPECT_TRUE(bars.Enabled(0));
    EXPECT_EQ(bars.Max(1), 0);
    EXPECT_FALSE(bars.Enabled(1));
    EXPECT_FALSE(area.verticalScrollBar()->isEnabled());
    EXPECT_TRUE(bars.Visible(0));
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(ScrollBars, ValueKeepsItsPlaceWithinTheNewRange)
{
    bars.Adjust(tw(1000), tw(1000), tw(300), tw(300));
    bars.setValue(0, 400);
    QSignalSpy changes(&bars, &fuvClsScrollBars::Change);
    bars.Adjust(tw(1000), tw(1000), tw(400), tw(300));
    EXPECT_EQ(bars.value(0), 400);
    EXPECT_EQ(changes.count(), 0);
    bars.Adjust(tw(1000), tw(1000), tw(1200), tw(300)); // view wider than the area
    EXPECT_EQ(bars.value(0), 0);
    EXPECT_EQ(bars.Max(0), 0);
    EXPECT_FALSE(bars.Enabled(0));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ScrollBars, ChangeIsRaisedOncePerRealMove)
{
    bars.Adjust(tw(1000), tw(1000), tw(300), tw(300));
    QSignalSpy changes(&bars, &fuvClsScrollBars::Change);
    QScrollBar* h = area.horizontalScrollBar();
    const struct {
        QAbstractSlider::SliderAction action;
        int value;
        int changes;
    } steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 1, 1},
        {QAbstractSlider::SliderPageStepAdd, 301, 2},
        {QAbstractSlider::SliderToMaximum, 700, 3},
        {QAbstractSlider::SliderSingleStepAdd, 700, 3},
        {QAbstractSlider::SliderPageStepSub, 400, 4},
        {QAbstractSlider::SliderToMinimum, 0, 5},
        {QAbstractSlider::SliderSingleStepSub, 0, 5},
    };
    for (const auto& step : steps) {
        h->triggerAction(step.action);
        EXPECT_EQ(bars.value(0), step.value);
        EXPECT_EQ(changes.count(), step.changes);
    }
    bars.setValue(0, 0);
    EXPECT_EQ(changes.count(), 5);
    bars.setValue(0, 5000); // kept within the range
    EXPECT_EQ(bars.value(0), 700);
    EXPECT_EQ(changes.count(), 6);
}

// The window's scroll messages move the bar they name: codes 0 to 3 by a
// line or a page, 6 and 7 to the ends, 5 to the thumb's track position;
// 4, 8 and other messages move nothing.
TEST_F(ScrollBars, ScrollMessagesMoveTheirBarAndReportOnce)
{
    bars.Adjust(tw(1000), tw(1000), tw(300), tw(300));
    bars.setSmallChange(1, 10);
    QSignalSpy changes(&bars, &fuvClsScrollBars::Change);
    const struct {
        quint32 message;
        quintptr code;
        int horizontal;
        int vertical;
        int changes;
    } steps[] = {
        {277, 1, 0, 10, 1},    {277, 3, 0, 310, 2},         {276, 7, 700, 310, 3},
        {276, 1, 700, 310, 3}, {276, 0x30001, 700, 310, 3}, {277, 0, 700, 300, 4},
        {277, 2, 700, 0, 5},   {277, 0, 700, 0, 5},         {277, 4, 700, 0, 5},
        {277, 8, 700, 0, 5},   {276, 6, 0, 0, 6},           {15, 1, 0, 0, 6},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(bars.WindowProc(0, step.message, step.code, 0), 0);
        EXPECT_EQ(bars.value(0), step.horizontal) << step.message << " " << step.code;
        EXPECT_EQ(bars.value(1), step.vertical) << step.message << " " << step.code;
        EXPECT_EQ(changes.count(), step.changes) << step.message << " " << step.code;
    }
    area.verticalScrollBar()->setTracking(false);
    area.verticalScrollBar()->setSliderPosition(120); // the thumb dragged, not yet followed
    EXPECT_EQ(bars.WindowProc(0, 277, 5, 0), 0);
    EXPECT_EQ(bars.value(1), 120);
    EXPECT_EQ(changes.count(), 7);
    EXPECT_EQ(bars.MsgResponse(), 1);
}

TEST_F(ScrollBars, DraggingReportsEveryTrackPosition)
{
    bars.Adjust(tw(1000), tw(1000), tw(300), tw(300));
    QSignalSpy changes(&bars, &fuvClsScrollBars::Change);
    QScrollBar* v = area.verticalScrollBar();
    v->setSliderDown(true);
    for (int position : {10, 20, 30})
        v->setSliderPosition(position);
    v->setSliderDown(false);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(bars.value(1), 30);
}

TEST_F(ScrollBars, LeftAndTopAreTheNegatedPositionsInTwips)
{
    bars.Adjust(tw(1000), tw(1000), tw(300), tw(300));
    bars.setValue(0, 40);
    bars.setValue(1, 7);
    EXPECT_DOUBLE_EQ(bars.Left(), -40 * fuvModControls::twipsPerPixelX());
    EXPECT_DOUBLE_EQ(bars.Top(), -7 * fuvModControls::twipsPerPixelY());
}

TEST_F(ScrollBars, StylesAndStatesOfTheFallback)
{
    fuvClsScrollBars fresh;
    EXPECT_FALSE(fresh.Enabled(0));
    EXPECT_FALSE(fresh.Visible(1));
    EXPECT_FALSE(fresh.CanBeFlat());
    fresh.setStyle(2);
    EXPECT_EQ(fresh.Style(), 0);
    EXPECT_EQ(fresh.value(0), 0); // unbound: reads nothing
    // Binding to another area releases the first one.
    QAbstractScrollArea second;
    bars.Adjust(tw(1000), tw(1000), tw(300), tw(300));
    bars.Create(&second);
    QSignalSpy changes(&bars, &fuvClsScrollBars::Change);
    area.horizontalScrollBar()->setValue(50);
    EXPECT_EQ(changes.count(), 0);
}

TEST(fuvClsScrollBarsLoose, BarsPlacedByTheWindowItself)
{
    QWidget window;
    auto* h = new QScrollBar(Qt::Horizontal, &window);
    auto* v = new QScrollBar(Qt::Vertical, &window);
    fuvClsScrollBars bars;
    bars.Create(h, v);
    window.show();
    bars.setVisible(1, false);
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(h->isVisible());
    const int tw = int(fuvModControls::twipsPerPixelX());
    bars.Adjust(800 * tw, 100 * tw, 200 * tw, 300 * tw);
    QSignalSpy changes(&bars, &fuvClsScrollBars::Change);
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bars.value(0), 200);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(v->isEnabled());
}
