#include "controls/SelectionClick.h"

#include "ControlTestWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

// The Click of a pick list, a combo box and an option runs for the arrow
// keys and for code as well as for the mouse; an option's runs only when it
// becomes the chosen one.

namespace {

class SelectionClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo = new QComboBox(win.window.get());
        combo->addItems({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
        combo->setGeometry(10, 10, 120, 24);
        list = new QListWidget(win.window.get());
        list->addItems({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
        list->setGeometry(10, 40, 120, 90);
        first = new QRadioButton(QStringLiteral("First"), win.window.get());
        first->setGeometry(150, 10, 100, 24);
        second = new QRadioButton(QStringLiteral("Second"), win.window.get());
        second->setGeometry(150, 40, 100, 24);
        first->setChecked(true);
        SelectionClick::onClick(combo, win.window.get(), [this] { ran << combo->currentText(); });
        SelectionClick::onClick(list, win.window.get(), [this] {
            ran << (list->currentItem() ? list->currentItem()->text() : QString());
        });
        SelectionClick::onChosen(first, win.window.get(),
                                 [this] { ran << QStringLiteral("first"); });
        SelectionClick::onChosen(second, win.window.get(),
                                 [this] { ran << QStringLiteral("second"); });
        win.show();
    }

    void clickOn(int row) const
    {
        const QRect at = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
    }

    ControlTestWindow win;
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
    QRadioButton* first = nullptr;
    QRadioButton* second = nullptr;
    QStringList ran;
};

} // namespace

TEST_F(SelectionClickTest, RunsForTheKeysAndForCode)
{
    struct Step {
        const char* how;
        std::function<void()> act;
        QStringList expected;
    };
    const Step steps[] = {
        {"combo by code", [&] { combo->setCurrentIndex(2); }, {QStringLiteral("Cy")}},
        {"combo by the keys",
         [&] {
             combo->setFocus();
             QTest::keyClick(combo, Qt::Key_Up);
         },
         {QStringLiteral("Bob")}},
        {"list by code", [&] { list->setCurrentRow(0); }, {QStringLiteral("Ann")}},
        {"list by the keys",
         [&] {
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Down);
         },
         {QStringLiteral("Bob")}},
        {"list by typing",
         [&] { QTest::keyClicks(list, QStringLiteral("c")); },
         {QStringLiteral("Cy")}},
        {"option by code", [&] { second->setChecked(true); }, {QStringLiteral("second")}},
        {"option by the keys",
         [&] {
             second->setFocus();
             QTest::keyClick(second, Qt::Key_Up);
         },
         {QStringLiteral("first")}},
        {"chosen option set again", [&] { first->setChecked(true); }, {}},
        // A pick from the open list changes the index, then reports the pick.
        {"combo pick of another entry",
         [&] {
             combo->setCurrentIndex(0);
             emit combo->activated(0);
         },
         {QStringLiteral("Ann")}},
        {"combo pick of the chosen entry",
         [&] { emit combo->activated(0); },
         {QStringLiteral("Ann")}},
        {"list click on another entry", [&] { clickOn(0); }, {QStringLiteral("Ann")}},
        {"list click on the current entry", [&] { clickOn(0); }, {QStringLiteral("Ann")}},
    };
    for (const Step& step : steps) {
        ran.clear();
        step.act();
        EXPECT_EQ(ran, step.expected) << step.how;
        QCoreApplication::processEvents();
    }
}
