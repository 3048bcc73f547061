#include "admin/qevClsholidays.h"

#include "AdminRecordsFixture.h"
#include "admin/qevClsHoliday.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsgs.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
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

// An annual holiday is laid on today's year whatever the day asked about, so
// one that runs across New Year holds no day at all.
TEST_F(Holidays, BoundsAreIncludedAndAnnualOnesFallInTodaysYear)
{
    const int year = QDate::currentDate().year();
    qevClsholidays list;
    list.Add(u"Christmas 2023"_s, 1, QDate(2023, 12, 24), QDate(2023, 12, 26), false);
    list.Add(u"Fair"_s, 2, QDate(2024, 3, 5), QDate(2024, 3, 5), true);
    list.Add(u"New Year"_s, 3, QDate(2020, 12, 31), QDate(2021, 1, 1), true);
    list.Add(u"Christmas"_s, 4, QDate(year - 1, 12, 24), QDate(year - 1, 12, 26), true);
    const struct {
        QDate day;
        bool expected;
    } cases[] = {
        {QDate(2023, 12, 24), true},    {QDate(2023, 12, 26), true},
        {QDate(2023, 12, 27), false},   {QDate(year, 3, 5), true},
        {QDate(year, 3, 6), false},     {QDate(year + 1, 3, 5), false},
        {QDate(year - 1, 3, 5), false}, {QDate(year, 12, 31), false},
        {QDate(year, 1, 1), false},     {QDate(year + 1, 1, 1), false},
        {QDate(year, 12, 24), true},    {QDate(year, 12, 26), true},
        {QDate(year, 12, 27), false},   {QDate(year + 1, 12, 25), false},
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

    // A database failure is the caller's to handle, not a line in the list.
    connection()->execute(u"DROP TABLE tblHolidays"_s);
    qevClsHoliday lost;
    lost.description = u"Lost"_s;
    errors.Clear();
    EXPECT_THROW(lost.addToDB(errors), DbException);
    EXPECT_EQ(errors.Count(), 0);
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
    // A position that names no holiday gives a blank one, dated the zero date.
    EXPECT_EQ(read.item(3)->StartDate, QDate(1899, 12, 30));
    EXPECT_EQ(read.item(3)->EndDate, QDate(1899, 12, 30));
    EXPECT_TRUE(read.item(3)->description.isEmpty());
    EXPECT_FALSE(read.item(3)->isAnnual);
    read.FromString({});
    EXPECT_EQ(read.Count(), 0);

    // The list is emptied before it is read, and each holiday is appended as it
    // is read: a text that breaks part-way leaves the holidays read before it.
    read.FromString(list.ToString());
    const QString broken = list.item(2)->ToString() + TextForm::separator(129) + u"Bad"_s +
                           TextForm::separator(128) + u"not a date"_s;
    EXPECT_ANY_THROW(read.FromString(broken));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.item(1)->description, u"Rodeo"_s);

    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 3), u"Is Annual"_s);
    EXPECT_EQ(grid.text(2, 0), u"Rodeo"_s);
    EXPECT_EQ(grid.text(2, 1), u"2/1/2024"_s);
    EXPECT_EQ(grid.text(1, 3), u"True"_s);
}
