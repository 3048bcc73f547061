#include "controls/qevCtrlDate.h"

#include "ControlTestWindow.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DateControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        date = new qevCtrlDate(win.window.get());
        date->setGeometry(10, 10, 120, 24);
        date->setValue(QDate(2008, 12, 15));
        win.show();
    }
    ControlTestWindow win;
    qevCtrlDate* date = nullptr;
};

} // namespace

TEST_F(DateControl, StartsBlankWithThePickersDate)
{
    EXPECT_FALSE(date->datepicked());
    EXPECT_EQ(date->value(), QDate(2008, 12, 15));
}

TEST_F(DateControl, KeysTypedIntoTheBlankOverlay)
{
    const struct {
        Qt::Key key;
        bool picked;
        QDate value;
    } cases[] = {
        {Qt::Key_3, true, QDate(2008, 3, 15)},
        {Qt::Key_X, true, QDate(2008, 12, 15)},
        {Qt::Key_0, true, QDate(2008, 12, 15)},
        {Qt::Key_Backspace, false, QDate(2008, 12, 15)},
    };
    for (const auto& c : cases) {
        date->setValue(QDate(2008, 12, 15));
        date->setDatepicked(false);
        date->overlay()->setFocus();
        QTest::keyClick(date->overlay(), c.key);
        EXPECT_EQ(date->datepicked(), c.picked) << c.key;
        EXPECT_EQ(date->value(), c.value) << c.key;
        if (c.picked) {
            EXPECT_TRUE(date->picker()->hasFocus());
        }
    }
}

TEST_F(DateControl, MonthDigitKeepsADayTheMonthHas)
{
    date->setValue(QDate(2008, 1, 31));
    date->overlay()->setFocus();
    QTest::keyClick(date->overlay(), Qt::Key_2);
    EXPECT_EQ(date->value(), QDate(2008, 2, 29));
}

TEST_F(DateControl, BackspaceInThePickerBlanksIt)
{
    date->setDatepicked(true);
    date->picker()->setFocus();
    QTest::keyClick(date->picker(), Qt::Key_Backspace);
    EXPECT_FALSE(date->datepicked());
    EXPECT_TRUE(date->overlay()->hasFocus());
}

TEST_F(DateControl, ClearAndAssign)
{
    date->setDatepicked(true);
    date->clearDate();
    EXPECT_FALSE(date->datepicked());
    EXPECT_EQ(date->value(), QDate::currentDate());
    date->setValue(QDate(2010, 5, 1)); // stays blank
    EXPECT_FALSE(date->datepicked());
    date->setDatepicked(true);
    date->setValue(QDate(2011, 6, 2));
    EXPECT_TRUE(date->datepicked());
    EXPECT_EQ(date->value(), QDate(2011, 6, 2));
}

TEST_F(DateControl, PickingFromTheCalendarPicks)
{
    emit date->picker()->calendarWidget()->clicked(QDate(2008, 12, 20));
    EXPECT_TRUE(date->datepicked());
}

TEST_F(DateControl, ClosingTheCalendarWithoutAChoicePicksTheShownDate)
{
    // The calendar dropped down by its button and closed with Escape: the
    // clerk has seen the date, and the control takes it as picked.
    QDateEdit* picker = date->picker();
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      QPoint(picker->width() - 6, picker->height() / 2));
    QWidget* calendar = picker->calendarWidget()->window();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_FALSE(date->datepicked());
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_TRUE(date->datepicked());
    EXPECT_EQ(date->value(), QDate(2008, 12, 15));
}

TEST_F(DateControl, OverlayCoversTheDateText)
{
    const QRect overlay = date->overlay()->geometry();
    EXPECT_EQ(overlay.topLeft(), QPoint(1, 1));
    EXPECT_GT(overlay.width(), date->picker()->width() / 2);
    EXPECT_LT(overlay.right(), date->picker()->width() - 10); // the button stays free
}

TEST_F(DateControl, TabAndShiftTabLeaveABlankControl)
{
    // Tab in the blank overlay must not step through the hidden picker's
    // fields, and a focus that comes backwards out of the overlay must go on
    // to the control before it instead of being handed back to the overlay.
    auto* before = new QLineEdit(win.window.get());
    before->setGeometry(10, 50, 60, 20);
    before->show();
    QWidget::setTabOrder(before, date);
    QWidget::setTabOrder(date->overlay(), win.other);
    date->picker()->setCurrentSection(QDateTimeEdit::DaySection);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(date->overlay()->hasFocus());
    QTest::keyClick(date->overlay(), Qt::Key_Tab);
    EXPECT_TRUE(win.other->hasFocus());
    QTest::keyClick(win.other, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(date->overlay()->hasFocus());
    QTest::keyClick(date->overlay(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_FALSE(date->datepicked());
    EXPECT_EQ(date->value(), QDate(2008, 12, 15));
}
