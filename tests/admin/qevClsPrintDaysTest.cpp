#include "admin/qevClsPrintDays.h"

#include "AdminRecordsFixture.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class PrintSchedule : public AdminRecordsTest {};

qevClsPrintDays week()
{
    qevClsPrintDays days;
    const QStringList names{u"Sunday"_s,   u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s,
                            u"Thursday"_s, u"Friday"_s, u"Saturday"_s};
    for (int i = 0; i < 7; ++i)
        days.Add(names.at(i), i + 1, i == 6, QTime(8, 0), QTime(17, 0));
    return days;
}

} // namespace

TEST_F(PrintSchedule, OkToPrintIncludesBothBoundsOfTheDay)
{
    const qevClsPrintDays days = week();
    const QDate sunday(2024, 3, 3);
    const QDate saturday(2024, 3, 9);
    const struct {
        QDate day;
        QTime at;
        bool expected;
    } cases[] = {
        {sunday, QTime(8, 0), true},     {sunday, QTime(17, 0), true},
        {sunday, QTime(7, 59), false},   {sunday, QTime(17, 1), false},
        {saturday, QTime(12, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(days.okToPrint(c.day, c.at), c.expected)
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.at.toString().toStdString();
    // A table without the weekday's row is the caller's error.
    qevClsPrintDays short_;
    short_.Add(u"Sunday"_s, 1, false, QTime(8, 0), QTime(17, 0));
    EXPECT_TRUE(short_.okToPrint(sunday, QTime(9, 0)));
    EXPECT_THROW(short_.okToPrint(saturday, QTime(9, 0)), RaisedError);
}

TEST_F(PrintSchedule, ANewRowHasZeroTimes)
{
    const qevClsPrintDay day;
    EXPECT_EQ(day.StartTime, QTime(0, 0));
    EXPECT_EQ(day.EndTime, QTime(0, 0));
    EXPECT_FALSE(day.doNotPrint);
    EXPECT_EQ(day.id, 0);
}

// The day of the date decides the row; the time of day is the clock's, not
// the one the date carries.
TEST_F(PrintSchedule, OkToPrintTakesTheClockTimeNotTheDatesTime)
{
    const QDate sunday(2024, 3, 3);
    const QTime hourAgo = QTime::currentTime().addSecs(-3600);
    qevClsPrintDays onlyThen;
    onlyThen.Add(u"Sunday"_s, 1, false, hourAgo, hourAgo);
    EXPECT_FALSE(onlyThen.okToPrint(QDateTime(sunday, hourAgo)));
    qevClsPrintDays allDay;
    allDay.Add(u"Sunday"_s, 1, false, QTime(0, 0), QTime(23, 59, 59, 999));
    EXPECT_TRUE(allDay.okToPrint(QDateTime(sunday, hourAgo)));
}

TEST_F(PrintSchedule, RowsKeyedByIdAndVerified)
{
    qevClsPrintDays days = week();
    EXPECT_EQ(days.Add(u"Sunday again"_s, 1, false, QTime(1, 0), QTime(2, 0)), nullptr);
    EXPECT_EQ(days.days.size(), 7);
    qevClsPrintDays empty;
    const qevClsPrintDay* added = empty.Add(u"Monday"_s, 2, true, QTime(9, 0), QTime(18, 0));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->description, u"Monday"_s);
    EXPECT_EQ(added->EndTime, QTime(18, 0));
    EXPECT_TRUE(added->doNotPrint);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(days.verifyClass(errors));
    days.days[1].StartTime = QTime(22, 0);
    days.days[1].EndTime = QTime(6, 0);
    EXPECT_FALSE(days.verifyClass(errors));
    EXPECT_EQ(errors.Display(), u"Monday Ending Time must be greater than the beginning time."_s);
}

TEST_F(PrintSchedule, FillListReplacesAndTextFormRoundTrips)
{
    qevClsPrintDays days;
    days.fillList();
    days.fillList();
    EXPECT_EQ(days.days.size(), 7);
    qevClsPrintDays source = week();
    source.days[2].StartTime = QTime(6, 30);
    const QString text = source.ToString();
    EXPECT_TRUE(text.contains(u"6:30:00"_s + TextForm::blankMarker() + u"AM"_s))
        << text.toStdString();
    qevClsPrintDays read;
    read.FromString(text);
    ASSERT_EQ(read.days.size(), 7);
    EXPECT_EQ(read.days[2].StartTime, QTime(6, 30));
    EXPECT_EQ(read.days[6].description, u"Saturday"_s);
    EXPECT_TRUE(read.days[6].doNotPrint);
    EXPECT_EQ(read.ToString(), text);
}

// Rows reached by position or by the text of their id; removed and cleared.
TEST_F(PrintSchedule, ItemCountRemoveAndClearByPositionOrIdKey)
{
    qevClsPrintDays days = week();
    EXPECT_EQ(days.Count(), 7);
    ASSERT_NE(days.item(2), nullptr);
    EXPECT_EQ(days.item(2)->description, u"Monday"_s);
    ASSERT_NE(days.item(u"7"_s), nullptr);
    EXPECT_EQ(days.item(u"7"_s)->description, u"Saturday"_s);
    // An index that selects nothing is an error to the caller.
    EXPECT_THROW(days.item(8), RaisedError);
    EXPECT_THROW(days.item(u"9"_s), RaisedError);
    days.Remove(u"1"_s);
    EXPECT_EQ(days.Count(), 6);
    EXPECT_EQ(days.item(1)->description, u"Monday"_s);
    days.Remove(6);
    EXPECT_EQ(days.item(days.Count())->description, u"Friday"_s);
    QStringList names;
    for (const qevClsPrintDay& day : days.NewEnum())
        names.append(day.description);
    EXPECT_EQ(names,
              (QStringList{u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s, u"Friday"_s}));
    days.Clear();
    EXPECT_EQ(days.Count(), 0);
}

// The table's rows are written by position: the p-th row in id order takes
// the times and flag of the p-th row of the list, whatever its id; id and
// day name stay. A list shorter than the table stores nothing.
TEST_F(PrintSchedule, UpdateWritesTheTableRowsByPosition)
{
    qevClsPrintDays stored;
    stored.fillList();
    ASSERT_EQ(stored.Count(), 7);
    qevClsPrintDays days = week();
    for (qevClsPrintDay& day : days.days)
        day.id += 100;
    days.days[1].StartTime = QTime(6, 30);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(days.update(true, errors)) << errors.Display().toStdString();
    qevClsPrintDays read;
    read.fillList();
    ASSERT_EQ(read.Count(), 7);
    EXPECT_EQ(read.item(2)->id, 2);
    EXPECT_EQ(read.item(2)->description, stored.item(2)->description);
    EXPECT_EQ(read.item(2)->StartTime, QTime(6, 30));
    EXPECT_TRUE(read.item(7)->doNotPrint);
    EXPECT_TRUE(
        connection()->scalar(u"SELECT overrideholidaysandtimes FROM tblInitialValues"_s).toBool());

    days.Remove(7);
    days.days[0].StartTime = QTime(5, 0);
    qevClsErrorMsgs shortList;
    EXPECT_FALSE(days.update(false, shortList));
    EXPECT_FALSE(shortList.isEmpty());
    read.fillList();
    EXPECT_EQ(read.item(1)->StartTime, QTime(8, 0));
}
