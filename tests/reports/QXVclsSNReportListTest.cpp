#include "reports/QXVclsSNReportList.h"

#include "NoteBook.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class SNReportList : public NoteBook {
protected:
    static QXVclsSNReport account(const QString& name, double notePmt)
    {
        QXVclsSNReport report;
        report.setCustName(name);
        report.setstocknum(9);
        report.setRDate(march());
        report.figures().NotePmt = notePmt;
        return report;
    }
};

} // namespace

TEST_F(SNReportList, OneCopyPerAccountInProgressAtEveryLocation)
{
    addBook();
    QXVclsSNReportList list;
    list.setRDate(march());
    list.CalculateAll();
    ASSERT_EQ(list.Count(), 6);
    QList<qint32> stocks;
    for (const auto& item : list.items()) {
        stocks.append(item->stocknum());
        // Copies carry no Valid flag, no short interest closed and no down
        // payments.
        EXPECT_FALSE(item->Valid());
        EXPECT_EQ(item->figures().ShortIntClosed, 0.0);
        EXPECT_EQ(item->RDate(), march());
    }
    EXPECT_EQ(stocks, (QList<qint32>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.item(3)->CustName(), u"Clark, Cy"_s);
    EXPECT_MONEY(list.item(3)->figures().NoteClosed, 3550);
    EXPECT_MONEY(list.item(4)->figures().MiscPmt, 300);
}

TEST_F(SNReportList, GridBlocksPerAccount)
{
    addBook();
    QXVclsSNReportList list;
    list.setRDate(march());
    list.CalculateAll();
    FakeGridSink grid;
    list.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 36);
    ASSERT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(grid.row(0),
              (QStringList{QString(), u"Misc"_s, u"Late Fees"_s, u"Contract Interest"_s,
                           u"Car Principal"_s, u"Itemized Principal"_s, u"Sales Tax"_s,
                           u"Note Balance"_s}));
    EXPECT_EQ(grid.text(1, 0), u"Adams, Ann -- Balance Preceding Month"_s);
    EXPECT_EQ(grid.text(1, 2), u"$15.00"_s);
    EXPECT_EQ(grid.text(5, 7), u"$355.00"_s);
    EXPECT_EQ(grid.row(6), QStringList(8, QString()));
    // Clark closed: his balances in the closed row, zero in the ending row.
    EXPECT_EQ(grid.text(15, 0), u"Clark, Cy -- Balance Closed this Month"_s);
    EXPECT_EQ(grid.text(15, 4), u"$2,860.00"_s);
    EXPECT_EQ(grid.text(16, 4), u"$0.00"_s);
    EXPECT_EQ(grid.cellAlignment(35, 7), GridSink::Alignment::Right);
}

TEST_F(SNReportList, GridRowsAndNoStaleCellsAfterAnEmptyMonth)
{
    FakeGridSink grid;
    QXVclsSNReportList one;
    one.AddSNRep(account(u"One"_s, 1));
    one.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.text(5, 7), u"$1.00"_s);

    QXVclsSNReportList three;
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        three.AddSNRep(account(name, 2));
    three.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 18);
    EXPECT_EQ(grid.row(6), QStringList(8, QString()));
    EXPECT_EQ(grid.row(12), QStringList(8, QString()));
    EXPECT_EQ(grid.text(17, 7), u"$2.00"_s);

    QXVclsSNReportList empty;
    empty.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(grid.row(0), QStringList(8, QString()));
    EXPECT_EQ(grid.row(1), QStringList(8, QString()));
}

TEST_F(SNReportList, TextFormRoundTrips)
{
    QXVclsSNReportList empty;
    EXPECT_TRUE(empty.ToString().isEmpty());
    empty.setRDate(march());
    empty.FromString(QString());
    EXPECT_EQ(empty.RDate(), march());

    QXVclsSNReportList list;
    list.setRDate(QDate(2024, 3, 1));
    list.AddSNRep(account(u"Hash # and ^^ name"_s, 12.25));
    list.AddSNRep(account(u"Second"_s, -3));
    const QString text = list.ToString();
    EXPECT_TRUE(text.startsWith(u"3/1/2024^^QXVclsSNReport#"_s));
    EXPECT_EQ(text.count(u"^^"_s), 2);

    QXVclsSNReportList copy;
    copy.AddSNRep(account(u"Kept"_s, 1));
    copy.FromString(text);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.RDate(), QDate(2024, 3, 1));
    EXPECT_EQ(copy.item(2)->CustName(), u"Hash # and ^^ name"_s);
    EXPECT_EQ(copy.item(3)->figures().NotePmt, -3.0);

    // The month alone appends nothing; a month that is no date fails before
    // anything is kept; a broken item fails after the month and the items
    // before it were taken.
    QXVclsSNReportList month;
    month.FromString(u"4/1/2024"_s);
    EXPECT_EQ(month.RDate(), QDate(2024, 4, 1));
    EXPECT_EQ(month.Count(), 0);
    EXPECT_THROW(month.FromString(u"not a date^^"_s + text), RaisedError);
    EXPECT_EQ(month.Count(), 0);
    EXPECT_EQ(month.RDate(), QDate(2024, 4, 1));
    EXPECT_THROW(month.FromString(text + u"^^QXVclsSNReport#1#2"_s), RaisedError);
    EXPECT_EQ(month.Count(), 2);
    EXPECT_EQ(month.RDate(), QDate(2024, 3, 1));
}

TEST_F(SNReportList, KeysPositionsAndRemoval)
{
    QXVclsSNReportList list;
    list.Add(account(u"A"_s, 1), u"k1"_s);
    list.AddSNRep(account(u"B"_s, 2));
    EXPECT_THROW(list.Add(account(u"C"_s, 3), u"k1"_s), RaisedError);
    EXPECT_EQ(list.item(u"k1"_s)->CustName(), u"A"_s);
    EXPECT_THROW(list.item(3), RaisedError);
    list.Remove(1);
    EXPECT_EQ(list.item(1)->CustName(), u"B"_s);
    EXPECT_THROW(list.Remove(u"k1"_s), RaisedError);
    list.AddSNRep(account(u"D"_s, 4));
    QStringList names;
    for (const auto& item : list.NewEnum())
        names.append(item->CustName());
    EXPECT_EQ(names, (QStringList{u"B"_s, u"D"_s}));
}
