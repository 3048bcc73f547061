#include "reports/QXVclsTitleQuery.h"

#include "QueryRows.h"
#include "common/TextForm.h"
#include "reports/fuvClsTitleQueryList.h"
#include "reports/fuvModTitleQueryList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Stock 1 has a salvage title being processed, stock 2 a clear title in
// hand, stock 3 no title at all.

namespace {

class TitleQuery : public QueryRows {
protected:
    void SetUp() override
    {
        QueryRows::SetUp();
        addPerson(50, u"Rivera"_s, u"Dana"_s, u"111-11-1111"_s);
        addCar({.stock = 1, .vin = u"VIN1"_s, .year = 2012, .buyer = 50});
        addTitle(1, 1, 2, QDate(2024, 4, 1));
        addCar({.stock = 2, .vin = u"VIN2"_s, .year = 2019});
        addTitle(2, 2, 1, QDate(2024, 4, 2));
        addCar({.stock = 3, .vin = u"VIN3"_s});
    }
    static QStringList vins(const QXVclsTitleQuery& query)
    {
        QStringList found;
        for (int r = 0; r < query.rowCount(); ++r)
            found.append(query.row(r).at(6));
        found.sort();
        return found;
    }
    static QXVclsTitleQuery run(const QString& types)
    {
        QXVclsTitleQuery query;
        query.setStatusList(types);
        query.CalculateAll();
        return query;
    }
};

} // namespace

TEST_F(TitleQuery, ListsTheRowsWithATitleTypeLimitedToTheChosenOnes)
{
    const struct {
        QString list;
        QStringList vins;
    } cases[] = {{u""_s, {u"VIN1"_s, u"VIN2"_s}},
                 {u"Salvage Title*Clear Title*"_s, {u"VIN1"_s, u"VIN2"_s}},
                 {u"Clear Title*"_s, {u"VIN2"_s}},
                 {u"Duplicate Title*"_s, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(vins(run(c.list)), c.vins) << c.list.toStdString();
}

TEST_F(TitleQuery, NineCellsWithFirstNameBeforeLastName)
{
    const QXVclsTitleQuery query = run(u"Salvage Title*"_s);
    ASSERT_EQ(query.rowCount(), 1);
    EXPECT_EQ(query.row(0),
              (QStringList{u"Salvage Title"_s, u"Processing Paperwork"_s, u"4/1/2024"_s, u"1"_s,
                           u"2012"_s, u""_s, u"VIN1"_s, u"Dana"_s, u"Rivera"_s}));
    const auto list = query.queryList();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->item(1).BuyerFirstName, u"Dana"_s);
    EXPECT_EQ(list->item(1).BuyerLastName, u"Rivera"_s);
    EXPECT_EQ(list->item(1).Column(7), u"Dana"_s);
    EXPECT_EQ(list->item(1).Column(8), u"Rivera"_s);
    EXPECT_EQ(list->item(1).Column(9), u"*"_s);
}

TEST_F(TitleQuery, LeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText(u"the user's text"_s);
    run({});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"the user's text"_s);
}

TEST_F(TitleQuery, HeadingsInEitherLanguage)
{
    const QList<fuvClsColumn> english = fuvModTitleQueryList::headingsIn(false);
    const QList<fuvClsColumn> spanish = fuvModTitleQueryList::headingsIn(true);
    ASSERT_EQ(english.size(), 9);
    ASSERT_EQ(spanish.size(), 9);
    EXPECT_EQ(english.at(1).Text, u"Title Action"_s);
    EXPECT_EQ(english.at(1).Width, 1075);
    EXPECT_EQ(spanish.at(4).Text, u"Año"_s);
    EXPECT_EQ(spanish.at(3).Text, u"No. de Almacenaje"_s);
    EXPECT_EQ(&fuvModTitleQueryList::getColumnHeadings(),
              &fuvModTitleQueryList::getColumnHeadings());
}

TEST_F(TitleQuery, TextFormCarriesDatesListAndRows)
{
    QXVclsTitleQuery query;
    query.setStatusList(u"Clear Title*"_s);
    query.setAfterDate(QDate(2024, 1, 1).startOfDay());
    query.setOnOrBeforeDate(QDate(2024, 5, 31).startOfDay());
    query.CalculateAll();
    const QString text = query.ToString();
    EXPECT_TRUE(text.startsWith(u"5/31/2024"_s + TextForm::separator(128) + u"1/1/2024"_s));
    QXVclsTitleQuery read;
    read.FromString(text);
    EXPECT_EQ(read.AfterDate().date(), QDate(2024, 1, 1));
    EXPECT_EQ(read.OnOrBeforeDate().date(), QDate(2024, 5, 31));
    EXPECT_EQ(read.StatusList(), u"Clear Title*"_s);
    ASSERT_EQ(read.rowCount(), 1);
    EXPECT_EQ(read.row(0), query.row(0));
    EXPECT_TRUE(read.ToString().startsWith(text));
}
