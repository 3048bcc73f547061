#include "common/cColFlexGridSortColumn.h"

#include "common/FlexGridRowOrder.h"
#include "common/RaisedError.h"
#include "platform/SortableGrid.h"
#include "support/FakeGridSink.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A grid of one heading row 300 twips high and a first column 1,000 twips
// wide, sorted the way the window's grid sorts.
class FakeSortableGrid : public SortableGrid {
public:
    explicit FakeSortableGrid(const QList<QStringList>& rows)
    {
        for (const QStringList& row : rows)
            cells.appendRow(row);
    }
    int headingRowHeight() const override { return 300; }
    int firstColumnWidth() const override { return 1000; }
    int currentColumn() const override { return column; }
    void setCurrentColumn(int c) override { column = c; }
    void sortByCurrentColumn(int order) override
    {
        sortedBy.append(column);
        FlexGridRowOrder::sortRows(cells, 1, column, order);
    }
    QStringList columnText(int c) const
    {
        QStringList texts;
        for (int row = 1; row < cells.rowCount(); ++row)
            texts.append(cells.text(row, c));
        return texts;
    }

    FakeGridSink cells;
    int column = 0;
    QList<int> sortedBy;
};

FakeSortableGrid threeNames()
{
    return FakeSortableGrid({{u"Id"_s, u"Name"_s, u"MMDD"_s, u"DOB"_s},
                             {u"1"_s, u"bravo"_s, u"0704"_s, u"7/4/1980"_s},
                             {u"2"_s, u"Alpha"_s, u"1225"_s, u"12/25/1990"_s},
                             {u"3"_s, u"charlie"_s, u"0101"_s, u"1/1/1970"_s}});
}

TEST(cFlexGridSortColumnTest, OrdersAlternateAndAColumnNotSortableGivesNone)
{
    cColFlexGridSortColumn columns;
    columns.Add(1, true, 5, 6);
    columns.Add(2, true, 1);
    columns.Add(3, false, 5, 6);
    const QList<qint32> alternating{5, 6, 5};
    for (qint32 expected : alternating)
        EXPECT_EQ(columns.item(QStringLiteral("1")).SortOrder(), expected);
    EXPECT_EQ(columns.item(2).SortOrder(), 1);
    EXPECT_EQ(columns.item(2).SortOrder(), 1);
    EXPECT_EQ(columns.item(3).SortOrder(), 0);
    EXPECT_EQ(columns.item(3).SortOrder(), 0);
}

TEST(cColFlexGridSortColumnTest, DoubleClickedHeadingSortsAscendingThenDescending)
{
    FakeSortableGrid grid = threeNames();
    cColFlexGridSortColumn columns;
    columns.setGrid(&grid);
    columns.Add(1, true, 5, 6);
    grid.column = 1;
    columns.MouseDown(1500, 200);
    columns.Sort();
    EXPECT_EQ(grid.columnText(1), (QStringList{u"Alpha"_s, u"bravo"_s, u"charlie"_s}));
    columns.Sort();
    EXPECT_EQ(grid.columnText(1), (QStringList{u"charlie"_s, u"bravo"_s, u"Alpha"_s}));
    columns.Sort();
    EXPECT_EQ(grid.columnText(1), (QStringList{u"Alpha"_s, u"bravo"_s, u"charlie"_s}));
}

TEST(cColFlexGridSortColumnTest, HiddenSortColumnOrdersTheRowsAndTheClickedColumnStaysCurrent)
{
    FakeSortableGrid grid = threeNames();
    cColFlexGridSortColumn columns;
    columns.setGrid(&grid);
    columns.Add(1, true, 5, 6);
    columns.Add(2, true, 5, 6);
    columns.Add(3, true, 1, 2, 2);
    grid.column = 3;
    columns.MouseDown(5000, 300);
    columns.Sort();
    EXPECT_EQ(grid.sortedBy, QList<int>{2});
    EXPECT_EQ(grid.column, 3);
    EXPECT_EQ(grid.columnText(3), (QStringList{u"1/1/1970"_s, u"7/4/1980"_s, u"12/25/1990"_s}));
}

TEST(cColFlexGridSortColumnTest, PressesOutsideTheHeadingsOrBeyondTheColumnsSortNothing)
{
    struct Case {
        float x, y;
        int column;
    };
    const Case cases[] = {
        {500, 100, 1},  // in column 0
        {1500, 301, 1}, // below the heading row
        {1500, 100, 0}, // column 0 has no entry
        {1500, 100, 7}, // beyond the declared columns
    };
    for (const Case& c : cases) {
        FakeSortableGrid grid = threeNames();
        cColFlexGridSortColumn columns;
        columns.setGrid(&grid);
        columns.Add(1, true, 5, 6);
        grid.column = c.column;
        columns.MouseDown(c.x, c.y);
        columns.Sort();
        EXPECT_TRUE(grid.sortedBy.isEmpty()) << c.x << "," << c.y << "," << c.column;
    }
}

TEST(cColFlexGridSortColumnTest, AColumnNotSortableSaysSoAndChangesNothing)
{
    ScriptedMessageBox boxes;
    FakeSortableGrid grid = threeNames();
    cColFlexGridSortColumn columns;
    columns.setGrid(&grid);
    columns.Add(1, false, 5, 6);
    grid.column = 1;
    columns.MouseDown(1500, 100);
    columns.Sort();
    EXPECT_TRUE(grid.sortedBy.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("Column is not sortable"));
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBoxPort::Icon::Information);
    EXPECT_EQ(grid.columnText(1), (QStringList{u"bravo"_s, u"Alpha"_s, u"charlie"_s}));
}

TEST(cColFlexGridSortColumnTest, KeysPositionsAndErrors)
{
    cColFlexGridSortColumn columns;
    columns.Add(2, true, 5);
    columns.Add(4, true, 5);
    columns.Add(3, true, 5, std::nullopt, std::nullopt, QStringLiteral("4"));
    columns.Add(1, true, 5, std::nullopt, std::nullopt, {}, 1);
    ASSERT_EQ(columns.Count(), 4);
    const QList<int> order{2, 1, 3, 4};
    for (int position = 1; position <= 4; ++position) {
        columns.item(position).setHiddenSortColumn(std::nullopt);
        EXPECT_EQ(columns.item(position).SortColumn(), order.at(position - 1));
    }
    QStringList keys;
    for (const cColFlexGridSortColumn::Entry& entry : columns.Items())
        keys.append(entry.key);
    EXPECT_EQ(keys, (QStringList{u"2"_s, u"1"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(columns.Items().at(1).column.get(), &columns.item(QStringLiteral("1")));
    columns.Remove(QStringLiteral("9"));
    EXPECT_FALSE(columns.HasItem(QStringLiteral("9")));
    EXPECT_EQ(columns.Count(), 4);
    try {
        columns.Add(2, true, 5);
        ADD_FAILURE() << "a column declared twice was taken";
    } catch (const RaisedError& error) {
        EXPECT_EQ(error.number(), 457);
        EXPECT_TRUE(
            error.description().endsWith(QStringLiteral(".  In cColFlexGridSortColumn::Add()")));
        EXPECT_TRUE(error.source().endsWith(QStringLiteral(">cColFlexGridSortColumn::Add()")));
    }
    EXPECT_THROW(columns.item(QStringLiteral("9")), RaisedError);
    // A position outside the list is the collection's 9, a missing key its 5.
    const auto numberOf = [&](const QVariant& key) {
        try {
            columns.item(key);
        } catch (const RaisedError& error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(numberOf(99), 9);
    EXPECT_EQ(numberOf(QStringLiteral("9")), 5);
    columns.Clear();
    EXPECT_EQ(columns.Count(), 0);
}

TEST(FlexGridRowOrderTest, SortCodesOrderAsTheGridDoes)
{
    struct Case {
        int order;
        QStringList in, out;
    };
    const Case cases[] = {
        {1, {u"9"_s, u"100"_s, u"10"_s}, {u"9"_s, u"10"_s, u"100"_s}},
        {2, {u"9"_s, u"100"_s, u"10"_s}, {u"100"_s, u"10"_s, u"9"_s}},
        {5, {u"9"_s, u"100"_s, u"10"_s}, {u"10"_s, u"100"_s, u"9"_s}},
        {5, {u"b"_s, u"A"_s, u"c"_s}, {u"A"_s, u"b"_s, u"c"_s}},
        {6, {u"b"_s, u"A"_s, u"c"_s}, {u"c"_s, u"b"_s, u"A"_s}},
        {7, {u"b"_s, u"A"_s, u"c"_s}, {u"A"_s, u"b"_s, u"c"_s}},
        {1, {u"0704"_s, u"1225"_s, u"0101"_s}, {u"0101"_s, u"0704"_s, u"1225"_s}},
    };
    for (const Case& c : cases) {
        FakeGridSink grid;
        grid.appendRow({u"heading"_s});
        for (const QString& text : c.in)
            grid.appendRow({text}, text);
        FlexGridRowOrder::sortRows(grid, 1, 0, c.order);
        QStringList sorted;
        for (int row = 1; row < grid.rowCount(); ++row) {
            sorted.append(grid.text(row, 0));
            EXPECT_EQ(grid.rowData(row).toString(), grid.text(row, 0));
        }
        EXPECT_EQ(sorted, c.out) << c.order;
        EXPECT_EQ(grid.text(0, 0), QStringLiteral("heading"));
    }
}

} // namespace
