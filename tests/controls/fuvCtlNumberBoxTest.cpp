#include "controls/fuvCtlNumberBox.h"

#include "ControlTestWindow.h"
#include "common/PropertyBag.h"
#include "controls/fuvModNumberText.h"
#include "support/WindowScreenshot.h"

#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct BoxSetup {
    QString format;
    double min = 0;
    double max = 1000;
    int limitDecimals = 0;
    bool autoSelect = false;
    bool showSpinner = false;
    double value = 0;
};

class NumberBox : public ::testing::Test {
protected:
    void make(const BoxSetup& s)
    {
        box = new fuvCtlNumberBox(win.window.get());
        box->setGeometry(10, 10, 160, 24);
        box->setDataFormat(s.format);
        box->setMax(s.max);
        box->setMin(s.min);
        box->setLimitDecimals(s.limitDecimals);
        box->setAutoSelect(s.autoSelect);
        box->setShowSpinner(s.showSpinner);
        box->setValue(s.value);
        win.show();
        box->textBox()->setFocus(Qt::TabFocusReason);
        changes = std::make_unique<QSignalSpy>(box, &fuvCtlNumberBox::Change);
    }

    // Keys as text with {tokens}: {bs} {del} {left} {right} {up} {down} {home}
    // {end} {sel} (select all) {pos:N} (caret to N) {paste:TEXT}.
    void keys(const QString& script)
    {
        QLineEdit* edit = box->textBox();
        for (qsizetype i = 0; i < script.size(); ++i) {
            if (script.at(i) != QLatin1Char('{')) {
                QTest::keyClicks(edit, QString(script.at(i)));
                continue;
            }
            const qsizetype end = script.indexOf(QLatin1Char('}'), i);
            const QString token = script.mid(i + 1, end - i - 1);
            i = end;
            if (token == u"bs")
                QTest::keyClick(edit, Qt::Key_Backspace);
            else if (token == u"del")
                QTest::keyClick(edit, Qt::Key_Delete);
            else if (token == u"left")
                QTest::keyClick(edit, Qt::Key_Left);
            else if (token == u"right")
                QTest::keyClick(edit, Qt::Key_Right);
            else if (token == u"up")
                QTest::keyClick(edit, Qt::Key_Up);
            else if (token == u"down")
                QTest::keyClick(edit, Qt::Key_Down);
            else if (token == u"home")
                QTest::keyClick(edit, Qt::Key_Home);
            else if (token == u"end")
                QTest::keyClick(edit, Qt::Key_End);
            else if (token == u"sel")
                edit->selectAll();
            else if (token.startsWith(u"pos:"))
                edit->setCursorPosition(token.mid(4).toInt());
            else if (token.startsWith(u"paste:")) {
                QApplication::clipboard()->setText(token.mid(6));
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            }
        }
    }

    void expectConsistent() const
    {
        EXPECT_GE(box->value(), box->Min());
        EXPECT_LE(box->value(), box->Max());
        const double reparsed = fuvModNumberText::limitValue(
            fuvModNumberText::parseText(box->Text(), box->DataFormat()), box->DataFormat(),
            box->LimitDecimals());
        EXPECT_DOUBLE_EQ(reparsed, box->value()) << box->Text().toStdString();
    }

    ControlTestWindow win;
    fuvCtlNumberBox* box = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

struct TypingCase {
    const char* name;
    BoxSetup setup;
    QString keys;
    QString text;
    double value;
    int changes;
    int selStart;
    int selLength;
};

const QString money = u"#,##0.00"_s;
const QString percent = u"0.00%"_s;

const TypingCase typingCases[] = {
    {"minus refused when Min is 0",
     {money, 0, 999999, 0, false, false, 12},
     u"-"_s,
     u"12"_s,
     12,
     0,
     2,
     0},
    {"minus toggles the sign on",
     {money, -999999, 999999, 0, false, false, 12},
     u"-"_s,
     u"-12"_s,
     -12,
     1,
     1,
     2},
    {"second minus toggles it off",
     {money, -999999, 999999, 0, false, false, 12},
     u"--"_s,
     u"12"_s,
     12,
     2,
     0,
     2},
    {"sign then digit on zero",
     {money, -100, 100, 0, false, false, 0},
     u"-5"_s,
     u"-5"_s,
     -5,
     2,
     2,
     0},
    {"point refused without decimals",
     {u"#,##0"_s, 0, 1000, 0, false, false, 5},
     u"."_s,
     u"5"_s,
     5,
     0,
     1,
     0},
    {"second point refused",
     {u"0.00"_s, 0, 1000, 0, false, false, 1.5},
     u"."_s,
     u"1.5"_s,
     1.5,
     0,
     3,
     0},
    {"point over a selection holding one passes",
     {u"0.00"_s, 0, 1000, 0, false, false, 1.5},
     u"{sel}."_s,
     u"0."_s,
     0,
     1,
     2,
     0},
    {"digit after full decimals refused",
     {u"0.00"_s, 0, 1000, 0, false, false, 1.23},
     u"4"_s,
     u"1.23"_s,
     1.23,
     0,
     4,
     0},
    {"digit inside the number passes",
     {u"0.00"_s, 0, 1000, 0, false, false, 1.23},
     u"{pos:3}9"_s,
     u"1.293"_s,
     1.293,
     1,
     4,
     0},
    {"extra decimal is rounded away",
     {u"0.00"_s, 0, 1000, 1, false, false, 1.23},
     u"{pos:3}9"_s,
     u"1.293"_s,
     1.29,
     1,
     4,
     0},
    {"extra decimal is cut away",
     {u"0.00"_s, 0, 1000, 2, false, false, 1.23},
     u"{pos:3}9"_s,
     u"1.293"_s,
     1.29,
     1,
     4,
     0},
    {"letters are refused", {money, 0, 1000, 0, false, false, 7}, u"ab+ "_s, u"7"_s, 7, 0, 1, 0},
    {"deleting all leaves 0",
     {money, 0, 1000, 0, false, false, 7},
     u"{sel}{bs}"_s,
     u"0"_s,
     0,
     1,
     1,
     0},
    {"deleting all in percent leaves 0%",
     {percent, 0, 1, 0, false, false, 0.125},
     u"{sel}{bs}"_s,
     u"0%"_s,
     0,
     1,
     1,
     0},
    {"percent typing parses to a fraction",
     {percent, 0, 1, 0, true, false, 0},
     u"7.25"_s,
     u"7.25%"_s,
     0.0725,
     4,
     4,
     0},
    {"value above Max is replaced",
     {money, 0, 1000, 0, false, false, 0},
     u"5000"_s,
     u"1000"_s,
     1000,
     4,
     0,
     4},
    {"leading zero is dropped", {money, 0, 1000, 0, false, false, 0}, u"5"_s, u"5"_s, 5, 1, 1, 0},
    {"leading zero after dollar dropped",
     {u"$#,##0.00"_s, 0, 1000, 0, false, false, 0},
     u"5"_s,
     u"$5"_s,
     5,
     1,
     2,
     0},
    {"zero point stays", {u"0.00"_s, 0, 1000, 0, false, false, 0}, u".5"_s, u"0.5"_s, 0.5, 2, 3, 0},
    {"year 08 completes to 2008",
     {u"yyyy"_s, 0, 2009, 0, true, false, 0},
     u"08"_s,
     u"2008"_s,
     2008,
     2,
     0,
     4},
    {"year 85 completes to 1985",
     {u"yyyy"_s, 0, 2009, 0, true, false, 0},
     u"85"_s,
     u"1985"_s,
     1985,
     2,
     0,
     4},
    {"year 25 waits as two digits",
     {u"yyyy"_s, 0, 2009, 0, true, false, 0},
     u"25"_s,
     u"25"_s,
     25,
     2,
     0,
     2},
    {"year 19 waits for more",
     {u"yyyy"_s, 0, 2009, 0, true, false, 0},
     u"19"_s,
     u"19"_s,
     19,
     2,
     2,
     0},
    {"year with design Max",
     {u"yyyy"_s, 0, 9999, 0, true, false, 0},
     u"45"_s,
     u"2045"_s,
     2045,
     2,
     0,
     4},
    {"left stops at the dollar",
     {u"$#,##0.00"_s, 0, 1000, 0, false, false, 12},
     u"{pos:1}{left}"_s,
     u"$12"_s,
     12,
     0,
     1,
     0},
    {"right stops before percent",
     {percent, 0, 1, 0, false, false, 0.125},
     u"{pos:4}{right}"_s,
     u"12.5%"_s,
     0.125,
     0,
     4,
     0},
    {"up without spinner is swallowed",
     {money, 0, 1000, 0, false, false, 5},
     u"{up}"_s,
     u"5"_s,
     5,
     0,
     1,
     0},
    {"up with spinner steps",
     {money, 0, 1000, 0, false, true, 5},
     u"{up}"_s,
     u"6.00"_s,
     6,
     1,
     4,
     0},
    {"down at Min is pulled back and reports",
     {money, 0, 1000, 0, false, true, 0},
     u"{down}"_s,
     u"0.00"_s,
     0,
     1,
     4,
     0},
    {"pasted junk parses to its number",
     {money, 0, 1000, 0, false, false, 0},
     u"{sel}{paste:ab12x}"_s,
     u"ab12x"_s,
     12,
     1,
     5,
     0},
    {"pasted overlong number is clamped",
     {money, 0, 1000, 0, false, false, 0},
     u"{sel}{paste:123456789012345678901234567890}"_s,
     u"1000"_s,
     1000,
     1,
     0,
     4},
    {"pasted negative in a positive box",
     {money, 0, 1000, 0, false, false, 3},
     u"{sel}{paste:-50}"_s,
     u"0"_s,
     0,
     1,
     0,
     1},
    {"pasted minus point",
     {money, -10, 10, 0, false, false, 3},
     u"{sel}{paste:-.}"_s,
     u"-0."_s,
     0,
     1,
     3,
     0},
};

} // namespace

TEST_F(NumberBox, TypingFollowsTheKeystrokeRules)
{
    for (const TypingCase& c : typingCases) {
        SCOPED_TRACE(c.name);
        make(c.setup);
        keys(c.keys);
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_DOUBLE_EQ(box->value(), c.value);
        EXPECT_EQ(changes->count(), c.changes);
        EXPECT_EQ(box->SelStart(), c.selStart);
        EXPECT_EQ(box->SelLength(), c.selLength);
        expectConsistent();
        delete box;
    }
}

TEST_F(NumberBox, LeadingZerosAreDroppedFromWhatIsEntered)
{
    const struct {
        QString format;
        double min;
        double max;
        QString pasted;
        QString text;
        double value;
    } cases[] = {
        {money, -1000, 1000, u"05"_s, u"5"_s, 5},
        {money, -1000, 1000, u"000"_s, u"0"_s, 0},
        {money, -1000, 1000, u"-05"_s, u"-5"_s, -5},
        {u"$#,##0.00"_s, 0, 1000, u"$05"_s, u"$5"_s, 5},
        {u"0.00"_s, -10, 10, u"0.5"_s, u"0.5"_s, 0.5},
        {u"0.00"_s, -10, 10, u"-0.5"_s, u"-0.5"_s, -0.5},
        {u"yyyy"_s, 0, 9999, u"007"_s, u"7"_s, 7},
        {u"yyyy"_s, 0, 9999, u"000"_s, u"0"_s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString() + " " + c.pasted.toStdString());
        make({c.format, c.min, c.max, 0, false, false, 3});
        keys(u"{sel}{paste:"_s + c.pasted + u"}"_s);
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_DOUBLE_EQ(box->value(), c.value);
        delete box;
    }
}

TEST_F(NumberBox, FocusSwitchesBetweenEditingAndDisplayForms)
{
    make({u"\"$\"#,##0.00"_s, 0, 99999, 0, false, false, 1234.5});
    EXPECT_EQ(box->Text(), u"1234.5"_s);
    EXPECT_EQ(box->SelStart(), 6);
    win.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->Text(), u"$1,234.50"_s);
    box->textBox()->setFocus(Qt::TabFocusReason);
    box->setAutoSelect(true);
    win.other->setFocus(Qt::TabFocusReason);
    box->textBox()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->SelLength(), 6);
    EXPECT_EQ(changes->count(), 0);
}

// Whatever moves the focus on to another control (Tab, the mouse, an access
// key, the window itself) checks the year.
TEST_F(NumberBox, YearBelow1900KeepsTheFocusAndClearsTheBox)
{
    make({u"yyyy"_s, 0, 2009, 0, true, false, 0});
    keys(u"25"_s);
    win.other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->textBox()->hasFocus());
    EXPECT_DOUBLE_EQ(box->value(), 0);
    EXPECT_EQ(changes->count(), 3);
    keys(u"08"_s);
    win.other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(win.other->hasFocus());
    EXPECT_EQ(box->Text(), u"2008"_s);

    for (const Qt::FocusReason reason : {Qt::ShortcutFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(int(reason));
        box->textBox()->setFocus(Qt::TabFocusReason);
        box->textBox()->selectAll();
        keys(u"25"_s);
        win.other->setFocus(reason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->textBox()->hasFocus());
        EXPECT_NE(box->textBox()->text(), u"25"_s) << box->textBox()->text().toStdString();
        EXPECT_NE(box->value(), 25);
    }
}

TEST_F(NumberBox, SpinnerClickStepsOnceAndSelects)
{
    make({money, 0, 10, 0, false, true, 9.5});
    auto buttons = box->spinner()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QSignalSpy ups(box, &fuvCtlNumberBox::UpClick);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_DOUBLE_EQ(box->value(), 10);
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(box->Text(), u"10"_s);
    QTest::mouseClick(buttons[0], Qt::LeftButton); // clamped at Max, still one Change
    EXPECT_DOUBLE_EQ(box->value(), 10);
    EXPECT_EQ(changes->count(), 2);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_DOUBLE_EQ(box->value(), 9);
    expectConsistent();
}

TEST_F(NumberBox, AssigningValueAndBoundsKeepsTheInvariant)
{
    make({money, 0, 1000, 0, false, false, 0});
    win.other->setFocus();
    box->setValue(0);
    EXPECT_EQ(changes->count(), 0);
    box->setValue(1500);
    EXPECT_DOUBLE_EQ(box->value(), 1000);
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(box->Text(), u"1,000.00"_s);
    box->setValue(80);
    box->setMax(50);
    EXPECT_DOUBLE_EQ(box->value(), 50);
    EXPECT_EQ(changes->count(), 3);
    box->setMin(2000);
    EXPECT_DOUBLE_EQ(box->Max(), 2000);
    EXPECT_DOUBLE_EQ(box->value(), 2000);
    box->setMin(-5);
    box->setValue(-10);
    EXPECT_DOUBLE_EQ(box->value(), -5);
}

TEST_F(NumberBox, AValueThatIsNoNumberIsBroughtIntoBounds)
{
    // A window's 0/0 or overflow must not leave a box that shows 0.00 but
    // hands back a value outside Min..Max.
    const struct {
        double min;
        double assigned;
        double value;
        QString text;
    } cases[] = {
        {0, std::numeric_limits<double>::quiet_NaN(), 0, u"0.00"_s},
        {5, std::numeric_limits<double>::quiet_NaN(), 5, u"5.00"_s},
        {0, std::numeric_limits<double>::infinity(), 1000, u"1,000.00"_s},
        {-10, -std::numeric_limits<double>::infinity(), -10, u"-10.00"_s},
    };
    for (const auto& c : cases) {
        make({money, c.min, 1000, 0, false, false, 7});
        win.other->setFocus();
        box->setValue(c.assigned);
        EXPECT_DOUBLE_EQ(box->value(), c.value) << c.min;
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(changes->count(), 1);
        delete box;
    }
}

TEST_F(NumberBox, PullingToABoundStillRaisesChange)
{
    make({money, 0, 1000, 0, false, false, 1000});
    win.other->setFocus();
    box->setValue(2000); // pulled back to the stored 1000
    EXPECT_DOUBLE_EQ(box->value(), 1000);
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(NumberBox, SavedBoundsBeforeValueKeepAYear)
{
    make({u"yyyy"_s, 0, 1000, 0, false, false, 0});
    win.other->setFocus();
    box->setMax(9999);
    box->setMin(0);
    box->setValue(2008);
    EXPECT_DOUBLE_EQ(box->value(), 2008);
    EXPECT_EQ(box->Text(), u"2008"_s);
}

TEST_F(NumberBox, DecimalLimitAppliesToAssignedValues)
{
    const struct {
        QString format;
        int limit;
        double in;
        double out;
    } cases[] = {{money, 1, 2.345, 2.35},
                 {money, 2, 2.345, 2.34},
                 {percent, 1, 0.123456, 0.1235},
                 {percent, 2, 0.123456, 0.1234}};
    for (const auto& c : cases) {
        make({c.format, 0, 1000, c.limit, false, false, 0});
        box->setValue(c.in);
        EXPECT_DOUBLE_EQ(box->value(), c.out);
        delete box;
    }
}

TEST_F(NumberBox, AssigningEnabledOrFontRedisplaysAlsoWhenNothingChanges)
{
    const struct {
        const char* what;
        void (*assign)(fuvCtlNumberBox&);
    } cases[] = {
        {"Enabled", [](fuvCtlNumberBox& b) { b.setEnabledProperty(true); }},
        {"Font", [](fuvCtlNumberBox& b) { b.setFontProperty(b.font()); }},
    };
    for (const auto& c : cases) {
        make({u"\"$\"#,##0.00"_s, 0, 99999, 0, false, false, 1234.5});
        ASSERT_EQ(box->Text(), u"1234.5"_s) << c.what;
        c.assign(*box);
        EXPECT_EQ(box->Text(), u"$1,234.50"_s) << c.what;
        delete box;
    }
}

TEST_F(NumberBox, HostAssignedTextIsProcessed)
{
    make({money, 0, 1000, 0, false, false, 0});
    box->setText(u"99999"_s);
    EXPECT_DOUBLE_EQ(box->value(), 1000);
    EXPECT_EQ(box->Text(), u"1000"_s);
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(NumberBox, KeyEventsReachTheHostInOrder)
{
    make({money, 0, 1000, 0, false, false, 0});
    QStringList order;
    QObject::connect(box, &fuvCtlNumberBox::KeyDown, box,
                     [&](int&, int) { order << u"KeyDown"_s; });
    QObject::connect(box, &fuvCtlNumberBox::KeyPress, box, [&](int&) { order << u"KeyPress"_s; });
    QObject::connect(box, &fuvCtlNumberBox::Change, box, [&] { order << u"Change"_s; });
    QObject::connect(box, &fuvCtlNumberBox::KeyUp, box, [&](int, int) { order << u"KeyUp"_s; });
    keys(u"7x"_s);
    EXPECT_EQ(order, (QStringList{u"KeyDown"_s, u"KeyPress"_s, u"Change"_s, u"KeyUp"_s,
                                  u"KeyDown"_s, u"KeyPress"_s, u"KeyUp"_s}));
    // A host may replace the typed character.
    QObject::connect(box, &fuvCtlNumberBox::KeyPress, box, [](int& key) {
        if (key == 'q')
            key = '3';
    });
    keys(u"q"_s);
    EXPECT_EQ(box->Text(), u"73"_s);
}

TEST_F(NumberBox, RefusedSymbolsStillRaiseKeyDownWithTheirKeyCode)
{
    make({money, 0, 1000, 0, false, false, 0});
    QStringList order;
    QList<int> codes;
    QObject::connect(box, &fuvCtlNumberBox::KeyDown, box, [&](int& code, int) {
        order << u"KeyDown"_s;
        codes << code;
    });
    QObject::connect(box, &fuvCtlNumberBox::KeyPress, box, [&](int&) { order << u"KeyPress"_s; });
    QObject::connect(box, &fuvCtlNumberBox::KeyUp, box, [&](int, int) { order << u"KeyUp"_s; });
    keys(u"%+,"_s);
    EXPECT_EQ(order,
              (QStringList{u"KeyDown"_s, u"KeyPress"_s, u"KeyUp"_s, u"KeyDown"_s, u"KeyPress"_s,
                           u"KeyUp"_s, u"KeyDown"_s, u"KeyPress"_s, u"KeyUp"_s}));
    EXPECT_EQ(codes, (QList<int>{53, 187, 188}));
    EXPECT_EQ(box->Text(), u"0"_s);
}

TEST_F(NumberBox, FunctionAndKeypadKeysRaiseKeyDownWithTheirOwnCodes)
{
    make({money, 0, 1000, 0, false, false, 0});
    QList<int> down;
    QList<int> up;
    QObject::connect(box, &fuvCtlNumberBox::KeyDown, box, [&](int& code, int) { down << code; });
    QObject::connect(box, &fuvCtlNumberBox::KeyUp, box, [&](int code, int) { up << code; });
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 112},       {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_0, Qt::KeypadModifier, 96},     {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Slash, Qt::KeypadModifier, 111}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_5, Qt::NoModifier, 53},
    };
    QList<int> expected;
    for (const auto& c : cases) {
        QTest::keyClick(box->textBox(), c.key, c.modifiers);
        expected << c.code;
    }
    EXPECT_EQ(down, expected);
    EXPECT_EQ(up, expected);
}

TEST_F(NumberBox, CancellingTheKeyCodeOfACharacterStillTypesIt)
{
    make({money, 0, 1000, 0, false, false, 0});
    QSignalSpy presses(box, &fuvCtlNumberBox::KeyPress);
    QObject::connect(box, &fuvCtlNumberBox::KeyDown, box, [](int& code, int) { code = 0; });
    keys(u"7"_s);
    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(box->Text(), u"7"_s);
    // A key that types nothing has nothing left to do once its code is cancelled.
    keys(u"{pos:0}{del}"_s);
    EXPECT_EQ(box->Text(), u"7"_s);
}

TEST_F(NumberBox, SlimLayoutPlacesTheTextBox)
{
    make({money, 0, 1000, 0, false, true, 0});
    const int inner = box->contentsRect().width();
    box->setSlim(true);
    EXPECT_EQ(box->textBox()->x() - box->contentsRect().x(), 0);
    EXPECT_EQ(box->textBox()->y() - box->contentsRect().y(), 1);
    EXPECT_EQ(box->textBox()->width(), inner - 17);
    box->setSlim(false);
    EXPECT_EQ(box->textBox()->x() - box->contentsRect().x(), 1);
    EXPECT_EQ(box->textBox()->width(), inner - 19);
}

TEST_F(NumberBox, DisabledBoxTakesTheDisabledBackColour)
{
    make({money, 0, 1000, 0, false, false, 5});
    box->setDisabledBackColor(0x00FF00);
    box->setEnabled(false);
    EXPECT_EQ(box->textBox()->palette().color(QPalette::Base), QColor(0, 255, 0));
    box->setBackColor(0x0000FF);
    box->setEnabled(true);
    EXPECT_EQ(box->textBox()->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(NumberBox, HostCanCancelAKeyInKeyDown)
{
    make({money, 0, 1000, 0, false, true, 5});
    QObject::connect(box, &fuvCtlNumberBox::KeyDown, box, [](int& code, int) {
        if (code == 38)
            code = 0;
    });
    keys(u"{up}"_s);
    EXPECT_DOUBLE_EQ(box->value(), 5);
    EXPECT_EQ(changes->count(), 0);
}

TEST(fuvCtlNumberBoxProperties, SavedBoxReadsBackWithItsBoundsBeforeItsValue)
{
    ControlTestWindow win;
    fuvCtlNumberBox box(win.window.get());
    PropertyBag bag;
    box.WriteProperties(bag);
    // The data-format object is always kept; everything else sits at its default.
    EXPECT_EQ(bag.names(), QStringList{u"DataFormat"_s});
    box.setAlignment(1);
    box.setDataFormat(u"yyyy"_s);
    box.setMax(9999);
    box.setValue(2008);
    box.setShowSpinner(true);
    box.setToolTipText(u"Model year"_s);
    box.WriteProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{u"Alignment"_s, u"DataFormat"_s, u"Max"_s, u"ShowSpinner"_s,
                                        u"Text"_s, u"ToolTipText"_s, u"Value"_s}));

    fuvCtlNumberBox loaded(win.window.get());
    QStringList told;
    QObject::connect(&loaded, &fuvCtlNumberBox::PropertyChanged, &loaded,
                     [&](const QString& name) { told << name; });
    loaded.ReadProperties(bag);
    EXPECT_DOUBLE_EQ(loaded.value(), 2008);
    EXPECT_DOUBLE_EQ(loaded.Max(), 9999);
    EXPECT_EQ(loaded.Alignment(), 1);
    EXPECT_TRUE(loaded.ShowSpinner());
    EXPECT_EQ(loaded.ToolTipText(), u"Model year"_s);
    EXPECT_EQ(loaded.Text(), u"2008"_s);
    // The kept properties are read in their saved order; Text tells nobody.
    const QStringList order{
        u"Alignment"_s,   u"Appearance"_s, u"AutoSelect"_s,        u"BackColor"_s,
        u"BorderStyle"_s, u"DataFormat"_s, u"DisabledBackColor"_s, u"Enabled"_s,
        u"Font"_s,        u"ForeColor"_s,  u"Increment"_s,         u"LimitDecimals"_s,
        u"Max"_s,         u"Min"_s,        u"ShowSpinner"_s,       u"ShowText"_s,
        u"Slim"_s,        u"ToolTipText"_s};
    QStringList firsts;
    for (const QString& name : told)
        if (!firsts.contains(name) && name != u"Value")
            firsts << name;
    EXPECT_EQ(firsts, order);
}

TEST(fuvCtlNumberBoxProperties, AssignmentsTellTheHostUnderTheirSavedNames)
{
    fuvCtlNumberBox box;
    QStringList told;
    QObject::connect(&box, &fuvCtlNumberBox::PropertyChanged, &box,
                     [&](const QString& name) { told << name; });
    box.setValue(0); // the number it holds: nothing happens
    box.setValue(5);
    box.setText(u"7"_s);
    box.setSelStart(0);
    box.setSelLength(1);
    box.setIncrement(2);
    box.setSlim(true);
    box.setEnabledProperty(false);
    EXPECT_EQ(told, (QStringList{u"Value"_s, u"Increment"_s, u"Slim"_s, u"Enabled"_s}));
}

TEST_F(NumberBox, AClickOnTheSurfaceIsRaisedWhenTheButtonComesUp)
{
    make({money, 0, 1000, 0, false, false, 0});
    QSignalSpy clicks(box, &fuvCtlNumberBox::Click);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(clicks.count(), 1);
}

// A click is the left button going down and up over the box: a double click
// is one Click and then DblClick (its second release is no click of its
// own), and the right button raises no Click.
TEST_F(NumberBox, ClickIsRaisedOncePerLeftClickAndNotForTheRightButton)
{
    make({money, 0, 1000, 0, false, false, 0});
    struct Case {
        const char* name;
        std::function<void(QWidget*, QPoint)> mouse;
        QStringList events;
    };
    const std::vector<Case> cases{
        {"left click",
         [](QWidget* on, QPoint at) { QTest::mouseClick(on, Qt::LeftButton, {}, at); },
         {u"Click"_s}},
        {"double click",
         // As a window delivers it: the second press comes as the double
         // click itself.
         [](QWidget* on, QPoint at) {
             QTest::mouseClick(on, Qt::LeftButton, {}, at);
             QTest::mouseDClick(on, Qt::LeftButton, {}, at);
             QTest::mouseRelease(on, Qt::LeftButton, {}, at);
         },
         {u"Click"_s, u"DblClick"_s}},
        {"right click",
         [](QWidget* on, QPoint at) { QTest::mouseClick(on, Qt::RightButton, {}, at); },
         {}},
        {"released outside",
         [](QWidget* on, QPoint at) {
             QTest::mousePress(on, Qt::LeftButton, {}, at);
             QTest::mouseRelease(on, Qt::LeftButton, {}, QPoint(-20, -20));
         },
         {}},
    };
    QStringList raised;
    QObject::connect(box, &fuvCtlNumberBox::Click, box, [&raised] { raised << u"Click"_s; });
    QObject::connect(box, &fuvCtlNumberBox::DblClick, box, [&raised] { raised << u"DblClick"_s; });
    for (QWidget* on : {static_cast<QWidget*>(box->textBox()), static_cast<QWidget*>(box)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (on == box ? " on the surface" : " on the text box"));
            raised.clear();
            c.mouse(on, on == box ? QPoint(0, 0) : on->rect().center());
            // The double click only reaches the text box's DblClick.
            QStringList expected = c.events;
            if (on == box)
                expected.removeAll(u"DblClick"_s);
            EXPECT_EQ(raised, expected);
        }
    }
}

namespace {

// The pixels of the outer ring of a picture, as many deep as the frame is
// wide, side by side (top, bottom, left, right).
struct Ring {
    QList<QRgb> top, bottom, left, right;
};

Ring ringOf(const QImage& picture, int depth)
{
    Ring ring;
    const int w = picture.width();
    const int h = picture.height();
    for (int d = 0; d < depth; ++d) {
        for (int x = 0; x < w; ++x) {
            ring.top.append(picture.pixel(x, d));
            ring.bottom.append(picture.pixel(x, h - 1 - d));
        }
        for (int y = 0; y < h; ++y) {
            ring.left.append(picture.pixel(d, y));
            ring.right.append(picture.pixel(w - 1 - d, y));
        }
    }
    return ring;
}

} // namespace

// A number box stands among text boxes: its frame is drawn whole, on all
// four sides, as a text box of the same size draws its own, and nothing
// inside it paints over it.
TEST(fuvCtlNumberBoxLook, TheFrameIsDrawnWholeAsATextBoxDrawsIts)
{
    ControlTestWindow win;
    auto* box = new fuvCtlNumberBox(win.window.get());
    box->setGeometry(10, 10, 160, 24);
    box->setDataFormat(u"#,##0.00"_s);
    box->setMax(999999);
    box->setValue(1234.5);
    auto* text = new QLineEdit(u"1,234.50"_s, win.window.get());
    text->setGeometry(10, 44, 160, 24);
    auto* slim = new fuvCtlNumberBox(win.window.get());
    slim->setGeometry(10, 78, 160, 24);
    slim->setSlim(true);
    slim->setShowSpinner(true);
    win.show();
    win.other->setFocus();
    QCoreApplication::processEvents();
    saveWindowScreenshot(*win.window, u"fuvCtlNumberBox-beside-a-text-box.png"_s);

    const int depth = text->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, text);
    ASSERT_GT(depth, 0);
    const Ring expected = ringOf(text->grab().toImage(), depth);
    for (fuvCtlNumberBox* number : {box, slim}) {
        SCOPED_TRACE(number == box ? "plain" : "slim with a spinner");
        const Ring drawn = ringOf(number->grab().toImage(), depth);
        EXPECT_EQ(drawn.top, expected.top);
        EXPECT_EQ(drawn.bottom, expected.bottom);
        EXPECT_EQ(drawn.left, expected.left);
        if (number == box) {
            EXPECT_EQ(drawn.right, expected.right);
        }
    }
}
