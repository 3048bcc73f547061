#include "controls/TypedDateEntry.h"

#include "ControlTestWindow.h"
#include "controls/NoDateBlank.h"

#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

// A date box that takes a whole date typed month/day/year, and one that
// shows the stored "no date" as an empty box.

namespace {

class TypedDateBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = new QDateEdit(QDate(1900, 1, 1), win.window.get());
        box->setGeometry(10, 10, 140, 24);
        box->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        NoDateBlank::install(box);
        TypedDateEntry::install(box);
        win.show();
    }
    // Clicks at the left end of the box's text, where the month stands.
    void clickIn() const
    {
        QLineEdit* text = box->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, text->height() / 2));
    }

    ControlTestWindow win;
    QDateEdit* box = nullptr;
};

} // namespace

TEST_F(TypedDateBox, NoDateShowsAnEmptyBoxAndKeepsItsValue)
{
    EXPECT_EQ(box->date(), QDate(1900, 1, 1));
    EXPECT_EQ(box->text().trimmed(), QString());
    box->setDate(QDate(2026, 3, 10));
    EXPECT_EQ(box->text(), QStringLiteral("3/10/2026"));
}

TEST_F(TypedDateBox, AWholeDateTypedAnywhereIsReadMonthDayYear)
{
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {{"6/3/1990", QDate(1990, 6, 3)},
                 {"12/25/2001", QDate(2001, 12, 25)},
                 {"06/03/1990", QDate(1990, 6, 3)}};
    for (const auto& c : cases) {
        box->setDate(QDate(1900, 1, 1));
        clickIn();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->date(), c.date) << c.typed;
        // A whole date typed, Tab moves on to the next box.
        EXPECT_EQ(QApplication::focusWidget(), win.other) << c.typed;
    }
}

TEST_F(TypedDateBox, WhatIsTypedShowsAsTypedAndBackspaceTakesItBack)
{
    clickIn();
    QTest::keyClicks(box, QStringLiteral("6/3/19"));
    EXPECT_EQ(box->text(), QStringLiteral("6/3/19"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("6/3/"));
    QTest::keyClicks(box, QStringLiteral("1995"));
    EXPECT_EQ(box->date(), QDate(1995, 6, 3));
}

TEST_F(TypedDateBox, AnImpossibleOrUnfinishedDateKeepsTheDateTheBoxHad)
{
    box->setDate(QDate(2026, 3, 10));
    for (const char* typed : {"13/45/2001", "2/30/2001", "6/3/1889", "6/3"}) {
        clickIn();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QTest::mouseClick(win.other, Qt::LeftButton);
        EXPECT_EQ(box->date(), QDate(2026, 3, 10)) << typed;
    }
}

// A box whose own format names the month, as the short date of some
// machines does, takes a date typed the way it shows one, month name and
// all, and month/day/year as well.
TEST_F(TypedDateBox, ADateTypedInTheBoxsOwnFormatIsTakenMonthNameAndAll)
{
    box->setLocale(QLocale::c());
    box->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {{"18 Dec 2026", QDate(2026, 12, 18)},
                 {"3 Jun 1990", QDate(1990, 6, 3)},
                 {"12/25/2001", QDate(2001, 12, 25)}};
    for (const auto& c : cases) {
        box->setDate(QDate(1900, 1, 1));
        clickIn();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->date(), c.date) << c.typed;
        EXPECT_EQ(box->text(), c.date.toString(QStringLiteral("d MMM yyyy"))) << c.typed;
    }
}

namespace {

// Boxes made the plain way, as any window makes them: typed date entry
// comes with the program, not with each window.
struct PlainBoxCase {
    const char* format;
    bool blankAtNoDate;
    bool filled;
    const char* typed;
    QDate date;
};

void PrintTo(const PlainBoxCase& c, std::ostream* out)
{
    *out << c.format << (c.blankAtNoDate ? " blank-able" : "") << (c.filled ? " filled" : " empty")
         << " \"" << c.typed << '"';
}

class PlainDateBox : public ::testing::TestWithParam<PlainBoxCase> {
protected:
    void SetUp() override
    {
        const PlainBoxCase& c = GetParam();
        box = new QDateEdit(win.window.get());
        box->setGeometry(10, 10, 140, 24);
        box->setDisplayFormat(QString::fromLatin1(c.format));
        if (c.blankAtNoDate)
            NoDateBlank::install(box);
        box->setDate(c.filled ? QDate(2024, 6, 15) : box->minimumDate());
        win.show();
    }

    ControlTestWindow win;
    QDateEdit* box = nullptr;
};

} // namespace

TEST_P(PlainDateBox, TakesADateTypedAtFullSpeedAndTabLeavesIt)
{
    const PlainBoxCase& c = GetParam();
    box->setFocus();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), c.date) << box->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), win.other);
    EXPECT_EQ(box->text(), c.date.toString(QString::fromLatin1(c.format)));
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PlainDateBox,
    ::testing::Values(
        PlainBoxCase{"M/d/yyyy", false, false, "11/01/2026", QDate(2026, 11, 1)},
        PlainBoxCase{"M/d/yyyy", false, true, "11/01/2026", QDate(2026, 11, 1)},
        PlainBoxCase{"M/d/yyyy", false, true, "3/5/2027", QDate(2027, 3, 5)},
        PlainBoxCase{"M/d/yyyy", false, true, "11012026", QDate(2026, 11, 1)},
        PlainBoxCase{"M/d/yyyy", true, false, "11/01/2026", QDate(2026, 11, 1)},
        PlainBoxCase{"M/d/yyyy", true, false, "3/5/2027", QDate(2027, 3, 5)},
        PlainBoxCase{"M/d/yyyy", true, false, "11012026", QDate(2026, 11, 1)},
        PlainBoxCase{"M/d/yyyy", true, true, "12/28/2027", QDate(2027, 12, 28)},
        PlainBoxCase{"MM/dd/yyyy", false, true, "3/5/2027", QDate(2027, 3, 5)},
        PlainBoxCase{"MM/yyyy", true, false, "062027", QDate(2027, 6, 1)},
        PlainBoxCase{"MM/yyyy", true, true, "11/2026", QDate(2026, 11, 1)},
        PlainBoxCase{"M/yyyy", false, true, "3/2027", QDate(2027, 3, 1)}));

// Tab and Shift+Tab leave a box that shows nothing, typed into or not, and
// a filled box from whichever part the caret stands in.
TEST(PlainDateBoxTab, TabAndShiftTabLeaveABlankOrAFilledBox)
{
    ControlTestWindow win;
    auto* box = new QDateEdit(win.window.get());
    box->setGeometry(10, 10, 140, 24);
    box->setDisplayFormat(QStringLiteral("MM/yyyy"));
    NoDateBlank::install(box);
    win.show();
    for (const QDate& held : {box->minimumDate(), QDate(2026, 6, 1)}) {
        for (const Qt::KeyboardModifiers shift : {Qt::NoModifier, Qt::ShiftModifier}) {
            for (const char* typed : {"", "06"}) {
                box->setDate(held);
                box->setFocus();
                box->setCurrentSectionIndex(0);
                QTest::keyClicks(box, QString::fromLatin1(typed));
                QTest::keyClick(box, Qt::Key_Tab, shift);
                EXPECT_EQ(QApplication::focusWidget(), win.other) << typed << " " << shift;
                EXPECT_EQ(box->date(), held) << typed;
            }
        }
    }
    EXPECT_EQ(box->text(), QStringLiteral("06/2026"));
    box->setDate(box->minimumDate());
    EXPECT_EQ(box->text().trimmed(), QString());
}

// A blank box takes no free text: what cannot be part of a date is refused,
// and so is everything after a text that can no longer become one.
TEST(PlainDateBoxFreeText, ABlankBoxTakesDatesOnlyNotFreeText)
{
    ControlTestWindow win;
    auto* box = new QDateEdit(win.window.get());
    box->setGeometry(10, 10, 140, 24);
    box->setDisplayFormat(QStringLiteral("MM/yyyy"));
    NoDateBlank::install(box);
    box->setDate(box->minimumDate());
    win.show();
    box->setFocus();
    // Two whole months typed one after the other: the second one stands.
    QTest::keyClicks(box, QStringLiteral("062027"));
    EXPECT_EQ(box->date(), QDate(2027, 6, 1));
    QTest::keyClicks(box, QStringLiteral("102026xyz"));
    EXPECT_EQ(box->date(), QDate(2026, 10, 1));
    EXPECT_EQ(box->text(), QStringLiteral("10/2026"));
    // No month 13: the rest is not taken, and leaving keeps the date.
    QTest::keyClicks(box, QStringLiteral("13/2027"));
    EXPECT_EQ(box->text(), QStringLiteral("13"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), QDate(2026, 10, 1));
    EXPECT_EQ(box->text(), QStringLiteral("10/2026"));
}
