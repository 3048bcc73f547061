#include "reports/QXVclsStatusQuery.h"

#include "QueryRows.h"
#include "common/TextForm.h"
#include "reports/fuvClsStatusQueryList.h"
#include "reports/fuvModStatusQueryList.h"
#include "support/FakeGridSink.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Three cars: VINA sold twice (repossessed, then sold again as an active
// account), VINB paid (no status change), VINC in collections.

namespace {

class StatusQuery : public QueryRows {
protected:
    void SetUp() override
    {
        QueryRows::SetUp();
        addPerson(50, u"Rivera"_s, u"Dana"_s, u"111-11-1111"_s);
        addCar(
            {.stock = 1, .vin = u"VINA"_s, .year = 2012, .sold = QDate(2023, 1, 5), .buyer = 50});
        addStatus(1, 7, QDate(2023, 6, 1));
        addCar(
            {.stock = 2, .vin = u"VINA"_s, .year = 2012, .sold = QDate(2024, 2, 1), .buyer = 50});
        addStatus(2, 1, QDate(2024, 2, 1));
        addCar({.stock = 3, .vin = u"VINB"_s, .year = 2018, .sold = QDate(2024, 3, 10)});
        addCar({.stock = 4, .vin = u"VINC"_s, .year = 2016, .sold = QDate(2024, 1, 20)});
        addStatus(4, 3, QDate(2024, 3, 31));
    }
    // The rows by VIN then stock id (the query has no order of its own).
    static QList<QStringList> rows(const QXVclsStatusQuery& query)
    {
        QList<QStringList> all;
        for (int r = 0; r < query.rowCount(); ++r)
            all.append(query.row(r));
        std::sort(all.begin(), all.end(), [](const QStringList& a, const QStringList& b) {
            return std::pair(a.at(4), a.at(1)) < std::pair(b.at(4), b.at(1));
        });
        return all;
    }
    static QXVclsStatusQuery run(bool current, const QString& statuses,
                                 const QDate& from = QDate(2024, 2, 1),
                                 const QDate& to = QDate(2024, 3, 31))
    {
        QXVclsStatusQuery query;
        query.setCurrentStatus(current);
        query.setStatusList(statuses);
        query.setStartDate(from.startOfDay());
        query.setEndDate(to.startOfDay());
        query.CalculateAll();
        return query;
    }
};

} // namespace

TEST_F(StatusQuery, CurrentStatusListsEachVehicleWithItsLatestSale)
{
    const QList<QStringList> found = rows(run(true, {}));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.at(0), (QStringList{u"Active Account"_s, u"2"_s, u"2012"_s, u""_s, u"VINA"_s,
                                        u"Rivera"_s, u"Dana"_s, u"2/1/2024"_s}));
    // No status change: "Paid", dated by the sale.
    EXPECT_EQ(found.at(1), (QStringList{u"Paid"_s, u"3"_s, u"2018"_s, u""_s, u"VINB"_s, u""_s,
                                        u""_s, u"3/10/2024"_s}));
    EXPECT_EQ(found.at(2).at(0), u"Collections"_s);
    EXPECT_EQ(found.at(2).at(7), u"3/31/2024"_s);
}

TEST_F(StatusQuery, ChosenStatusesReturnOnlyThemWithoutThePaidAccounts)
{
    const struct {
        QString list;
        QStringList vins;
    } cases[] = {{u"Collections*"_s, {u"VINC"_s}},
                 {u"Collections*Active Account*"_s, {u"VINA"_s, u"VINC"_s}},
                 {u"Repossessed*"_s, {}},
                 {u""_s, {u"VINA"_s, u"VINB"_s, u"VINC"_s}}};
    for (const auto& c : cases) {
        QStringList vins;
        for (const QStringList& row : rows(run(true, c.list)))
            vins.append(row.at(4));
        EXPECT_EQ(vins, c.vins) << c.list.toStdString();
    }
}

TEST_F(StatusQuery, DateRangeIncludesBothBoundsAndEveryChange)
{
    const QList<QStringList> found = rows(run(false, {}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).at(1), u"2"_s);
    EXPECT_EQ(found.at(0).at(7), u"2/1/2024"_s);
    EXPECT_EQ(found.at(1).at(1), u"4"_s);
    // The older sale of VINA shows in a range that holds its change.
    const QList<QStringList> old = rows(run(false, {}, QDate(2023, 6, 1), QDate(2023, 6, 1)));
    ASSERT_EQ(old.size(), 1);
    EXPECT_EQ(old.at(0).at(0), u"Repossessed"_s);
    EXPECT_EQ(rows(run(false, u"Collections*"_s)).size(), 1);
}

TEST_F(StatusQuery, NoRowsKeepsTheAnswerAndGivesAnEmptyTable)
{
    QXVclsStatusQuery query = run(true, u"Written Off*"_s);
    EXPECT_EQ(query.rowCount(), 0);
    EXPECT_EQ(query.queryList()->Count(), 0);
}

TEST_F(StatusQuery, TableShowsFirstNameBeforeLastName)
{
    const auto list = run(true, u"Active Account*"_s).queryList();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->item(1).Column(5), u"Dana"_s);
    EXPECT_EQ(list->item(1).Column(6), u"Rivera"_s);
    EXPECT_EQ(list->CellValue(1, 7), u"2/1/2024"_s);
    for (const qint16 column : {qint16(-1), qint16(8)})
        EXPECT_EQ(list->item(1).Column(column), u"*"_s);
    EXPECT_EQ(list->item(1).CollectionList().Count(), 1);
    list->Remove(1);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(StatusQuery, ColumnSetIsBuiltOnce)
{
    const QList<fuvClsColumn>& columns = fuvModStatusQueryList::getColumnHeadings();
    EXPECT_EQ(&columns, &fuvModStatusQueryList::getColumnHeadings());
    const QStringList texts{u"Status"_s, u"Stock ID"_s,   u"Year"_s,      u"Model"_s,
                            u"VIN"_s,    u"First Name"_s, u"Last Name"_s, u"Activity Date"_s};
    const QList<qint16> widths{1290, 860, 630, 860, 1720, 1290, 1290, 1110};
    ASSERT_EQ(columns.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(columns.at(i).Index, i);
        EXPECT_EQ(columns.at(i).Text, texts.at(i));
        EXPECT_EQ(columns.at(i).Width, widths.at(i));
        EXPECT_EQ(columns.at(i).Align, 0);
    }
}

TEST_F(StatusQuery, GridGetsOneLinePerRowInCellOrder)
{
    FakeGridSink grid;
    run(true, u"Collections*"_s).FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.text(0, 4), u"VINC"_s);
    EXPECT_EQ(grid.text(0, 7), u"3/31/2024"_s);
}

TEST_F(StatusQuery, TextFormCarriesParametersAndRows)
{
    const QString separator = TextForm::separator(128);
    const QXVclsStatusQuery fresh;
    EXPECT_EQ(fresh.ToString().count(separator), 5);
    EXPECT_TRUE(fresh.ToString().startsWith(u"False"_s + separator));
    EXPECT_EQ(fresh.rowCount(), 0);

    const QXVclsStatusQuery answered = run(true, u"Collections*Active Account*"_s);
    QXVclsStatusQuery read;
    read.FromString(answered.ToString());
    EXPECT_TRUE(read.CurrentStatus());
    EXPECT_EQ(read.StatusList(), u"Collections*Active Account*"_s);
    EXPECT_EQ(read.StartDate().date(), QDate(2024, 2, 1));
    EXPECT_EQ(read.EndDate().date(), QDate(2024, 3, 31));
    ASSERT_EQ(read.rowCount(), 2);
    EXPECT_EQ(rows(read), rows(answered));
    // The empty piece after the last separator is one more cell, never a row.
    EXPECT_TRUE(read.ToString().startsWith(answered.ToString()));

    QXVclsStatusQuery again;
    again.FromString(fresh.ToString());
    EXPECT_FALSE(again.CurrentStatus());
    EXPECT_EQ(again.StartDate(), fresh.StartDate());
    EXPECT_EQ(again.StatusList(), QString());
    EXPECT_EQ(again.rowCount(), 0);
}
