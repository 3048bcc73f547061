#include "controls/fuvCtlCheckList.h"

#include "ControlTestWindow.h"
#include "common/PropertyBag.h"
#include "common/RaisedError.h"
#include "controls/fuvModControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <functional>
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

TEST_F(CheckList, SavedPropertiesReadBackInTheirOrder)
{
    PropertyBag bag;
    list->WriteProperties(bag);
    EXPECT_TRUE(bag.names().isEmpty());
    list->setAlignment(2);
    list->setBorderStyle(0);
    list->setText(u"Red"_s);
    list->setToolTipText(u"Colours"_s);
    list->WriteProperties(bag);
    EXPECT_EQ(bag.names(),
              (QStringList{u"Alignment"_s, u"BorderStyle"_s, u"Text"_s, u"ToolTipText"_s}));

    auto* loaded = new fuvCtlCheckList(win.window.get());
    QStringList told;
    const QObject listening; // goes before told does
    QObject::connect(loaded, &fuvCtlCheckList::PropertyChanged, &listening,
                     [&](const QString& name) { told << name; });
    QSignalSpy changes(loaded, &fuvCtlCheckList::Change);
    loaded->ReadProperties(bag);
    EXPECT_EQ(loaded->Alignment(), 2);
    EXPECT_EQ(loaded->BorderStyle(), 0);
    EXPECT_EQ(loaded->Text(), u"Red"_s);
    EXPECT_EQ(loaded->ToolTipText(), u"Colours"_s);
    EXPECT_EQ(int(loaded->height() * fuvModControls::twipsPerPixelY()), 255);
    EXPECT_EQ(changes.count(), 1);
    // ShowList is stored without telling and opens the list at the closing layout.
    EXPECT_EQ(told,
              (QStringList{u"Alignment"_s, u"Appearance"_s, u"BackColor"_s, u"BorderStyle"_s,
                           u"Enabled"_s, u"Font"_s, u"ForeColor"_s, u"Text"_s, u"ToolTipText"_s}));
    PropertyBag open;
    open.WriteProperty(u"ShowList"_s, true, false);
    loaded->ReadProperties(open);
    EXPECT_TRUE(loaded->ShowList());
    EXPECT_EQ(int(loaded->height() * fuvModControls::twipsPerPixelY()), 2145);
}

TEST_F(CheckList, AssignmentsTellTheHostButListIndexAndSelectedDoNot)
{
    QStringList told;
    const QObject listening; // goes before told does
    QObject::connect(list, &fuvCtlCheckList::PropertyChanged, &listening,
                     [&](const QString& name) { told << name; });
    list->setSelected(1, true);
    list->setListIndex(2);
    list->setShowList(true);
    EXPECT_EQ(told, (QStringList{u"Text"_s, u"Text"_s, u"ShowList"_s}));
}

// A position outside the list is the list's own error, as with the combo box:
// nothing is read as empty or unchecked, and nothing is added at the end.
TEST_F(CheckList, APositionOutsideTheListIsAnError)
{
    const struct {
        const char* what;
        std::function<void(fuvCtlCheckList&)> call;
    } cases[] = {
        {"list past the end", [](fuvCtlCheckList& l) { (void)l.list(6); }},
        {"list before the start", [](fuvCtlCheckList& l) { (void)l.list(-1); }},
        {"Selected past the end", [](fuvCtlCheckList& l) { (void)l.Selected(6); }},
        {"Selected let past the end", [](fuvCtlCheckList& l) { l.setSelected(6, true); }},
        {"Selected let before the start", [](fuvCtlCheckList& l) { l.setSelected(-1, true); }},
        {"RemoveItem past the end", [](fuvCtlCheckList& l) { l.RemoveItem(6); }},
        {"RemoveItem before the start", [](fuvCtlCheckList& l) { l.RemoveItem(-1); }},
        {"AddItem past the end", [](fuvCtlCheckList& l) { l.AddItem(u"Gold"_s, 7); }},
        {"AddItem before the start", [](fuvCtlCheckList& l) { l.AddItem(u"Gold"_s, -2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call(*list);
            ADD_FAILURE() << "no error";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.description(), u"Invalid property array index"_s);
        }
        EXPECT_EQ(list->ListCount(), 6);
        EXPECT_TRUE(list->Text().isEmpty());
    }
    list->AddItem(u"Gold"_s, 6);
    EXPECT_EQ(list->list(6), u"Gold"_s) << "the position after the last adds at the end";
}

namespace {

// Counts the Escape presses that reach a widget, itself or passed on to it.
class EscapeCounter : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++seen;
        return QObject::eventFilter(watched, event);
    }
};

// Opens the list once the control has the focus, as a window that opens its
// check lists on entry does.
class OpenOnEntry final : public QObject {
public:
    explicit OpenOnEntry(fuvCtlCheckList* list) : QObject(list), m_list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                m_list, [list = m_list] { list->setShowList(true); }, Qt::QueuedConnection);
        return false;
    }

private:
    fuvCtlCheckList* m_list;
};

} // namespace

// Escape closes the open list as it closes any dropped list; the focus
// stays on the control, and the key goes no further (a window would take
// it as Cancel).
TEST_F(CheckList, EscapeClosesTheOpenListAndKeepsTheFocus)
{
    EscapeCounter window;
    win.window->installEventFilter(&window);
    list->setFocus();
    list->setShowList(true);
    ASSERT_TRUE(list->listBox()->hasFocus());
    QTest::keyClick(list->listBox(), Qt::Key_Space);
    QTest::keyClick(list->listBox(), Qt::Key_Escape);
    EXPECT_FALSE(list->ShowList());
    EXPECT_FALSE(list->listBox()->isVisible());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(window.seen, 0);
    // The tick made before Escape stays.
    EXPECT_EQ(list->Text(), u"Black"_s);
    // Opened again by its arrow, Escape closes it again.
    QTest::mouseClick(list->dropDownButton(), Qt::LeftButton);
    ASSERT_TRUE(list->ShowList());
    QTest::keyClick(list->listBox(), Qt::Key_Escape);
    EXPECT_FALSE(list->ShowList());
}

// The dropped control is as tall as eight rows whatever the number of
// items; where it shows no row, a click reaches the box that lies under it.
TEST_F(CheckList, AClickBelowTheShownRowsReachesTheBoxUnderTheList)
{
    list->setFocus();
    list->setShowList(true);
    const QRect dropped = list->geometry();
    const int rowsEnd =
        list->y() + list->box()->height() + list->listBox()->parentWidget()->height();
    ASSERT_LT(rowsEnd + 20, dropped.bottom());
    auto* under = new QLineEdit(win.window.get());
    under->setGeometry(dropped.left() + 10, rowsEnd + 4, 100, 14);
    under->show();
    list->raise();
    ASSERT_TRUE(dropped.contains(under->geometry().center()));
    // Clicked on the window at that place, as the mouse does.
    QTest::mouseClick(win.window->windowHandle(), Qt::LeftButton, {}, under->geometry().center());
    EXPECT_TRUE(under->hasFocus());
    EXPECT_FALSE(list->ShowList());
    QTest::keyClicks(under, u"x"_s);
    EXPECT_EQ(under->text(), u"x"_s);
}

// The arrow acts as the button goes down, as a scroll arrow does: the first
// click on it from another box opens the list, also in a window that opens
// the list as the control is entered, whenever that opening runs before the
// button comes up.
TEST_F(CheckList, TheFirstClickOnTheArrowFromAnotherBoxOpensTheList)
{
    new OpenOnEntry(list);
    for (const bool openingRunsBeforeTheRelease : {true, false}) {
        SCOPED_TRACE(openingRunsBeforeTheRelease ? "the opening runs first" : "the release first");
        list->setShowList(false);
        QTest::mouseClick(win.other, Qt::LeftButton);
        ASSERT_TRUE(win.other->hasFocus());
        QTest::mousePress(list->dropDownButton(), Qt::LeftButton);
        if (openingRunsBeforeTheRelease)
            QCoreApplication::processEvents();
        QTest::mouseRelease(list->dropDownButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->ShowList());
        EXPECT_TRUE(list->listBox()->isVisible());
        // A click on the arrow of the open list closes it.
        QTest::mouseClick(list->dropDownButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->ShowList());
    }
}
