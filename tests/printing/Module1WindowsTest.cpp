#include "printing/ui/Module1Windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QWindow>
#include <gtest/gtest.h>

TEST(Module1Windows, FindListItem)
{
    QComboBox empty;
    EXPECT_EQ(Module1::findListItem(&empty, QStringLiteral("*"), true, false), 0);

    QListWidget list;
    list.addItems({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("alps")});
    EXPECT_EQ(Module1::findListItem(&list, QStringLiteral("al*"), false, true), 2);
    EXPECT_EQ(list.currentRow(), -1); // return-last selects nothing
    EXPECT_EQ(Module1::findListItem(&list, QStringLiteral("b*"), false, false), -1);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(Module1::findListItem(&list, QStringLiteral("zz"), true, false), -1);
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(Module1::findListItem(&list, QStringLiteral("zz"), false, true), -1);
}

TEST(Module1Windows, AutoCompleteCombo)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Smith"), QStringLiteral("Smythe")});
    EXPECT_EQ(Module1::autoCompleteCombo(&combo, QStringLiteral("sm"), true), -1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Smith"));
    EXPECT_EQ(Module1::autoCompleteCombo(&combo, QStringLiteral("smith"), true), 0);
    EXPECT_EQ(Module1::autoCompleteCombo(&combo, QStringLiteral("smy"), false), 1);
    EXPECT_EQ(Module1::autoCompleteCombo(&combo, QStringLiteral("jones"), true), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(Module1::autoCompleteCombo(&combo, QString(), true), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(Module1Windows, AutoCompleteOfTypedTextInAnEditableBox)
{
    struct Case {
        int selectedBefore;
        const char* typed;
        bool select;
        int position;
        const char* textAfter;
    };
    const Case cases[] = {
        // Typed text that is no item: no position, whatever was selected before.
        {0, "Jo", false, -1, ""},
        {1, "Jo", false, -1, ""},
        // An item typed in other letter case is that item.
        {0, "smith", false, 0, "Smith"},
        {1, "smith", false, 0, "Smith"},
        {0, "smythe", true, 1, "Smythe"},
    };
    for (const Case& c : cases) {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems({QStringLiteral("Smith"), QStringLiteral("Smythe")});
        combo.setCurrentIndex(c.selectedBefore);
        combo.setEditText(QString::fromLatin1(c.typed)); // what typing into the box does
        EXPECT_EQ(Module1::autoCompleteCombo(&combo, QString::fromLatin1(c.typed), c.select),
                  c.position)
            << c.typed << " after " << c.selectedBefore;
        EXPECT_EQ(combo.currentText().toStdString(), c.textAfter) << c.typed;
    }
}

TEST(Module1Windows, DisabledCloseKeepsFrameRequestsOut)
{
    EXPECT_EQ(Module1::disableCloseMenu(nullptr, false), -1);
    QDialog window;
    window.show();
    EXPECT_EQ(Module1::disableCloseMenu(&window, false), 0);
    ASSERT_NE(window.windowHandle(), nullptr);
    window.windowHandle()->close(); // what the frame's close button does
    EXPECT_TRUE(window.isVisible());
    window.accept(); // the window's own button
    EXPECT_FALSE(window.isVisible());
}
