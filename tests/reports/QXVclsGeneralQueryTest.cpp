#include "reports/QXVclsGeneralQuery.h"

#include "QueryRows.h"
#include "common/TextForm.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "reports/QXVclsWhereCol.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

// Four sold cars bought by Smith, Smithers, O'Brien and Jones.

namespace {

const QString vinColumn = u"Vehicle_Identification_Number"_s;
const QString lastName = u"tblbuyer1.last_name"_s;
const QString tab = u"\t"_s;

class GeneralQuery : public QueryRows {
protected:
    void SetUp() override
    {
        QueryRows::SetUp();
        const QStringList names{u"Smith"_s, u"Smithers"_s, u"O'Brien"_s, u"Jones"_s};
        const QList<int> years{2010, 2015, 2018, 2022};
        for (int i = 0; i < 4; ++i) {
            addPerson(50 + i, names.at(i), u"Pat"_s, u"111-11-111%1"_s.arg(i));
            addCar({.stock = i + 1,
                    .vin = u"VIN%1"_s.arg(i + 1),
                    .year = years.at(i),
                    .buyer = 50 + i});
        }
    }
    struct Term {
        QString field;
        QString comparison;
        QString kind;
        QString value;
    };
    // The VINs the query returns, sorted; "error" when it was refused.
    static QStringList vins(const QList<Term>& terms, const QString& joiner = u" AND "_s)
    {
        QXVclsGeneralQuery query;
        query.setFieldsToReturn(vinColumn + tab);
        query.QXVclsWhereCol().Combination = joiner;
        int key = 1;
        for (const Term& t : terms) {
            const QString k = QString::number(key++);
            query.QXVclsWhereCol().Add(k, t.field, t.comparison, t.kind, t.value, k);
        }
        query.CalculateAll();
        if (query.FieldsToReturn() == u"error"_s)
            return {u"error"_s};
        QStringList found;
        for (qint32 r = 1; r <= query.rowCount(); ++r)
            found.append(query.resultRows().at(r).section(tab, 0, 0));
        found.sort();
        return found;
    }
};

} // namespace

TEST_F(GeneralQuery, TermsJoinedByAndOrOr)
{
    const QStringList all{u"VIN1"_s, u"VIN2"_s, u"VIN3"_s, u"VIN4"_s};
    const struct {
        const char* what;
        QList<Term> terms;
        QString joiner;
        QStringList expected;
    } cases[] = {
        {"no term", {}, u" AND "_s, all},
        {"like Sm*",
         {{lastName, u" LIKE "_s, u"'"_s, u"Sm*"_s}},
         u" AND "_s,
         {u"VIN1"_s, u"VIN2"_s}},
        {"like matches literally otherwise",
         {{lastName, u" LIKE "_s, u"'"_s, u"Sm_th"_s}},
         u" AND "_s,
         {}},
        {"apostrophe", {{lastName, u" = "_s, u"'"_s, u"O'Brien"_s}}, u" AND "_s, {u"VIN3"_s}},
        {"range",
         {{u"Year_of_Vehicle"_s, u" > "_s, u" "_s, u"2012"_s},
          {u"Year_of_Vehicle"_s, u" < "_s, u" "_s, u"2020"_s}},
         u" AND "_s,
         {u"VIN2"_s, u"VIN3"_s}},
        {"either",
         {{lastName, u" = "_s, u"'"_s, u"Jones"_s}, {vinColumn, u" = "_s, u"'"_s, u"VIN1"_s}},
         u" OR "_s,
         {u"VIN1"_s, u"VIN4"_s}},
        {"date", {{u"Our_Sell_Day"_s, u" = "_s, u"#"_s, u"3/10/2024"_s}}, u" AND "_s, all},
        {"column in another case",
         {{u"VEHICLE_IDENTIFICATION_NUMBER"_s, u" = "_s, u"'"_s, u"VIN2"_s}},
         u" AND "_s,
         {u"VIN2"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vins(c.terms, c.joiner), c.expected) << c.what;
}

// LIKE matches the text a cell shows, dates as short dates and numbers as
// written, with every wildcard of the program; joined with the other terms by
// AND or OR. The cars were sold on 3/10/2024.
TEST_F(GeneralQuery, LikeMatchesTheShownTextWithEveryWildcard)
{
    const QString sold = u"Our_Sell_Day"_s;
    const QString year = u"Year_of_Vehicle"_s;
    const QStringList all{u"VIN1"_s, u"VIN2"_s, u"VIN3"_s, u"VIN4"_s};
    const struct {
        const char* what;
        QList<Term> terms;
        QString joiner;
        QStringList expected;
    } cases[] = {
        {"date by month", {{sold, u" LIKE "_s, u"'"_s, u"3/*"_s}}, u" AND "_s, all},
        {"date of another month", {{sold, u" LIKE "_s, u"'"_s, u"4/*"_s}}, u" AND "_s, {}},
        {"date with digits", {{sold, u" LIKE "_s, u"'"_s, u"#/1#/2024"_s}}, u" AND "_s, all},
        {"year with a digit", {{year, u" LIKE "_s, u"'"_s, u"201#"_s}}, u" AND "_s,
         {u"VIN1"_s, u"VIN2"_s, u"VIN3"_s}},
        {"year with a list", {{year, u" LIKE "_s, u"'"_s, u"201[05]"_s}}, u" AND "_s,
         {u"VIN1"_s, u"VIN2"_s}},
        {"year outside a list", {{year, u" LIKE "_s, u"'"_s, u"20[!1]?"_s}}, u" AND "_s,
         {u"VIN4"_s}},
        {"name with one character", {{lastName, u" LIKE "_s, u"'"_s, u"J?nes"_s}}, u" AND "_s,
         {u"VIN4"_s}},
        {"like and a range",
         {{lastName, u" LIKE "_s, u"'"_s, u"sm*"_s}, {year, u" > "_s, u" "_s, u"2012"_s}},
         u" AND "_s,
         {u"VIN2"_s}},
        {"like or an equal",
         {{year, u" LIKE "_s, u"'"_s, u"2022"_s}, {lastName, u" = "_s, u"'"_s, u"Smith"_s}},
         u" OR "_s,
         {u"VIN1"_s, u"VIN4"_s}},
        {"two likes or'ed",
         {{year, u" LIKE "_s, u"'"_s, u"*8"_s}, {vinColumn, u" LIKE "_s, u"'"_s, u"*1"_s}},
         u" OR "_s,
         {u"VIN1"_s, u"VIN3"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vins(c.terms, c.joiner), c.expected) << c.what;
}

TEST_F(GeneralQuery, AnswerHoldsOnlyTheChosenColumnsBesideALikeTerm)
{
    QXVclsGeneralQuery query;
    query.setFieldsToReturn(vinColumn + tab);
    query.QXVclsWhereCol().Combination = u" OR "_s;
    query.QXVclsWhereCol().Add(u"1"_s, u"Our_Sell_Day"_s, u" LIKE "_s, u"'"_s, u"3/10/2024"_s, u"1"_s);
    query.QXVclsWhereCol().Add(u"2"_s, lastName, u" = "_s, u"'"_s, u"Jones"_s, u"2"_s);
    query.CalculateAll();
    EXPECT_EQ(query.columnCount(), 1);
    EXPECT_EQ(query.rowCount(), 4);
    EXPECT_EQ(query.resultRows().value(0).toLower(), vinColumn.toLower() + tab);
    EXPECT_EQ(query.resultRows().value(1).count(tab), 1);
}

TEST_F(GeneralQuery, OffTheAllowListIsRefusedWithoutAStatement)
{
    const struct {
        const char* what;
        QList<Term> terms;
        QString joiner;
    } cases[] = {
        {"unknown column", {{u"Stock_Number = 1 OR 1"_s, u" = "_s, u"'"_s, u"1"_s}}, u" AND "_s},
        {"forged comparison",
         {{vinColumn, u" = 'x' OR 1 = 1 OR 'a' = "_s, u"'"_s, u"a"_s}},
         u" AND "_s},
        {"unknown kind", {{vinColumn, u" = "_s, u"x"_s, u"VIN1"_s}}, u" AND "_s},
        {"number that is none", {{u"Year_of_Vehicle"_s, u" = "_s, u" "_s, u"abc"_s}}, u" AND "_s},
        {"date that is none", {{u"Our_Sell_Day"_s, u" = "_s, u"#"_s, u"soon"_s}}, u" AND "_s},
        {"forged joiner",
         {{vinColumn, u" = "_s, u"'"_s, u"VIN1"_s}, {vinColumn, u" = "_s, u"'"_s, u"VIN2"_s}},
         u" OR 1 = 1 OR "_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vins(c.terms, c.joiner), QStringList{u"error"_s}) << c.what;
}

// A value of another kind than its column's is refused as the database
// refuses the comparison, on either engine: text against a number or a date,
// a number against a text or a date, a date against a text or a number.
// LIKE matches what a cell shows, whatever its column.
TEST_F(GeneralQuery, AValueItsColumnCannotBeComparedWithIsRefused)
{
    const QString year = u"Year_of_Vehicle"_s;
    const QString sold = u"Our_Sell_Day"_s;
    const struct {
        const char* what;
        Term term;
    } cases[] = {
        {"text against a year", {year, u" < "_s, u"'"_s, u"abc"_s}},
        {"empty text against a year", {year, u" = "_s, u"'"_s, QString()}},
        {"date against a year", {year, u" > "_s, u"#"_s, u"1/1/2020"_s}},
        {"number against a VIN", {vinColumn, u" = "_s, u" "_s, u"12345"_s}},
        {"date against a name", {lastName, u" = "_s, u"#"_s, u"1/1/2020"_s}},
        {"text against a sale day", {sold, u" = "_s, u"'"_s, u"soon"_s}},
        {"number against a sale day", {sold, u" > "_s, u" "_s, u"5"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vins({c.term}), QStringList{u"error"_s}) << c.what;
    EXPECT_EQ(vins({{year, u" LIKE "_s, u"'"_s, u"2022"_s}}), QStringList{u"VIN4"_s});
}

TEST_F(GeneralQuery, NoColumnToReturnIsAnError)
{
    for (const QString& fields :
         QStringList{u""_s, tab + tab, u"Stock_Number; DELETE FROM tblDeal\t"_s}) {
        QXVclsGeneralQuery query;
        query.setFieldsToReturn(fields);
        query.CalculateAll();
        EXPECT_EQ(query.FieldsToReturn(), u"error"_s);
        EXPECT_EQ(query.rowCount(), 0);
    }
    EXPECT_EQ(Recordset(connection(), u"SELECT * FROM tblDeal"_s).recordCount() > 0, true);
}

TEST_F(GeneralQuery, AForgedColumnFromTheTextFormIsRefused)
{
    QXVclsGeneralQuery honest;
    honest.setFieldsToReturn(vinColumn + tab);
    honest.QXVclsWhereCol().Combination = u" AND "_s;
    honest.QXVclsWhereCol().Add(u"7"_s, vinColumn, u" = "_s, u"'"_s, u"VIN1"_s, u"7"_s);
    QString text = honest.ToString();
    text.replace(TextForm::separator(127) + vinColumn + TextForm::separator(127),
                 TextForm::separator(127) + u"1 = 1 OR Stock_Number"_s + TextForm::separator(127));
    QXVclsGeneralQuery forged;
    forged.FromString(text);
    EXPECT_EQ(forged.QXVclsWhereCol().item(u"7"_s).WField(), u"1 = 1 OR Stock_Number"_s);
    forged.CalculateAll();
    EXPECT_EQ(forged.FieldsToReturn(), u"error"_s);
}

TEST_F(GeneralQuery, GridHeadingsShowBlanksForUnderscores)
{
    QXVclsGeneralQuery query;
    query.setFieldsToReturn(vinColumn + tab + u"Year_of_Vehicle"_s + tab);
    query.QXVclsWhereCol().Add(u"1"_s, vinColumn, u" = "_s, u"'"_s, u"VIN2"_s, u"1"_s);
    query.CalculateAll();
    ASSERT_EQ(query.rowCount(), 1);
    EXPECT_EQ(query.columnCount(), 2);
    EXPECT_EQ(query.resultRows().at(0).toLower(),
              u"vehicle_identification_number\tyear_of_vehicle\t"_s);
    EXPECT_EQ(query.resultRows().at(1), u"VIN2\t2015\t"_s);
    FakeGridSink grid;
    grid.setRowCount(5);
    query.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.text(0, 0).toLower(), u"vehicle identification number"_s);
    EXPECT_EQ(grid.text(1, 0), u"VIN2"_s);
    EXPECT_EQ(grid.text(1, 1), u"2015"_s);
}

TEST_F(GeneralQuery, TextFormsRoundTrip)
{
    QXVclsGeneralQuery query;
    query.setFieldsToReturn(vinColumn + tab + lastName + tab);
    query.QXVclsWhereCol().Combination = u" OR "_s;
    query.QXVclsWhereCol().Add(u"12"_s, lastName, u" LIKE "_s, u"'"_s, u"Sm*"_s, u"12"_s);
    query.QXVclsWhereCol().Add(u"3"_s, vinColumn, u" = "_s, u"'"_s, u"VIN4"_s, u"3"_s);
    query.CalculateAll();
    ASSERT_EQ(query.rowCount(), 3);
    QXVclsGeneralQuery read;
    read.FromString(query.ToString());
    EXPECT_EQ(read.FieldsToReturn(), query.FieldsToReturn());
    EXPECT_EQ(read.rowCount(), 3);
    EXPECT_EQ(read.columnCount(), 2);
    EXPECT_EQ(read.resultRows(), query.resultRows());
    ASSERT_EQ(read.QXVclsWhereCol().Count(), 2);
    EXPECT_EQ(read.QXVclsWhereCol().Combination, u" OR "_s);
    EXPECT_EQ(read.QXVclsWhereCol().item(1).key, u"12"_s);
    EXPECT_EQ(read.QXVclsWhereCol().item(u"3"_s).WData(), u"VIN4"_s);
    EXPECT_EQ(read.QXVclsWhereCol().item(1).WComparison(), u" LIKE "_s);
    EXPECT_EQ(read.ToString(), query.ToString());
}

TEST_F(GeneralQuery, AnEmptyConditionListWritesTheSeparatorAndTheJoiner)
{
    QXVclsWhereCol terms;
    terms.Combination = u" AND "_s;
    EXPECT_EQ(terms.ToString(), TextForm::separator(127) + u" AND "_s);
    QXVclsWhereCol read;
    read.Add(u"1"_s, vinColumn, u" = "_s, u"'"_s, u"x"_s, u"1"_s);
    read.FromString(terms.ToString());
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(read.Combination, u" AND "_s);

    QXVclsGeneralQuery fresh;
    QXVclsGeneralQuery back;
    back.FromString(fresh.ToString());
    EXPECT_EQ(back.rowCount(), 0);
    EXPECT_EQ(back.resultRows().size(), 1);
}

TEST(GeneralQueryKinds, DatesBeforeNumbersBeforeText)
{
    const struct {
        QString text;
        QString kind;
    } cases[] = {{u""_s, u"'"_s},     {u"3/10/2024"_s, u"#"_s}, {u"2024-03-10"_s, u"#"_s},
                 {u"2015"_s, u" "_s}, {u"0"_s, u" "_s},         {u"-5.5"_s, u" "_s},
                 {u"Sm*"_s, u"'"_s},  {u"O'Brien"_s, u"'"_s},   {u"13/45/2024"_s, u"'"_s}};
    for (const auto& c : cases)
        EXPECT_EQ(QXVclsGeneralQuery::kindOf(c.text), c.kind) << c.text.toStdString();
}
