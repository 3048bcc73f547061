#include "printing/fuvClsColor.h"
#include "printing/fuvClsRectangle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct EventCounter {
    explicit EventCounter(fuvClsRectangle& rectangle)
    {
        QObject::connect(&rectangle, &fuvClsRectangle::Presize, [this] { ++presize; });
        QObject::connect(&rectangle, &fuvClsRectangle::Resize, [this] { ++resize; });
    }
    int presize = 0;
    int resize = 0;
};

void expectEdges(const fuvClsRectangle& r, double left, double top, double right, double bottom)
{
    EXPECT_DOUBLE_EQ(r.Left(), left);
    EXPECT_DOUBLE_EQ(r.Top(), top);
    EXPECT_DOUBLE_EQ(r.Right(), right);
    EXPECT_DOUBLE_EQ(r.Bottom(), bottom);
}

} // namespace

TEST(fuvClsRectangle, SettingAnEdgeToItsValueRaisesNothing)
{
    fuvClsRectangle rectangle(5, 0, 10, 10);
    EventCounter events(rectangle);
    rectangle.setLeft(5);
    EXPECT_EQ(events.presize, 0);
    EXPECT_EQ(events.resize, 0);
    rectangle.setLeft(6);
    EXPECT_EQ(events.presize, 1);
    EXPECT_EQ(events.resize, 1);
}

TEST(fuvClsRectangle, NegativeWidthIsZero)
{
    fuvClsRectangle rectangle(100, 0, 300, 10);
    rectangle.setWidth(-5);
    EXPECT_DOUBLE_EQ(rectangle.Right(), 100);
}

TEST(fuvClsRectangle, AdjustKeepsMissingEdgesAndMoveKeepsSize)
{
    fuvClsRectangle adjusted(0, 0, 100, 50);
    adjusted.Adjust(10, 20);
    expectEdges(adjusted, 10, 20, 100, 50);
    EXPECT_DOUBLE_EQ(adjusted.Width(), 90);
    EXPECT_DOUBLE_EQ(adjusted.Height(), 30);

    fuvClsRectangle moved(0, 0, 100, 50);
    moved.Move(10, 20);
    expectEdges(moved, 10, 20, 110, 70);
}

TEST(fuvClsRectangle, BatchRaisesOnePresizeAndAtMostOneResize)
{
    fuvClsRectangle rectangle(0, 0, 100, 50);
    EventCounter events(rectangle);
    rectangle.Move(1, 2, 3, 4);
    EXPECT_EQ(events.presize, 1);
    EXPECT_EQ(events.resize, 1);
    rectangle.Move(1, 2, 3, 4);
    EXPECT_EQ(events.presize, 2);
    EXPECT_EQ(events.resize, 1);
    rectangle.Size(3, 4);
    rectangle.Adjust(1, 2, 4, 6);
    EXPECT_EQ(events.presize, 4);
    EXPECT_EQ(events.resize, 1);
    fuvClsRectangle other(9, 9, 19, 19);
    rectangle.CopyFrom(other);
    EXPECT_EQ(events.presize, 5);
    EXPECT_EQ(events.resize, 2);
}

TEST(fuvClsRectangle, ChangeInsideResizeRaisesNoNestedResize)
{
    fuvClsRectangle rectangle(0, 0, 100, 50);
    EventCounter events(rectangle);
    QObject::connect(&rectangle, &fuvClsRectangle::Resize,
                     [&rectangle] { rectangle.setLeft(rectangle.Left() + 1); });
    rectangle.setTop(5);
    EXPECT_EQ(events.presize, 2);
    EXPECT_EQ(events.resize, 1);
    EXPECT_DOUBLE_EQ(rectangle.Left(), 1);
}

TEST(fuvClsRectangle, CopyIsIndependent)
{
    fuvClsRectangle source(1, 2, 3, 4);
    auto copy = source.copy();
    EventCounter events(source);
    source.setLeft(0);
    expectEdges(*copy, 1, 2, 3, 4);
    copy->setLeft(-5);
    EXPECT_EQ(events.presize, 1);
}

TEST(fuvClsColor, SplitsComponentsAndAppliesBrightness)
{
    fuvClsColor color;
    int changes = 0;
    QObject::connect(&color, &fuvClsColor::Change, [&changes] { ++changes; });
    color.setColor(0xFF8040);
    EXPECT_EQ(color.Red(), 0x40);
    EXPECT_EQ(color.Green(), 128);
    EXPECT_EQ(color.Blue(), 255);
    color.setBrightness(0.75);
    EXPECT_EQ(color.color(), fuvClsColor::rgb(48, 96, 191));
    EXPECT_EQ(changes, 2);
    color.setBrightness(0.75);
    EXPECT_EQ(changes, 2);

    color.setColor(fuvClsColor::rgb(200, 10, 0));
    color.setBrightness(2);
    EXPECT_EQ(color.color(), fuvClsColor::rgb(255, 20, 0));
    color.setBrightness(-1);
    EXPECT_EQ(color.color(), 0u);
}

TEST(fuvClsColor, RoundsHalvesToEvenAndTranslatesSystemColours)
{
    fuvClsColor color;
    color.setColor(fuvClsColor::rgb(255, 253, 0));
    color.setBrightness(0.5); // 127.5 and 126.5
    EXPECT_EQ(color.color(), fuvClsColor::rgb(128, 126, 0));

    // Reading a part of a system colour gives the part of its current RGB
    // value, which the object keeps from then on: setting that value again
    // changes nothing.
    const QColor workspace = QGuiApplication::palette().color(QPalette::Dark);
    fuvClsColor system;
    system.setColor(0x8000000Cu); // application workspace
    EXPECT_EQ(system.Red(), workspace.red());
    EXPECT_EQ(system.Green(), workspace.green());
    EXPECT_EQ(system.Blue(), workspace.blue());
    QSignalSpy changes(&system, &fuvClsColor::Change);
    system.setColor(fuvClsColor::rgb(workspace.red(), workspace.green(), workspace.blue()));
    EXPECT_EQ(changes.count(), 0);
    system.setColor(0x8000000Cu);
    EXPECT_EQ(changes.count(), 1);
}

TEST(fuvClsColor, ScrollBarColourIsAColourOfItsOwnWhenDrawn)
{
    // Only a colour object keeps the value as it is; drawing in it, such as the
    // unprintable band of the letters' sheet, uses the scroll-bar colour.
    const QColor scrollBar = QGuiApplication::palette().color(QPalette::Mid);
    ASSERT_NE(scrollBar, QColor(Qt::black));
    EXPECT_EQ(fuvClsColor::toQColor(0x80000000u).rgb(), scrollBar.rgb());
    fuvClsColor color;
    color.setColor(0x80000000u);
    EXPECT_EQ(color.Red(), 0);
    EXPECT_EQ(color.Blue(), 0);
}
