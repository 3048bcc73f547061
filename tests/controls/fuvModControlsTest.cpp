#include "controls/fuvModControls.h"

#include "ControlTestWindow.h"
#include "controls/fuvCtlNumberBox.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace mc = fuvModControls;

namespace {

class ComboHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.setEditable(true);
        combo.addItems({u"Ford"_s, u"Freightliner"_s, u"GMC"_s});
        combo.setCurrentIndex(-1);
        combo.setEditText(QString());
    }
    int selStart() const
    {
        const QLineEdit* e = combo.lineEdit();
        return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    }
    int selLength() const { return int(combo.lineEdit()->selectedText().size()); }
    void type(int key)
    {
        mc::comboTypeAhead(&combo, key);
        EXPECT_EQ(key, 0); // always consumed
    }

    QComboBox combo;
};

} // namespace

TEST_F(ComboHelpers, TypeAheadCompletesFromTheList)
{
    QSignalSpy clicks(&combo, &QComboBox::currentIndexChanged);
    const struct {
        int key;
        QString text;
        int index;
        int selStart;
        int selLength;
    } steps[] = {
        {'f', u"Ford"_s, 0, 1, 3},
        {'r', u"Freightliner"_s, 1, 2, 10},
        {'x', u"Freightliner"_s, 1, 2, 10},
        {8, u"Ford"_s, 0, 1, 3},
        {8, u"Ford"_s, 0, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        type(step.key);
        EXPECT_EQ(combo.currentText(), step.text);
        EXPECT_EQ(combo.currentIndex(), step.index);
        if (step.selLength > 0) {
            EXPECT_EQ(selStart(), step.selStart);
            EXPECT_EQ(selLength(), step.selLength);
        }
    }
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ComboHelpers, RecompletingTheCurrentText)
{
    combo.setEditText(u"gmcx"_s);
    type(0);
    EXPECT_EQ(combo.currentText(), u"GMC"_s);
    combo.setCurrentIndex(0);
    combo.setEditText(u"zzz"_s);
    type(0);
    EXPECT_EQ(combo.currentText(), QString());
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(ComboHelpers, TypedKeysGoThroughTheInstalledFilter)
{
    ControlTestWindow win;
    auto* box = new QComboBox(win.window.get());
    box->setEditable(true);
    box->addItems({u"Ford"_s, u"Fiat"_s, u"Honda"_s});
    box->setCurrentIndex(-1);
    mc::installComboTypeAhead(box);
    win.show();
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), u"fix"_s);
    EXPECT_EQ(box->currentText(), u"Fiat"_s);
    EXPECT_EQ(box->lineEdit()->selectedText(), u"at"_s);
}

TEST_F(ComboHelpers, FindAndSelectIgnoreCase)
{
    combo.addItem(u"FORD"_s);
    EXPECT_EQ(mc::findComboText(&combo, u"ford"_s), 0);
    EXPECT_EQ(mc::findComboText(&combo, u"gmc"_s), 2);
    EXPECT_EQ(mc::findComboText(&combo, u"Fiat"_s), -1);
    QSignalSpy clicks(&combo, &QComboBox::currentIndexChanged);
    mc::selectComboText(&combo, u"freightLINER"_s);
    EXPECT_EQ(combo.currentIndex(), 1);
    mc::selectComboText(&combo, u"none"_s);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(fuvModControls, DropDownOnlyOpensAnEnabledClosedList)
{
    ControlTestWindow win;
    auto* combo = new QComboBox(win.window.get());
    combo->addItems({u"A"_s, u"B"_s});
    win.show();
    combo->setEnabled(false);
    mc::dropDownCombo(combo);
    EXPECT_FALSE(combo->view()->isVisible());
    combo->setEnabled(true);
    mc::dropDownCombo(combo);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

// A list dropped open as its box is entered does not hold the keyboard:
// Tab and Shift+Tab close it and go on to the next or the previous box, so
// a row typed at speed keeps what follows the list.
TEST(fuvModControls, TabInADroppedListClosesItAndMovesOn)
{
    const struct {
        const char* name;
        bool editable;
        Qt::KeyboardModifiers modifiers;
        const char* reached;
    } cases[] = {
        {"a list to choose from, Tab", false, Qt::NoModifier, "after"},
        {"a list to choose from, Shift+Tab", false, Qt::ShiftModifier, "before"},
        {"a typed list, Tab", true, Qt::NoModifier, "after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlTestWindow win;
        auto* before = new QLineEdit(win.window.get());
        before->setObjectName(u"before"_s);
        auto* combo = new QComboBox(win.window.get());
        combo->setEditable(c.editable);
        combo->addItems({u"AK"_s, u"AL"_s, u"TX"_s});
        auto* after = new QLineEdit(win.window.get());
        after->setObjectName(u"after"_s);
        QWidget::setTabOrder(before, combo);
        QWidget::setTabOrder(combo, after);
        mc::installDropDownOnFocus(combo);
        win.show();
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));
        // The keys go to the open list, as they do on screen.
        QTest::keyClick(combo->view(), Qt::Key_Tab, c.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.reached);
        QTest::keyClicks(QApplication::focusWidget(), u"78705"_s);
        EXPECT_EQ(win.window->findChild<QLineEdit*>(QString::fromLatin1(c.reached))->text(),
                  u"78705"_s);
    }
}

TEST(fuvModControls, KeypadLettersBecomeDigits)
{
    const struct {
        int in;
        int out;
    } cases[] = {{'f', '3'}, {'F', '3'}, {'s', '7'}, {'z', '9'},
                 {'a', '2'}, {'q', '7'}, {'5', '5'}, {'-', '-'}};
    for (const auto& c : cases) {
        int key = c.in;
        mc::letterToKeypadDigit(key);
        EXPECT_EQ(key, c.out) << char(c.in);
    }
}

TEST(fuvModControls, MaskTestsAndFitting)
{
    const QString ssn = u"###-##-####"_s;
    const QChar prompt = QLatin1Char('_');
    EXPECT_TRUE(mc::isMaskComplete(ssn, prompt, true, u"123-45-6789"_s));
    EXPECT_FALSE(mc::isMaskComplete(ssn, prompt, true, u"123-4_-____"_s));
    EXPECT_TRUE(mc::isMaskEmpty(ssn, prompt, true, u"___-__-____"_s));
    EXPECT_FALSE(mc::isMaskEmpty(ssn, prompt, true, u"1__-__-____"_s));
    EXPECT_TRUE(mc::isMaskEmpty(ssn, prompt, false, QString()));
    EXPECT_FALSE(mc::isMaskComplete(u">aaaaaaa"_s, prompt, true, u"ABC1234"_s));

    EXPECT_EQ(mc::fitMaskedText(ssn, prompt, u"123-45-6789"_s), u"123-45-6789"_s);
    EXPECT_EQ(mc::fitMaskedText(u">aaaaaaa"_s, prompt, u"abc1234"_s), u"ABC1234"_s);
    // A mask of placeholders only takes a short text from its left, the
    // rest of the empty picture after it.
    EXPECT_EQ(mc::fitMaskedText(u">aaaaaaa"_s, prompt, u"ab12"_s), u"AB12___"_s);
    EXPECT_EQ(mc::fitMaskedText(u">aaaaaaaaaaaaaaaaa"_s, prompt, u"1hg"_s), u"1HG______________"_s);
    EXPECT_EQ(mc::fitMaskedText(u"#####"_s, prompt, u"75201"_s), u"75201"_s);
    EXPECT_EQ(mc::fitMaskedText(u"#####"_s, prompt, u"7520"_s), u"7520_"_s);
    EXPECT_EQ(mc::fitMaskedText(u"(###) ###-####"_s, prompt, u"2145550100"_s), u"(214) 555-0100"_s);
}

TEST(fuvModControls, DateKeyFilterTurnsOtherKeysIntoSlashes)
{
    const struct {
        int in;
        int out;
    } cases[] = {{'-', '/'}, {'a', '/'}, {'7', '7'}, {38, 38}, {' ', '/'}};
    for (const auto& c : cases) {
        int key = c.in;
        mc::dateKeyFilter(key);
        EXPECT_EQ(key, c.out) << c.in;
    }
}

TEST(fuvModControls, SelectAllTextSelectsTheWholeText)
{
    ControlTestWindow win;
    auto* box = new fuvCtlNumberBox(win.window.get());
    box->setValue(123);
    auto* edit = new QLineEdit(u"hello"_s, win.window.get());
    auto* combo = new QComboBox(win.window.get());
    combo->setEditable(true);
    combo->setEditText(u"Ford"_s);
    mc::selectAllText(box);
    mc::selectAllText(edit);
    mc::selectAllText(combo);
    EXPECT_EQ(box->SelLength(), 3);
    EXPECT_EQ(edit->selectedText(), u"hello"_s);
    EXPECT_EQ(combo->lineEdit()->selectedText(), u"Ford"_s);
}

TEST(fuvModControls, SystemColoursAndRgbValues)
{
    EXPECT_EQ(mc::colorOf(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(mc::colorOf(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(mc::colorOf(mc::SystemButtonFace), QApplication::palette().color(QPalette::Button));
}

TEST(fuvModControls, LineEditAsMaskedBox)
{
    QLineEdit ssn;
    mc::makeMaskedBox(&ssn, u"###-##-####"_s);
    EXPECT_EQ(ssn.displayText(), u"___-__-____"_s);
    EXPECT_TRUE(mc::isMaskEmpty(&ssn));
    EXPECT_FALSE(mc::isMaskComplete(&ssn));
    QString stored = u"123-45-6789"_s;
    mc::setMaskedText(&ssn, stored);
    EXPECT_EQ(stored, u"123-45-6789"_s);
    EXPECT_EQ(ssn.displayText(), u"123-45-6789"_s);
    EXPECT_TRUE(mc::isMaskComplete(&ssn));
    EXPECT_FALSE(mc::isMaskEmpty(&ssn));

    QLineEdit plate;
    mc::makeMaskedBox(&plate, u">aaaaaaa"_s);
    QString text = u"abc1234"_s;
    mc::setMaskedText(&plate, text);
    EXPECT_EQ(text, u"ABC1234"_s);
    EXPECT_EQ(plate.displayText(), u"ABC1234"_s);
    EXPECT_FALSE(mc::isMaskComplete(&plate)); // a mask holding ">" is never complete
    mc::selectAllText(&plate);
    EXPECT_EQ(plate.selectedText(), u"ABC1234"_s);
    text = u"ab12"_s; // a short text fills the mask from the left
    mc::setMaskedText(&plate, text);
    EXPECT_EQ(text, u"AB12___"_s);
    EXPECT_EQ(plate.displayText(), u"AB12___"_s);

    QLineEdit phone;
    mc::makeMaskedBox(&phone, u"(###) ###-####"_s);
    QString number = u"(214) 555-0100"_s;
    mc::setMaskedText(&phone, number);
    EXPECT_EQ(phone.displayText(), u"(214) 555-0100"_s);
    QTest::keyClicks(&phone, u"x"_s); // the mask refuses letters
    EXPECT_EQ(phone.displayText(), u"(214) 555-0100"_s);
}

TEST(fuvModControls, DatePickerHelpersLeaveTheDate)
{
    ControlTestWindow win;
    auto* picker = new QDateEdit(QDate(2024, 1, 31), win.window.get());
    picker->setDisplayFormat(u"M/d/yyyy"_s);
    win.show();
    picker->setFocus();
    mc::dateArrowKeys(picker);
    EXPECT_EQ(picker->date(), QDate(2024, 1, 31));
    mc::reformatMasked(picker);
    EXPECT_EQ(picker->displayFormat(), u"M/d/yyyy"_s);
    EXPECT_EQ(picker->date(), QDate(2024, 1, 31));
}

TEST_F(ComboHelpers, NestedCallDropsItsKeyAndPasteCannotBypass)
{
    int nestedKey = -1;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo, [&] {
        nestedKey = 'g';
        mc::comboTypeAhead(&combo, nestedKey);
    });
    type('f');
    EXPECT_EQ(nestedKey, 0);
    EXPECT_EQ(combo.currentText(), u"Ford"_s); // the nested key changed nothing

    ControlTestWindow win;
    auto* box = new QComboBox(win.window.get());
    box->setEditable(true);
    box->addItems({u"Ford"_s, u"GMC"_s});
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    mc::installComboTypeAhead(box);
    win.show();
    QApplication::clipboard()->setText(u"Yugo"_s);
    QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), QString());
}

TEST(fuvModControls, FindParentFormGivesTheWindowThatHoldsTheControl)
{
    QWidget main;
    QWidget dialog(&main, Qt::Dialog); // a window of its own, owned by main
    QWidget panel(&dialog);
    QWidget control(&panel);
    EXPECT_EQ(mc::findParentForm(&control), &dialog);
    EXPECT_EQ(mc::findParentForm(&panel), &dialog);
    // A window has no parent to ask for, nor has a loose control.
    EXPECT_EQ(mc::findParentForm(&dialog), nullptr);
    QWidget loose;
    EXPECT_EQ(mc::findParentForm(&loose), nullptr);
}
