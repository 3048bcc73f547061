#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The program's patterns: "*" any run, "?" one character, "#" one digit,
// "[abc]", "[a-c]" and "[!abc]" one character of a list or outside it; every
// other character stands for itself and case is ignored. The same table holds
// in memory and in a statement on either engine.

namespace {

struct Case {
    const char* pattern;
    const char* text;
    bool matches;
};

const Case cases[] = {
    {"3/*", "3/15/2024", true},
    {"3/*", "13/1/2024", false},
    {"201#", "2015", true},
    {"201#", "201X", false},
    {"201#", "20155", false},
    {"##", "7", false},
    {"f?rd", "FORD", true},
    {"f?rd", "frd", false},
    {"*rd", "Ford", true},
    {"[bc]at", "Cat", true},
    {"[bc]at", "rat", false},
    {"[a-c]*", "Buick", true},
    {"[a-c]*", "Dodge", false},
    {"[!a-c]*", "Dodge", true},
    {"[!a-c]*", "Audi", false},
    {"[*]x", "*x", true},
    {"[*]x", "ax", false},
    {"[?]", "?", true},
    {"[#]1", "#1", true},
    {"[-a]", "-", true},
    {"[a-]", "-", true},
    {"a[]b", "ab", true},
    {"[!]", "!", true},
    {"a[b", "a[b", true},
    {"a]b", "a]b", true},
    {"%", "%", true},
    {"%", "abc", false},
    {"F_rd", "Ford", false},
    {"F_rd", "f_rd", true},
    {"a.b", "axb", false},
    {"a.b", "A.B", true},
    {"(x)+$^|{2}\\", "(X)+$^|{2}\\", true},
    {"it's", "IT'S", true},
    {"*", "", true},
    {"", "", true},
    {"", "a", false},
    {"a*", "a\nb", true},
    {"ab", "ab\n", false},
    {"\xc3\xb1*", "\xc3\x91o", true},
};

void makeTexts(DbConnection& db)
{
    db.execute(u"CREATE TABLE tblTexts (ID INTEGER PRIMARY KEY, Body VARCHAR(40))"_s);
}

} // namespace

TEST(LikePattern, PatternsMatchAsTheProgramsWildcardsSay)
{
    for (const Case& example : cases) {
        SCOPED_TRACE(std::string(example.pattern) + " ~ " + example.text);
        EXPECT_EQ(LikePattern::matches(QString::fromUtf8(example.text),
                                       QString::fromUtf8(example.pattern)),
                  example.matches);
    }
}

TEST(LikePatternStorage, StatementsMatchTheSameOnThisEngine)
{
    TestDatabase db(makeTexts);
    const auto connection = Database::connect();
    int id = 0;
    for (const Case& example : cases)
        connection->execute(u"INSERT INTO tblTexts (ID, Body) VALUES (?, ?)"_s,
                            {++id, QString::fromUtf8(example.text)});
    connection->execute(u"INSERT INTO tblTexts (ID, Body) VALUES (?, ?)"_s, {++id, QVariant()});
    id = 0;
    for (const Case& example : cases) {
        SCOPED_TRACE(std::string(example.pattern) + " ~ " + example.text);
        ++id;
        for (const QString& comparison : {u" ILIKE ?"_s, u" LIKE ?"_s}) {
            Recordset rows(connection,
                           u"SELECT ID FROM tblTexts WHERE ID = ? AND Body"_s + comparison +
                               LikePattern::escapeClause(),
                           {id, LikePattern::fromWildcards(QString::fromUtf8(example.pattern))},
                           Recordset::Access::ReadOnly);
            EXPECT_EQ(!rows.eof(), example.matches) << comparison.toStdString();
        }
        Recordset unlike(connection,
                         u"SELECT ID FROM tblTexts WHERE ID = ? AND Body NOT ILIKE ?"_s +
                             LikePattern::escapeClause(),
                         {id, LikePattern::fromWildcards(QString::fromUtf8(example.pattern))},
                         Recordset::Access::ReadOnly);
        EXPECT_EQ(unlike.eof(), example.matches) << "NOT ILIKE";
    }
    const QVariant missing =
        connection->scalar(u"SELECT COUNT(*) FROM tblTexts WHERE Body IS NULL AND Body ILIKE ?"_s +
                               LikePattern::escapeClause(),
                           {LikePattern::fromWildcards(u"*"_s)});
    EXPECT_EQ(missing.toInt(), 0) << "a missing value matches no pattern";
}

TEST(LikePatternStorage, LiteralFormsMatchEveryCharacterAsItself)
{
    TestDatabase db(makeTexts);
    const auto connection = Database::connect();
    connection->execute(u"INSERT INTO tblTexts (ID, Body) VALUES (1, ?), (2, ?), (3, ?)"_s,
                        {u"A*#[1]"_s, u"AB71x"_s, u"zzA*#[1]"_s});
    const auto found = [&](const QString& bound) {
        QList<int> ids;
        Recordset rows(connection,
                       u"SELECT ID FROM tblTexts WHERE Body ILIKE ?"_s +
                           LikePattern::escapeClause() + u" ORDER BY ID"_s,
                       {bound}, Recordset::Access::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            ids.append(rows.toInt(u"ID"_s));
        return ids;
    };
    EXPECT_EQ(found(LikePattern::literalStartsWith(u"a*#["_s)), QList<int>{1});
    EXPECT_EQ(found(LikePattern::literalEndsWith(u"*#[1]"_s)), (QList<int>{1, 3}));
    EXPECT_EQ(found(LikePattern::startsWith(u"a*#[1]"_s)), QList<int>{2}) << "its own wildcards act";
}
