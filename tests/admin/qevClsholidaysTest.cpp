#include "admin/qevClsholidays.h"

#include "AdminRecordsFixture.h"
#include "admin/qevClsHoliday.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsgs.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class Holidays : public AdminRecordsTest {
protected:
    qevClsHoliday stored(const QString& description, const QDate& start, const QDate& end,
                         bool annual = false)
    {
        qevClsHoliday holiday;
        holiday.description = description;
        holiday.StartDate = start;
        holiday.EndDate = end;
        holiday.isAnnual = annual;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(holiday.addToDB(errors)) << errors.Display().toStdString();
        return holiday;
    }
    qint64 rows() const
    {
        return connection()->scalar(u"SELECT COUNT(*) FROM tblHolidays"_s).toLongLong();
    }
};

} // namespace

TEST_F(Holidays, BoundsAreIncludedAndAnnualOnesRecurAcrossNewYear)
{
    qevClsholidays list;
    list.Add(u"Christmas 2023"_s, 1, QDate(2023, 12, 24), QDate(2023, 12, 26), false);
    list.Add(u"Fair"_s, 2, QDate(2024, 3, 5), QDate(2024, 3, 5), true);
    list.Add(u"New Year"_s, 3, QDate(2020, 12, 31), QDate(2021, 1, 1), true);
    const struct {
        QDate day;
        bool expected;
    } cases[] = {
        {QDate(2023, 12, 24), true},  {QDate(2023, 12, 26), true}, {QDate(2023, 12, 27), false},
        {QDate(2024, 12, 25), false}, {QDate(2027, 3, 5), true},   {QDate(2027, 3, 6), false},
        {QDate(2025, 12, 31), true},  {QDate(2026, 1, 1), true},   {QDate(2026, 1, 2), false},
        {QDate(2025, 12, 30), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.isHoliday(c.day), c.expected) << c.day.toString(Qt::ISODate).toStdString();
    qevClsholidays today;
    EXPECT_FALSE(today.isHoliday(QDate(1900, 1, 1)));
    today.Add(u"Today"_s, 1, QDate::currentDate(), QDate::currentDate(), false);
    EXPECT_TRUE(today.isHoliday(QDate(1900, 1, 1)));
}

TEST_F(Holidays, VerifyClassMessages)
{
    const struct {
        const char* what;
        qint32 id;
        QString description;
        QDate start;
        QDate end;
        QStringList expected;
    } cases[] = {
        {"same day", -1, u"Fair"_s, QDate(2024, 3, 5), QDate(2024, 3, 5), {}},
        {"ends before",
         -1,
         u"Fair"_s,
         QDate(2024, 3, 5),
         QDate(2024, 3, 4),
         {u"Ending holiday date must be greater than begining holiday date."_s}},
        {"fifty", -1, QString(50, u'h'), QDate(2024, 3, 5), QDate(2024, 3, 5), {}},
        {"long",
         -1,
         QString(51, u'h'),
         QDate(2024, 3, 5),
         QDate(2024, 3, 5),
         {u"Holiday Descpription must be 50 characters or less."_s}},
        {"new without name",
         -1,
         u""_s,
         QDate(2024, 3, 5),
         QDate(2024, 3, 5),
         {u"Description is missing from Holiday."_s}},
        {"stored without name", 4, u""_s, QDate(2024, 3, 5), QDate(2024, 3, 5), {}},
    };
    for (const auto& c : cases) {
        qevClsHoliday holiday;
        holiday.id = c.id;
        holiday.description = c.description;
        holiday.StartDate = c.start;
        holiday.EndDate = c.end;
        qevClsErrorMsgs errors;
        EXPECT_EQ(holiday.verifyClass(errors), c.expected.isEmpty()) << c.what;
        EXPECT_EQ(errors.Display().split(u"\r\n"_s, Qt::SkipEmptyParts), c.expected) << c.what;
    }
}

TEST_F(Holidays, StoredFromOneAndDeletedByAnEmptyDescription)
{
    qevClsholidays list;
    list.fillList();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.ToString().isEmpty());
    qevClsHoliday first = stored(u"Fair Day"_s, QDate(2024, 3, 5), QDate(2024, 3, 5));
    EXPECT_EQ(first.id, 1);
    qevClsHoliday second = stored(u"Rodeo"_s, QDate(2024, 2, 1), QDate(2024, 2, 3), true);
    EXPECT_EQ(second.id, 2);
    list.fillList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(1)->description, u"Fair Day"_s);
    EXPECT_TRUE(list.item(2)->isAnnual);

    qevClsHoliday fresh;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(fresh.addToDB(errors));
    EXPECT_EQ(errors.Display(), u"Holdiay cannot be zero length."_s);
    EXPECT_EQ(rows(), 2);

    // A row another workstation holds is neither changed nor deleted.
    connection()->execute(u"UPDATE tblHolidays SET Locked_By = 'ELSEWHERE' WHERE ID = 1"_s);
    first.description.clear();
    errors.Clear();
    EXPECT_FALSE(first.addToDB(errors));
    EXPECT_FALSE(errors.Display().isEmpty());
    EXPECT_EQ(rows(), 2);
    connection()->execute(u"UPDATE tblHolidays SET Locked_By = NULL WHERE ID = 1"_s);
    errors.Clear();
    EXPECT_TRUE(first.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(rows(), 1);
}

TEST_F(Holidays, TextFormsCarryBlanksAndIds)
{
    qevClsholidays list;
    list.Add(u"Fair Day"_s, 3, QDate(2024, 3, 5), QDate(2024, 3, 6), true);
    list.Add(u"Rodeo"_s, 9, QDate(2024, 2, 1), QDate(2024, 2, 3), false);
    const QString one = list.item(1)->ToString();
    EXPECT_EQ(one, u"Fair"_s + TextForm::blankMarker() + u"Day"_s + TextForm::separator(128) +
                       u"3/6/2024"_s + TextForm::separator(128) + u"3/5/2024"_s +
                       TextForm::separator(128) + u"3"_s + TextForm::separator(128) + u"True"_s);
    qevClsholidays read;
    read.FromString(list.ToString());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_TRUE(read.item(1)->equals(*list.item(1)));
    EXPECT_EQ(read.item(2)->id, 9);
    EXPECT_EQ(read.item(1)->description, u"Fair Day"_s);
    EXPECT_EQ(read.item(0)->id, -1);
    EXPECT_EQ(read.item(3)->id, -1);
    read.FromString({});
    EXPECT_EQ(read.Count(), 0);

    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 3), u"Is Annual"_s);
    EXPECT_EQ(grid.text(2, 0), u"Rodeo"_s);
    EXPECT_EQ(grid.text(2, 1), u"2/1/2024"_s);
    EXPECT_EQ(grid.text(1, 3), u"True"_s);
}
