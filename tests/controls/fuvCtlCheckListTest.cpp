#include "controls/fuvCtlCheckList.h"

#include "ControlTestWindow.h"
#include "controls/fuvModControls.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class CheckList : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = new fuvCtlCheckList(win.window.get());
        list->setGeometry(10, 10, 200, 21);
        for (const QString& colour :
             {u"Black"_s, u"Blue"_s, u"Red"_s, u"Silver"_s, u"Tan"_s, u"White"_s})
            list->AddItem(colour);
        win.show();
    }
    int twipsHigh() const { return int(list->height() * fuvModControls::twipsPerPixelY()); }

    ControlTestWindow win;
    fuvCtlCheckList* list = nullptr;
};

} // namespace

TEST_F(CheckList, TextListsItemsInTheOrderTheyWereChecked)
{
    QSignalSpy checks(list, &fuvCtlCheckList::ItemCheck);
    const struct {
        int position;
        bool checked;
        QString text;
    } steps[] = {
        {3, true, u"Silver"_s},
        {0, true, u"Silver, Black"_s},
        {5, true, u"Silver, Black, White"_s},
        {0, false, u"Silver, White"_s},
        {0, true, u"Silver, White, Black"_s},
    };
    for (const auto& step : steps) {
        list->setSelected(step.position, step.checked);
        EXPECT_EQ(list->Text(), step.text);
    }
    EXPECT_EQ(checks.count(), 5);
    EXPECT_EQ(checks.last().at(0).toInt(), 0);
}

TEST_F(CheckList, ClickingACheckBoxRunsTheSameHandling)
{
    QListWidget* box = list->listBox();
    list->setShowList(true);
    box->item(2)->setCheckState(Qt::Checked); // what a click on the check box does
    EXPECT_EQ(list->Text(), u"Red"_s);
    EXPECT_TRUE(list->Selected(2));
}

TEST_F(CheckList, RebuildRaisesChangeForEveryStep)
{
    list->setSelected(1, true);
    QSignalSpy changes(list, &fuvCtlCheckList::Change);
    list->setSelected(4, true); // clearing, "Blue", ", ", "Tan"
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(CheckList, ResetAndRefillLeaveNoStaleChecks)
{
    list->setSelected(2, true);
    list->setSelected(4, true);
    QSignalSpy checks(list, &fuvCtlCheckList::ItemCheck);
    list->Reset();
    EXPECT_EQ(list->Text(), QString());
    EXPECT_EQ(checks.count(), 2);

    list->setSelected(1, true);
    list->Clear();
    EXPECT_EQ(list->Text(), QString());
    list->AddItem(u"Green"_s);
    list->AddItem(u"Gold"_s);
    list->setSelected(0, true);
    EXPECT_EQ(list->Text(), u"Green"_s);

    list->setSelected(1, true);
    list->RemoveItem(0);
    EXPECT_EQ(list->Text(), u"Gold"_s);
    list->setSelected(0, false);
    EXPECT_EQ(list->Text(), QString());
}

TEST_F(CheckList, DirectTextChangesNoMarkUntilTheNextCheck)
{
    QSignalSpy changes(list, &fuvCtlCheckList::Change);
    list->setText(u"typed"_s);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(list->Selected(0));
    list->setSelected(0, true);
    EXPECT_EQ(list->Text(), u"Black"_s);
}

TEST_F(CheckList, DropDownHeightsFollowTheBorder)
{
    const struct {
        int border;
        int closed;
        int open;
    } cases[] = {{1, 315, 2145}, {0, 255, 2085}};
    for (const auto& c : cases) {
        list->setBorderStyle(c.border);
        list->setShowList(false);
        EXPECT_EQ(twipsHigh(), c.closed);
        list->setShowList(true);
        EXPECT_EQ(twipsHigh(), c.open);
        EXPECT_TRUE(list->listBox()->hasFocus());
    }
    EXPECT_EQ(list->ListIndex(), 0); // the list took the focus: first row highlighted
    list->setShowList(false);
    win.other->setFocus();
    EXPECT_EQ(list->ListIndex(), -1);
    QTest::mouseClick(list->dropDownButton(), Qt::LeftButton);
    EXPECT_TRUE(list->ShowList());
    QTest::mouseClick(list->dropDownButton(), Qt::LeftButton);
    EXPECT_FALSE(list->ShowList());
}

TEST_F(CheckList, EightRowsShowAndTheFocusDecidesTheColours)
{
    for (int i = 0; i < 4; ++i)
        list->AddItem(u"Extra %1"_s.arg(i));
    list->setShowList(true);
    const int rowsShown = list->listBox()->height() * 15 / 225; // 8 rows + border
    EXPECT_EQ(rowsShown, 8);
    EXPECT_FALSE(list->hasFocusColors()); // open list: plain colours
    list->setShowList(false);
    list->setFocus();
    EXPECT_TRUE(list->hasFocusColors());
    win.other->setFocus();
    EXPECT_FALSE(list->hasFocusColors());
    EXPECT_FALSE(list->ShowList());
}

TEST(fuvCtlCheckListEmpty, EmptyListStillDropsDownFull)
{
    ControlTestWindow win;
    auto* list = new fuvCtlCheckList(win.window.get());
    win.show();
    list->setShowList(true);
    EXPECT_EQ(int(list->height() * fuvModControls::twipsPerPixelY()), 2145);
    QSignalSpy checks(list, &fuvCtlCheckList::ItemCheck);
    list->Reset();
    EXPECT_EQ(checks.count(), 0);
}
