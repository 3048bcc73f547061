#include "controls/OpenListTyping.h"

#include "ControlTestWindow.h"
#include "controls/fuvModControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drops the box's list as entering it does.
void dropDown(QComboBox* box)
{
    box->setFocus();
    fuvModControls::dropDownCombo(box);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); }));
    // The open list has the keyboard once the window system has given it.
    ASSERT_TRUE(QTest::qWaitFor(
        [box] { return QGuiApplication::focusWindow() == box->view()->window()->windowHandle(); }));
}

// A key as the keyboard gives it; the window passes it to its open list.
void press(ControlTestWindow& win, Qt::Key key)
{
    QTest::keyClick(win.window->windowHandle(), key);
    QApplication::processEvents();
}

QComboBox* pickList(ControlTestWindow& win, bool editable)
{
    auto* box = new QComboBox(win.window.get());
    box->setEditable(editable);
    box->addItems({u"Red"_s, u"Green"_s, u"Blue"_s});
    box->setGeometry(10, 10, 140, 24);
    QWidget::setTabOrder(box, win.other);
    return box;
}

} // namespace

// A list dropped by dropDownCombo lets Tab go on to the next box, and takes
// the entry chosen in it from the keyboard; a box that takes no typing too.
TEST(OpenListTyping, TabLeavesAListDroppedOnEntryWithTheEntryChosen)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "a list only");
        ControlTestWindow win;
        QComboBox* box = pickList(win, editable);
        win.show();
        box->setEditText(QString());
        dropDown(box);
        press(win, Qt::Key_Down);
        if (editable)
            for (const Qt::Key key : {Qt::Key_B, Qt::Key_L, Qt::Key_U})
                press(win, key);
        press(win, Qt::Key_Tab);
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), win.other);
        // The typed text in an editable box, the arrowed entry in the other.
        EXPECT_EQ(box->currentText(), editable ? u"blu"_s : u"Green"_s);
    }
}

// A window's own Enter in an open list stays as the window set it, whether
// the list was dropped before or after; a box without one gets Enter into
// the box.
TEST(OpenListTyping, DropDownKeepsAWindowsOwnEnter)
{
    enum class Own { None, Before, After };
    for (const Own own : {Own::None, Own::Before, Own::After}) {
        SCOPED_TRACE(int(own));
        ControlTestWindow win;
        QComboBox* box = pickList(win, true);
        QSignalSpy entered(box->lineEdit(), &QLineEdit::returnPressed);
        win.show();
        if (own == Own::Before)
            OpenListTyping::install(box, OpenListTyping::Enter::StaysInTheList);
        dropDown(box);
        if (own == Own::After)
            OpenListTyping::install(box, OpenListTyping::Enter::StaysInTheList);
        press(win, Qt::Key_Return);
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(entered.count(), own == Own::None ? 1 : 0);
    }
}

// Escape closes the open list; the focus stays in the box.
TEST(OpenListTyping, EscapeClosesTheListAndStaysInTheBox)
{
    ControlTestWindow win;
    QComboBox* box = pickList(win, false);
    win.show();
    dropDown(box);
    press(win, Qt::Key_Escape);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->currentText(), u"Red"_s);
}

// What an open editable list shows after typing is what the box holds: the
// entry the typed text names becomes the box's entry (and the list's
// highlighted one) as it is typed, a text that names none leaves no entry
// chosen, and Enter and Tab take exactly that, whichever way Enter goes.
TEST(OpenListTyping, TypingInAnOpenListChoosesTheEntryItShows)
{
    const struct {
        const char* typed;
        Qt::Key leaveBy;
        OpenListTyping::Enter enter;
        int entry;
        QString shown;
    } cases[] = {
        {"blue", Qt::Key_Return, OpenListTyping::Enter::StaysInTheList, 2, u"Blue"_s},
        {"blue", Qt::Key_Return, OpenListTyping::Enter::ReachesTheBox, 2, u"Blue"_s},
        {"green", Qt::Key_Tab, OpenListTyping::Enter::ReachesTheBox, 1, u"Green"_s},
        {"xyz", Qt::Key_Return, OpenListTyping::Enter::StaysInTheList, -1, u"xyz"_s},
        {"xyz", Qt::Key_Tab, OpenListTyping::Enter::ReachesTheBox, -1, u"xyz"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.leaveBy == Qt::Key_Tab ? " Tab" : " Return"));
        ControlTestWindow win;
        QComboBox* box = pickList(win, true);
        box->setInsertPolicy(QComboBox::NoInsert);
        OpenListTyping::install(box, c.enter);
        win.show();
        box->setCurrentIndex(0);
        dropDown(box);
        // An entry highlighted by the arrows first, then typing over the
        // box's text, as entering the box by Tab leaves it selected.
        press(win, Qt::Key_Down);
        box->lineEdit()->selectAll();
        for (const char letter : std::string(c.typed))
            press(win, Qt::Key(Qt::Key_A + (letter - 'a')));
        EXPECT_EQ(box->currentIndex(), c.entry) << "while the list is open";
        if (c.entry >= 0) {
            EXPECT_EQ(box->view()->currentIndex().row(), c.entry);
        }
        press(win, c.leaveBy);
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->currentIndex(), c.entry);
        EXPECT_EQ(box->currentText(), c.shown);
    }
}
