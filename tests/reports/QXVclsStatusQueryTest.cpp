#include "reports/QXVclsStatusQuery.h"

#include "QueryRows.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "reports/QueryCellText.h"
#include "reports/fuvClsStatusQueryList.h"
#include "reports/fuvModStatusQueryList.h"
#include "support/FakeGridSink.h"

#include <QSqlQuery>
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

// Every piece of the list takes part, the empty one after the last "*"
// too, so the accounts without a status ("Paid") come with any choice; a
// list without "*" chooses nothing.
TEST_F(StatusQuery, ChosenStatusesReturnThemWithThePaidAccounts)
{
    const struct {
        QString list;
        QStringList vins;
    } cases[] = {{u"Collections*"_s, {u"VINB"_s, u"VINC"_s}},
                 {u"Collections*Active Account*"_s, {u"VINA"_s, u"VINB"_s, u"VINC"_s}},
                 {u"Repossessed*"_s, {u"VINB"_s}},
                 {u"Repossessed"_s, {u"VINA"_s, u"VINB"_s, u"VINC"_s}},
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

// The query reads the tables behind Main; its rows must be the rows Main and
// MostRecentDealByVin give, whatever the deal holds: a model named by the
// model table or by the make-model row, a status kept on the deal without
// history, several changes, insurance and note rows, no car row, and two
// sales of one vehicle on its latest day, a deal without a VIN or sale day.
TEST_F(StatusQuery, RowsAreThoseOfMainAndMostRecentDealByVin)
{
    const auto c = connection();
    c->execute(u"INSERT INTO tblModels (ID, Model) VALUES (1, 'Corsa')"_s);
    c->execute(u"INSERT INTO tblMakeModel (ID, Make_ID, Model_ID, Model) VALUES "
               "(1, 1, 1, 'Old name'), (2, 1, NULL, 'Wagon')"_s);
    addPerson(51, u"Ng"_s, u"Lee"_s, u"222-22-2222"_s);
    addCar({.stock = 5, .vin = u"VIND"_s, .sold = QDate(2024, 2, 10), .buyer = 51});
    c->execute(
        u"UPDATE tblCar SET Make_Model_ID = 1 WHERE Vehicle_Identification_Number = 'VIND'"_s);
    c->execute(u"UPDATE tblDeal SET Note_Status = 7 WHERE Stock_Number = 5"_s);
    addCar({.stock = 6, .vin = u"VINE"_s, .sold = QDate(2024, 2, 12), .buyer = 50});
    c->execute(
        u"UPDATE tblCar SET Make_Model_ID = 2 WHERE Vehicle_Identification_Number = 'VINE'"_s);
    addStatus(6, 1, QDate(2024, 3, 1));
    addStatus(6, 3, QDate(2024, 2, 20));
    c->execute(u"INSERT INTO tblInsurance (Stock_Number, status) VALUES (6, 1)"_s);
    c->execute(u"INSERT INTO tblNote (Stock_Number) VALUES (6)"_s);
    addCar({.stock = 7, .vin = u"VINF"_s, .sold = QDate(2024, 3, 5)});
    c->execute(u"DELETE FROM tblCar WHERE Vehicle_Identification_Number = 'VINF'"_s);
    addCar({.stock = 8, .vin = u"VING"_s, .sold = QDate(2024, 3, 9)});
    addCar({.stock = 9, .vin = u"VING"_s, .sold = QDate(2024, 3, 9), .oldId = u"9B"_s});
    addStatus(9, 3, QDate(2024, 3, 20));
    // A deal without a VIN and a later deal not sold (yet) list nothing.
    addCar({.stock = 10, .vin = u"VINH"_s, .sold = QDate(2024, 3, 11)});
    c->execute(
        u"UPDATE tblDeal SET Vehicle_Identification_Number = NULL WHERE Stock_Number = 10"_s);
    addCar({.stock = 11, .vin = u"VINF"_s, .sold = QDate(2024, 3, 12)});
    c->execute(u"UPDATE tblDeal SET Our_Sell_Day = NULL WHERE Stock_Number = 11"_s);

    const QString columns =
        u"SELECT %1 m.Note_Status, m.Old_System_ID, m.Year_of_Vehicle, m.Model, "
        "m.Vehicle_Identification_Number, m.\"tblbuyer1.last_name\", "
        "m.\"tblbuyer1.first_name\", m.Date_of_Status_Change, m.Our_Sell_Day "_s;
    const QString latest =
        columns.arg(u"DISTINCT"_s) +
        u"FROM Main m JOIN MostRecentDealByVIN r ON m.Vehicle_Identification_Number = r.VIN "
        "AND m.Our_Sell_Day = r.SellDate WHERE m.Our_Sell_Day IS NOT NULL"_s;
    const QString changed = columns.arg(QString()) +
                            u"FROM Main m WHERE m.Date_of_Status_Change >= ? "
                            "AND m.Date_of_Status_Change <= ?"_s;
    const auto expected = [&c](const QString& statement, const QVariantList& values,
                               const QStringList& statuses) {
        QSqlQuery found = c->run(statement, values);
        QList<QStringList> all;
        while (found.next()) {
            const QString status = DbValue::toText(found.value(0));
            if (!statuses.isEmpty() && !status.isEmpty() && !statuses.contains(status))
                continue;
            const QVariant day = DbValue::isNull(found.value(7)) ? found.value(8) : found.value(7);
            all.append({status.isEmpty() ? u"Paid"_s : status, DbValue::toText(found.value(1)),
                        QueryCellText::value(found.value(2)), DbValue::toText(found.value(3)),
                        DbValue::toText(found.value(4)), DbValue::toText(found.value(5)),
                        DbValue::toText(found.value(6)),
                        ValueText::fromDate(DbValue::toDate(day))});
        }
        std::sort(all.begin(), all.end());
        return all;
    };
    const auto sorted = [](const QXVclsStatusQuery& query) {
        QList<QStringList> all;
        for (int r = 0; r < query.rowCount(); ++r)
            all.append(query.row(r));
        std::sort(all.begin(), all.end());
        return all;
    };
    const QDate from(2023, 1, 1);
    const QDate to(2024, 12, 31);
    const struct {
        QString list;
        QStringList statuses;
    } cases[] = {{{}, {}}, {u"Collections*Repossessed*"_s, {u"Collections"_s, u"Repossessed"_s}}};
    for (const auto& k : cases) {
        const QList<QStringList> current = expected(latest, {}, k.statuses);
        EXPECT_EQ(sorted(run(true, k.list)), current) << k.list.toStdString();
        EXPECT_EQ(current.size(), k.list.isEmpty() ? 8 : 7);
        EXPECT_EQ(sorted(run(false, k.list, from, to)), expected(changed, {from, to}, k.statuses))
            << k.list.toStdString();
    }
}

TEST_F(StatusQuery, NoRowsKeepsTheAnswerAndGivesAnEmptyTable)
{
    QXVclsStatusQuery query = run(false, u"Written Off*"_s);
    EXPECT_EQ(query.rowCount(), 0);
    EXPECT_EQ(query.queryList()->Count(), 0);
}

TEST_F(StatusQuery, TableShowsFirstNameBeforeLastName)
{
    const auto list = run(false, u"Active Account*"_s).queryList();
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
    run(false, u"Collections*"_s).FillGrid(grid);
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
    ASSERT_EQ(read.rowCount(), 3);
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
