#include "reports/QXVclsLocReportList.h"

#include "NoteBook.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class LocReportList : public NoteBook {
protected:
    void TearDown() override
    {
        LanguageSwitch::setSpanish(false);
        NoteBook::TearDown();
    }
    static QSharedPointer<QXVclsLocReport> location(const QString& id, double noteBalZ)
    {
        auto report = QSharedPointer<QXVclsLocReport>::create();
        report->setlocationID(id);
        report->setRDate(march());
        report->figures().NoteBalZ = noteBalZ;
        report->figures().MiscPmt = 0.004;
        return report;
    }
};

} // namespace

TEST_F(LocReportList, OneReportPerLocationButNAWithTheTaxAdvancedDeals)
{
    addBook();
    QXVclsLocReportList list;
    list.setRDate(march());
    list.CalculateAll();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(1)->locationID(), u"01"_s);
    EXPECT_EQ(list.item(u"02"_s)->locationID(), u"02"_s);
    // Clark's tax-advanced account counts in the list.
    EXPECT_MONEY(list.item(1)->figures().NotePmt, 300 + 40 + 15 + 200);
    EXPECT_MONEY(list.item(2)->figures().NotePmt, 1050);
    // A second calculation on the same list fails at its first location.
    EXPECT_THROW(list.CalculateAll(), RaisedError);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(LocReportList, GridOfTwoLocationsWithTheAllLocationsBlock)
{
    addBook();
    QXVclsLocReportList list;
    list.setRDate(march());
    list.CalculateAll();
    FakeGridSink grid;
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 18);
    ASSERT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(grid.row(0),
              (QStringList{u"Summary Transaction Date"_s, u"Misc"_s, u"Late Fees"_s,
                           u"Note Interest"_s, u"Vehicle Principal"_s, u"Itemized Principal"_s,
                           u"Sales Tax"_s, u"Note Balance"_s}));
    EXPECT_EQ(grid.text(1, 0), u"01 -- Balance Preceding Month"_s);
    EXPECT_EQ(grid.text(11, 0), u"02 -- Payments Received this Month"_s);
    EXPECT_EQ(grid.row(6), QStringList(8, QString()));
    EXPECT_EQ(grid.row(12), QStringList(8, QString()));
    EXPECT_EQ(grid.text(13, 0), u"All Locations -- Balance Preceding Month"_s);
    EXPECT_EQ(grid.text(17, 0), u"All Locations -- Payments Received this Month"_s);
    // Note balance: preceding, started, closed, ending less closed, received.
    EXPECT_EQ(grid.text(1, 7), u"$9,965.00"_s);
    EXPECT_EQ(grid.text(3, 7), u"$3,550.00"_s);
    EXPECT_EQ(grid.text(4, 7), u"$16,470.00"_s);
    EXPECT_EQ(grid.text(11, 7), u"$1,050.00"_s);
    EXPECT_EQ(grid.text(13, 7), u"$14,715.00"_s);
    EXPECT_EQ(grid.text(14, 7), u"$13,310.00"_s);
    EXPECT_EQ(grid.text(15, 7), u"$5,450.00"_s);
    EXPECT_EQ(grid.text(16, 7), u"$20,970.00"_s);
    EXPECT_EQ(grid.text(17, 7), u"$1,605.00"_s);
    // Vehicle principal of all locations, and late fees of location 01.
    EXPECT_EQ(grid.text(15, 4), u"$4,460.00"_s);
    EXPECT_EQ(grid.text(17, 4), u"$944.00"_s);
    EXPECT_EQ(grid.text(2, 2), u"$10.00"_s);
    EXPECT_EQ(grid.cellAlignment(17, 7), GridSink::Alignment::Right);
    EXPECT_FALSE(grid.cellAlignment(17, 0).has_value());
    // A second fill shows the same sums.
    list.addToGrid(grid);
    EXPECT_EQ(grid.text(16, 7), u"$20,970.00"_s);
}

TEST_F(LocReportList, GridRowsForNoneOneAndThreeLocations)
{
    FakeGridSink grid;
    QXVclsLocReportList empty;
    empty.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.text(1, 0), u"All Locations -- Balance Preceding Month"_s);
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 7; ++column)
            EXPECT_EQ(grid.text(row, column), u"$0.00"_s);

    QXVclsLocReportList three;
    for (const QString& id : {u"A"_s, u"B"_s, u"C"_s})
        three.Add(location(id, 1));
    three.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 24);
    for (int spacer : {6, 12, 18})
        EXPECT_EQ(grid.row(spacer), QStringList(8, QString())) << spacer;
    EXPECT_EQ(grid.text(13, 0), u"C -- Balance Preceding Month"_s);
    EXPECT_EQ(grid.text(19, 0), u"All Locations -- Balance Preceding Month"_s);
    EXPECT_EQ(grid.text(22, 7), u"$3.00"_s);
    // Sums of the unrounded figures, formatted once: three times 0.4 cents
    // make a cent where each location shows none.
    EXPECT_EQ(grid.text(5, 1), u"$0.00"_s);
    EXPECT_EQ(grid.text(23, 1), u"$0.01"_s);

    // A smaller list afterwards leaves nothing of the bigger one.
    empty.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.text(4, 7), u"$0.00"_s);
}

TEST_F(LocReportList, SpanishLabelsKeepAllLocations)
{
    LanguageSwitch::setSpanish(true);
    QXVclsLocReportList list;
    list.Add(location(u"01"_s, 1));
    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.text(0, 0), u"Fecha de Sumario de Transaccion"_s);
    EXPECT_EQ(grid.text(0, 4), u"Vehículo Principal"_s);
    EXPECT_EQ(grid.text(2, 0), u"01 -- Balance Principo De Mes"_s);
    EXPECT_EQ(grid.text(11, 0), u"All Locations -- Pagos Recibidos este Mes"_s);
}

TEST_F(LocReportList, TextFormRoundTripsAndRefusesWhatItCannotRead)
{
    QXVclsLocReportList empty;
    EXPECT_TRUE(empty.ToString().isEmpty());
    empty.FromString(QString());
    EXPECT_EQ(empty.Count(), 0);

    QXVclsLocReportList list;
    const QString odd = u"X"_s + TextForm::separator(132) + u"Y"_s;
    list.Add(location(u"01"_s, 12.34));
    list.Add(location(odd, -5));
    const QString text = list.ToString();
    EXPECT_EQ(text.count(TextForm::separator(132)), 1);

    QXVclsLocReportList copy;
    copy.Add(location(u"00"_s, 1));
    copy.FromString(text);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.item(2)->locationID(), u"01"_s);
    EXPECT_EQ(copy.item(3)->locationID(), odd);
    EXPECT_EQ(copy.item(odd)->figures().NoteBalZ, -5.0);

    // One piece gives one item; a location twice, or a broken piece, stops
    // the reading there, the pieces before it staying appended.
    QXVclsLocReportList one;
    one.FromString(location(u"07"_s, 1)->ToString());
    EXPECT_EQ(one.Count(), 1);
    QXVclsLocReportList refused;
    const QString twice = location(u"07"_s, 1)->ToString() + TextForm::separator(132) +
                          location(u"07"_s, 2)->ToString();
    EXPECT_THROW(refused.FromString(twice), RaisedError);
    ASSERT_EQ(refused.Count(), 1);
    EXPECT_EQ(refused.item(u"07"_s)->figures().NoteBalZ, 1.0);
    EXPECT_THROW(refused.FromString(text + TextForm::separator(132) + u"QXVclsLocReport"_s),
                 RaisedError);
    ASSERT_EQ(refused.Count(), 3);
    EXPECT_EQ(refused.item(3)->locationID(), odd);
    EXPECT_THROW(copy.FromString(text), RaisedError);
    EXPECT_EQ(copy.Count(), 3);
}

TEST_F(LocReportList, ItemsByPositionAndIdAndRemoval)
{
    QXVclsLocReportList list;
    list.Add(location(u"01"_s, 1));
    list.Add(location(u"02"_s, 2));
    ASSERT_EQ(list.NewEnum().size(), 2);
    EXPECT_EQ(list.NewEnum().at(0), list.item(1));
    EXPECT_EQ(list.NewEnum().at(1)->locationID(), u"02"_s);
    EXPECT_THROW(list.Add(location(u"01"_s, 3)), RaisedError);
    EXPECT_THROW(list.item(3), RaisedError);
    EXPECT_THROW(list.item(u"09"_s), RaisedError);
    list.Remove(u"01"_s);
    EXPECT_EQ(list.item(1)->locationID(), u"02"_s);
    EXPECT_THROW(list.Remove(5), RaisedError);
}
