#include "controls/KeyRuleFilter.h"

#include "ControlTestWindow.h"
#include "support/TextEntryPaths.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// A box under a keystroke rule takes the same characters whichever way they
// come: typed, typed over a selection, pasted by key or menu, or dropped.

namespace {

// At most four characters; letters in capitals; digits pass; control
// codes always pass; everything else is dropped.
std::optional<char16_t> fourCapitals(char16_t code, const QString& text)
{
    if (code < 32)
        return code;
    if (text.size() >= 4)
        return std::nullopt;
    const QChar typed(code);
    if (typed >= QLatin1Char('a') && typed <= QLatin1Char('z'))
        return typed.toUpper().unicode();
    if ((typed >= QLatin1Char('A') && typed <= QLatin1Char('Z')) || typed.isDigit())
        return code;
    return std::nullopt;
}

class KeyRuleFilterTest : public ::testing::TestWithParam<TextEntryPaths::Path> {
protected:
    void SetUp() override
    {
        box = new QLineEdit(win.window.get());
        box->setGeometry(10, 10, 200, 24);
        KeyRuleFilter::install(box, fourCapitals);
        win.show();
        box->setFocus();
    }

    void start(const QString& text, int selectFrom = -1, int selectLength = 0)
    {
        box->setText(text);
        if (selectFrom >= 0)
            box->setSelection(selectFrom, selectLength);
        else
            box->setCursorPosition(int(text.size()));
    }

    ControlTestWindow win;
    QLineEdit* box = nullptr;
};

} // namespace

TEST_P(KeyRuleFilterTest, RefusedCharactersAreLeftOutAndTheBoxStopsWhenFull)
{
    start(QStringLiteral("AB"));
    GetParam().enter(box, QStringLiteral("c-d9e"));
    EXPECT_EQ(box->text(), QStringLiteral("ABCD"));
}

TEST_P(KeyRuleFilterTest, AnEmptyBoxTakesOnlyWhatTheRuleTakes)
{
    start(QString());
    GetParam().enter(box, QStringLiteral("#a b!1"));
    EXPECT_EQ(box->text(), QStringLiteral("AB1"));
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPath, KeyRuleFilterTest,
                         ::testing::ValuesIn(TextEntryPaths::all()), [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

class KeyRuleSelectionTest : public KeyRuleFilterTest {};

// What is selected is still in the box when the first character comes: a
// full box with a selection takes nothing, as when a key is typed over it.
TEST_P(KeyRuleSelectionTest, AFullBoxTakesNothingOverItsSelection)
{
    start(QStringLiteral("ABCD"), 0, 4);
    GetParam().enter(box, QStringLiteral("xy"));
    EXPECT_EQ(box->text(), QStringLiteral("ABCD"));
}

TEST_P(KeyRuleSelectionTest, ASelectionInABoxWithRoomIsReplacedUpToTheLength)
{
    start(QStringLiteral("ABC"), 1, 1);
    GetParam().enter(box, QStringLiteral("xyz"));
    EXPECT_EQ(box->text(), QStringLiteral("AXYC"));
}

INSTANTIATE_TEST_SUITE_P(
    PathsThatReplaceTheSelection, KeyRuleSelectionTest,
    ::testing::Values(TextEntryPaths::Path{"typed", TextEntryPaths::typeOver},
                      TextEntryPaths::Path{"CtrlV", TextEntryPaths::pasteByCtrlV},
                      TextEntryPaths::Path{"ShiftInsert", TextEntryPaths::pasteByShiftInsert},
                      TextEntryPaths::Path{"menuPaste", TextEntryPaths::pasteByMenu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyRuleFilterCodes, ControlKeysComeAsTheirCharacterCodes)
{
    const auto code = [](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        return KeyRuleFilter::characterCode(event);
    };
    EXPECT_EQ(code(Qt::Key_C, Qt::ControlModifier, {}), char16_t(3));
    EXPECT_EQ(code(Qt::Key_P, Qt::ControlModifier, {}), char16_t(16));
    EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, {}), char16_t(22));
    EXPECT_EQ(code(Qt::Key_X, Qt::ControlModifier, {}), char16_t(24));
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::NoModifier, {}), char16_t(8));
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::ControlModifier, {}), char16_t(127));
    EXPECT_EQ(code(Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")), char16_t('A'));
    EXPECT_EQ(code(Qt::Key_Left, Qt::NoModifier, {}), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Insert, Qt::ShiftModifier, {}), std::nullopt);
}
