#include "controls/fuvCtlDialogButtons.h"

#include "ControlTestWindow.h"
#include "common/PropertyBag.h"
#include "controls/fuvModControls.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

int twipsLeft(const QPushButton* button, const QWidget* bar)
{
    return int(button->mapTo(bar, QPoint(0, 0)).x() * fuvModControls::twipsPerPixelX());
}

class DialogButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar = new fuvCtlDialogButtons(win.window.get());
        win.show();
    }
    int W() const { return int(bar->width() * fuvModControls::twipsPerPixelX()); }

    ControlTestWindow win;
    fuvCtlDialogButtons* bar = nullptr;
};

} // namespace

TEST_F(DialogButtons, LayoutsPlaceTheirButtonsAtTheRightEnd)
{
    const struct {
        int buttons;
        QList<int> fromRight; // W minus the left edge, per shown button
    } layouts[] = {{1, {2595, 1320}}, {2, {3870, 2595, 1320}}, {3, {3720, 2595, 1320}}};
    for (const auto& layout : layouts) {
        bar->setButtons(layout.buttons);
        QList<QPushButton*> shown;
        if (layout.buttons == 3)
            shown = {bar->cmdBack(), bar->cmdOk(3), bar->cmdCancel(3)};
        else if (layout.buttons == 2)
            shown = {bar->cmdOk(2), bar->cmdCancel(2), bar->cmdApply()};
        else
            shown = {bar->cmdOk(1), bar->cmdCancel(1)};
        ASSERT_EQ(shown.size(), layout.fromRight.size());
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i]->isVisibleTo(win.window.get()));
            EXPECT_EQ(W() - twipsLeft(shown[i], bar), layout.fromRight[i]) << layout.buttons;
            EXPECT_EQ(
                int(shown[i]->mapTo(bar, QPoint(0, 0)).y() * fuvModControls::twipsPerPixelY()),
                240);
        }
        EXPECT_EQ(bar->defaultButton(), bar->cmdOk(layout.buttons));
        EXPECT_EQ(bar->cancelButton(), bar->cmdCancel(layout.buttons));
    }
    bar->setButtons(0);
    for (QPushButton* b : bar->findChildren<QPushButton*>())
        EXPECT_FALSE(b->isVisibleTo(win.window.get()));
    EXPECT_EQ(bar->defaultButton(), nullptr);
}

TEST_F(DialogButtons, DocksToTheBottomOfItsWindowAndFollowsIt)
{
    EXPECT_EQ(bar->geometry(), QRect(0, 320 - 48, 480, 48));
    win.window->resize(640, 400);
    EXPECT_EQ(bar->geometry(), QRect(0, 400 - 48, 640, 48));
    EXPECT_EQ(W() - twipsLeft(bar->cmdCancel(1), bar), 1320);
}

TEST_F(DialogButtons, BarInsideAContainerNeverDocks)
{
    QWidget* panel = new QWidget(win.window.get());
    panel->setGeometry(10, 10, 300, 200);
    auto* inner = new fuvCtlDialogButtons(panel);
    inner->setGeometry(0, 0, 250, 100);
    panel->show();
    EXPECT_EQ(inner->geometry(), QRect(0, 0, 250, 48));
}

// The separator frame runs from its designed top at the first layout and from
// its laid-out top afterwards; either way it reaches below the control.
TEST_F(DialogButtons, TheSeparatorFrameIsTallerAtItsFirstLayout)
{
    QWidget* panel = new QWidget(win.window.get());
    panel->setGeometry(10, 10, 300, 200);
    auto* inner = new fuvCtlDialogButtons(panel);
    inner->setGeometry(0, 0, 250, 48);
    const auto* frame = inner->findChild<QWidget*>(u"fraDialogBar"_s);
    ASSERT_TRUE(frame);
    panel->show();
    const auto twipsHigh = [frame] {
        return int(frame->height() * fuvModControls::twipsPerPixelY());
    };
    EXPECT_EQ(twipsHigh(), 840);
    inner->resize(260, 48);
    EXPECT_EQ(twipsHigh(), 795);
    EXPECT_EQ(int(inner->cmdOk(1)->mapTo(inner, QPoint(0, 0)).y() *
                  fuvModControls::twipsPerPixelY()),
              240);
}

TEST_F(DialogButtons, EnterAndEscapePressTheSetsDefaultAndCancel)
{
    bar->setButtons(3);
    QSignalSpy next(bar, &fuvCtlDialogButtons::ClickNext);
    QSignalSpy cancel(bar, &fuvCtlDialogButtons::ClickCancel);
    QSignalSpy ok(bar, &fuvCtlDialogButtons::ClickOk);
    win.other->setFocus();
    QTest::keyClick(win.other, Qt::Key_Return);
    EXPECT_EQ(next.count(), 1);
    QTest::keyClick(win.other, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    bar->setDefault(false); // as while digits go into a zoom box
    QTest::keyClick(win.other, Qt::Key_Return);
    EXPECT_EQ(next.count(), 1);
    bar->setDefault(true);
    bar->setButtons(1);
    QTest::keyClick(win.other, Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(next.count(), 1);
}

TEST_F(DialogButtons, CaptionsAndEnabledStatesReachTheirButtons)
{
    bar->setButtons(3);
    bar->setCaptionBack(u"Edit"_s);
    bar->setCaptionNext(u"Print"_s);
    bar->setCaptionCancel(u"Close"_s);
    EXPECT_EQ(bar->cmdBack()->text(), u"Edit"_s);
    EXPECT_EQ(bar->cmdOk(3)->text(), u"Print"_s);
    EXPECT_EQ(bar->cmdCancel(1)->text(), u"Close"_s);
    EXPECT_EQ(bar->CaptionCancel(), u"Close"_s);
    bar->setCaptionOk(u"Go"_s); // reaches Next too
    EXPECT_EQ(bar->CaptionNext(), u"Go"_s);
    EXPECT_EQ(bar->CaptionOk(), u"Go"_s);

    bar->setEnableNext(false);
    EXPECT_FALSE(bar->EnableNext());
    EXPECT_TRUE(bar->EnableOk());
    bar->setEnableNext(true);
    bar->setEnableOk(false);
    EXPECT_FALSE(bar->EnableNext());
    bar->setEnableBack(false);
    EXPECT_FALSE(bar->cmdBack()->isEnabled());
    bar->setEnableCancel(false);
    EXPECT_FALSE(bar->cmdCancel(3)->isEnabled());
    QSignalSpy cancel(bar, &fuvCtlDialogButtons::ClickCancel);
    QTest::keyClick(win.other, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 0);
}

TEST_F(DialogButtons, EachButtonRaisesItsOwnClick)
{
    QSignalSpy apply(bar, &fuvCtlDialogButtons::ClickApply);
    QSignalSpy back(bar, &fuvCtlDialogButtons::ClickBack);
    QSignalSpy ok(bar, &fuvCtlDialogButtons::ClickOk);
    bar->setButtons(2);
    QTest::mouseClick(bar->cmdApply(), Qt::LeftButton);
    QTest::mouseClick(bar->cmdOk(2), Qt::LeftButton);
    bar->setButtons(3);
    QTest::mouseClick(bar->cmdBack(), Qt::LeftButton);
    EXPECT_EQ(apply.count(), 1);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(back.count(), 1);
}

TEST_F(DialogButtons, SavedPropertiesReadBackInTheirOrder)
{
    PropertyBag bag;
    bar->WriteProperties(bag);
    EXPECT_TRUE(bag.names().isEmpty());
    bar->setButtons(3);
    bar->setCaptionBack(u"< Back"_s);
    bar->setCaptionNext(u"Next >"_s);
    bar->setCaptionCancel(u"Close"_s);
    bar->setEnableBack(false);
    bar->setEnableNext(false);
    bar->WriteProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{u"Buttons"_s, u"CaptionBack"_s, u"CaptionCancel"_s,
                                        u"CaptionNext"_s, u"EnableBack"_s, u"EnableNext"_s}));

    auto* loaded = new fuvCtlDialogButtons(win.window.get());
    QStringList told;
    const QObject listening; // goes before told does
    QObject::connect(loaded, &fuvCtlDialogButtons::PropertyChanged, &listening,
                     [&](const QString& name) { told << name; });
    loaded->ReadProperties(bag);
    EXPECT_EQ(loaded->Buttons(), 3);
    EXPECT_EQ(loaded->cmdBack()->text(), u"< Back"_s);
    EXPECT_EQ(loaded->cmdOk(3)->text(), u"Next >"_s);
    EXPECT_EQ(loaded->cmdCancel(3)->text(), u"Close"_s);
    EXPECT_FALSE(loaded->EnableBack());
    // EnableOk, read after EnableNext, reaches the Next button too.
    EXPECT_TRUE(loaded->EnableNext());
    EXPECT_EQ(told,
              (QStringList{u"Buttons"_s, u"CaptionApply"_s, u"CaptionBack"_s, u"CaptionCancel"_s,
                           u"CaptionOk"_s, u"CaptionNext"_s, u"EnableApply"_s, u"EnableBack"_s,
                           u"EnableCancel"_s, u"EnableNext"_s, u"EnableOk"_s, u"Font"_s}));
}
