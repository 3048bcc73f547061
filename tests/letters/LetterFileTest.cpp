#include "letters/LetterFile.h"

#include "controls/fuvModControls.h"
#include "letters/LetterLayout.h"
#include "support/ScriptedMessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class LetterFileTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("t.ltr"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString readFailure(const QByteArray& bytes)
    {
        LetterLayout layout;
        return LetterFile::read(write(bytes), layout);
    }

    QTemporaryDir folder;
};

// The layout of the documented example: one text, one box, one field and
// one filled option list.
LetterLayout exampleLayout()
{
    LetterLayout layout;
    layout.staticTexts.append({QStringLiteral("Dear Customer,"), 0.75f, 20});
    layout.lines.append({1, 1440, 1440, 8640, 2880});
    layout.fields.append({0.75f, 8, QStringLiteral("<First Name>")});
    layout.optionLists[0] = {QStringLiteral("Reason"),
                             {QStringLiteral("late payment"), QStringLiteral("insurance")}};
    return layout;
}

} // namespace

TEST_F(LetterFileTest, TheExampleIsWrittenInItsTwentyOneLinesAndReadsBack)
{
    const QByteArray expected =
        " 1\r\nDear Customer,\r\n 1\r\n 21.5\r\n 1\r\n 1\r\n 1440\r\n 1440\r\n"
        " 8640\r\n 2880\r\n 1\r\n<First Name>\r\n 1\r\n 9.5\r\n 2\r\nReason\r\n"
        " 2\r\nlate payment\r\ninsurance\r\n\r\n 0\r\n";
    EXPECT_EQ(LetterFile::toBytes(exampleLayout()), expected);
    const QString path = folder.filePath(QStringLiteral("example.ltr"));
    ASSERT_TRUE(LetterFile::save(path, exampleLayout()));
    LetterLayout back;
    EXPECT_EQ(LetterFile::read(path, back), QString());
    EXPECT_TRUE(back.valid);
    ASSERT_EQ(back.staticTexts.size(), 1);
    EXPECT_EQ(back.staticTexts[0].text, QStringLiteral("Dear Customer,"));
    EXPECT_EQ(back.staticTexts[0].x, 0.75f);
    EXPECT_EQ(back.staticTexts[0].y, 20.0f);
    ASSERT_EQ(back.lines.size(), 1);
    EXPECT_EQ(back.lines[0].isBox, 1);
    EXPECT_EQ(back.lines[0].x2, 8640.0f);
    EXPECT_EQ(back.lines[0].y2, 2880.0f);
    ASSERT_EQ(back.fields.size(), 1);
    EXPECT_EQ(back.fields[0].code, QStringLiteral("<First Name>"));
    EXPECT_EQ(back.fields[0].y, 8.0f);
    EXPECT_EQ(back.optionListCount, 2);
    EXPECT_EQ(back.optionLists[0].choices,
              QStringList({QStringLiteral("late payment"), QStringLiteral("insurance")}));
    EXPECT_TRUE(back.optionLists[1].title.isEmpty());
    EXPECT_TRUE(back.optionLists[1].choices.isEmpty());
}

TEST_F(LetterFileTest, PositionsAreWrittenAsTheSumOfTheSingleAndItsOffset)
{
    LetterLayout layout;
    layout.staticTexts.append({QStringLiteral("A"), 1.1f, 0});
    layout.staticTexts.append({QStringLiteral("B"), 0, 0});
    layout.lines.append({0, -15.5f, 0.125f, 1234567, 7});
    const QStringList lines =
        QString::fromLatin1(LetterFile::toBytes(layout)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.at(2), QStringLiteral(" 1.35000002384186"));
    EXPECT_EQ(lines.at(5), QStringLiteral(" 0.25"));
    EXPECT_EQ(lines.at(6), QStringLiteral(" 1.5"));
    EXPECT_EQ(lines.at(9), QStringLiteral("-15.5"));
    const QString path = write(LetterFile::toBytes(layout));
    LetterLayout back;
    ASSERT_EQ(LetterFile::read(path, back), QString());
    EXPECT_EQ(back.staticTexts[0].x, 1.1f);
    EXPECT_EQ(back.staticTexts[1].x, 0.0f);
    EXPECT_EQ(back.staticTexts[1].y, 0.0f);
    EXPECT_EQ(back.lines[0].x1, -15.5f);
    EXPECT_EQ(back.lines[0].y1, 0.125f);
    EXPECT_EQ(back.lines[0].x2, 1234567.0f);
}

TEST_F(LetterFileTest, EmptyTextsAndCodesAreLeftOutAndTwoListsAlwaysWritten)
{
    LetterLayout layout;
    layout.staticTexts = {
        {QStringLiteral("one"), 1, 1}, {QString(), 2, 2}, {QStringLiteral("three"), 3, 3}};
    layout.fields = {{1, 1, QString()}, {1, 1, QStringLiteral("<VIN>")}};
    LetterLayout back;
    ASSERT_EQ(LetterFile::read(write(LetterFile::toBytes(layout)), back), QString());
    ASSERT_EQ(back.staticTexts.size(), 2);
    EXPECT_EQ(back.staticTexts[1].text, QStringLiteral("three"));
    ASSERT_EQ(back.fields.size(), 1);
    EXPECT_EQ(back.fields[0].code, QStringLiteral("<VIN>"));
    EXPECT_EQ(back.optionListCount, 2);
}

TEST_F(LetterFileTest, TabsAndBlanksOfTextsButNotOfCodes)
{
    LetterLayout layout;
    ASSERT_EQ(LetterFile::read(write("2\r\n\tA\r\n1\r\n1\r\nA\tB \r\n1\r\n1\r\n0\r\n1\r\n"
                                     "<Due Date> \r\n1\r\n1\r\n0\r\n"),
                               layout),
              QString());
    EXPECT_EQ(layout.staticTexts[0].text, QStringLiteral("A"));
    EXPECT_EQ(layout.staticTexts[1].text, QStringLiteral("A         B"));
    EXPECT_EQ(layout.fields[0].code, QStringLiteral("<Due Date> "));
    EXPECT_EQ(layout.optionListCount, 0);
}

TEST_F(LetterFileTest, NumbersAreReadAsTheirLeadingDecimal)
{
    LetterLayout layout;
    // Letters only read as 0 texts; the second line is then the line count.
    ASSERT_EQ(LetterFile::read(write("none\r\n0\r\n1\r\n<VIN>\r\n  2.5abc\r\nx\r\n0\r\n"), layout),
              QString());
    EXPECT_TRUE(layout.staticTexts.isEmpty());
    ASSERT_EQ(layout.fields.size(), 1);
    EXPECT_EQ(layout.fields[0].x, 2.25f);
    EXPECT_EQ(layout.fields[0].y, -1.5f);
    EXPECT_EQ(LetterFile::read(write("0\r\n0\r\n0\r\n0\r\n"), layout), QString());
    EXPECT_TRUE(layout.valid);
    // A negative count reads no element and the reading goes on, untold; a
    // negative number of texts leaves a template that is not there.
    ASSERT_EQ(LetterFile::read(write("0\r\n-2\r\n1\r\n<VIN>\r\n1\r\n2\r\n-1\r\n"), layout),
              QString());
    EXPECT_TRUE(layout.valid);
    EXPECT_TRUE(layout.lines.isEmpty());
    EXPECT_EQ(layout.fields.size(), 1);
    EXPECT_EQ(layout.optionListCount, -1);
    ASSERT_EQ(LetterFile::read(write("-1\r\n0\r\n1\r\n<VIN>\r\n1\r\n2\r\n0\r\n"), layout),
              QString());
    EXPECT_EQ(layout.staticTextCount(), -1);
    EXPECT_EQ(layout.fields.size(), 1);
}

TEST_F(LetterFileTest, EachFailureHasItsMessage)
{
    LetterLayout layout;
    EXPECT_EQ(LetterFile::read(folder.filePath(QStringLiteral("missing.ltr")), layout),
              QStringLiteral("File not found!"));
    EXPECT_FALSE(layout.valid);
    const QString notValid = QStringLiteral("Not a valid letter file!");
    const QList<QByteArray> shortFiles{
        "",                                    // empty
        "1\r\nHello\r\n1\r\n",                 // ends inside a text
        "0\r\n0\r\n0\r\n2\r\nT\r\n3\r\na\r\n", // fewer choices than counted
        "2000000000\r\n",                      // a huge count, nothing behind it
        "0\r\n30000\r\n0\r\n",                 // many lines announced, none there
    };
    for (const QByteArray& bytes : shortFiles)
        EXPECT_EQ(readFailure(bytes), notValid) << bytes.constData();
    const QString path = write("0\r\n0\r\n0\r\n3\r\nA\r\n1\r\na\r\nB\r\n0\r\nC\r\n0\r\n");
    EXPECT_EQ(LetterFile::read(path, layout), QStringLiteral("9 Subscript out of range : ") + path);
    EXPECT_FALSE(layout.valid);
    EXPECT_EQ(layout.optionLists[0].choices, QStringList{QStringLiteral("a")});
    EXPECT_EQ(layout.optionLists[1].title, QStringLiteral("B"));
    // Announcing a third list fails at the third list, lines behind it or not.
    const QString cut =
        write("0\r\n0\r\n0\r\n3\r\nA\r\n0\r\nB\r\n0\r\n", QStringLiteral("cut.ltr"));
    EXPECT_EQ(LetterFile::read(cut, layout), QStringLiteral("9 Subscript out of range : ") + cut);
    const QString big = write("0\r\n0\r\n40000\r\n", QStringLiteral("big.ltr"));
    EXPECT_EQ(LetterFile::read(big, layout), QStringLiteral("6 Overflow : ") + big);
    // The file was closed: the next read succeeds.
    EXPECT_EQ(readFailure("0\r\n0\r\n0\r\n0\r\n"), QString());
}

// A file that ends inside a section keeps the entries read before the end.
TEST_F(LetterFileTest, AShortFileKeepsTheEntriesReadBeforeItsEnd)
{
    const QString notValid = QStringLiteral("Not a valid letter file!");
    LetterLayout layout;
    EXPECT_EQ(LetterFile::read(write("3\r\nHello\r\n1\r\n2\r\nBye\r\n"), layout), notValid);
    ASSERT_EQ(layout.staticTexts.size(), 1);
    EXPECT_EQ(layout.staticTexts[0].text, QStringLiteral("Hello"));
    EXPECT_EQ(LetterFile::read(write("0\r\n0\r\n5\r\n<VIN>\r\n1\r\n2\r\n<Make>\r\n"), layout),
              notValid);
    ASSERT_EQ(layout.fields.size(), 1);
    EXPECT_EQ(layout.fields[0].code, QStringLiteral("<VIN>"));
    EXPECT_EQ(LetterFile::read(write("0\r\n0\r\n0\r\n1\r\nT\r\n4\r\na\r\nb\r\n"), layout),
              notValid);
    EXPECT_EQ(layout.optionLists[0].title, QStringLiteral("T"));
    EXPECT_EQ(layout.optionLists[0].choices,
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// A number is the one at the start of its line, blanks around it ignored.
TEST_F(LetterFileTest, OnlyTheNumberAtTheStartOfALineIsRead)
{
    LetterLayout layout;
    ASSERT_EQ(LetterFile::read(write("0\r\n0\r\n1\r\n<VIN>\r\n 1 2\r\n\t5\r\n0\r\n"), layout),
              QString());
    ASSERT_EQ(layout.fields.size(), 1);
    EXPECT_EQ(layout.fields[0].x, 0.75f);
    EXPECT_EQ(layout.fields[0].y, -1.5f);
}

TEST_F(LetterFileTest, LoadTellsTheFailureInABoxTitledError)
{
    ScriptedMessageBox boxes;
    LetterLayout layout;
    LetterFile::load(folder.filePath(QStringLiteral("gone.ltr")), layout);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("File not found!"));
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Error."));
    EXPECT_FALSE(layout.valid);
}

TEST_F(LetterFileTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    QString reason;
    EXPECT_FALSE(LetterFile::save(folder.filePath(QStringLiteral("no/such/folder/x.ltr")),
                                  exampleLayout(), &reason));
    EXPECT_FALSE(reason.isEmpty());
    const QString path = write("0\r\n0\r\n0\r\n0\r\n", QStringLiteral("old.ltr"));
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(LetterFile::save(path, exampleLayout(), &reason));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(LetterFileTest, NoInputCrashesTheReader)
{
    // Cut the example at every length and add noise lines: each read ends
    // with a template or a message.
    const QByteArray whole = LetterFile::toBytes(exampleLayout());
    quint32 seed = 7;
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        QByteArray bytes = whole.left(length);
        seed = seed * 1103515245u + 12345u;
        if (seed % 3 == 0)
            bytes += QByteArray::number(qint64(seed % 100000) - 50000) + "\r\n";
        LetterLayout layout;
        const QString failure = LetterFile::read(write(bytes), layout);
        EXPECT_EQ(layout.valid, failure.isEmpty());
    }
}

TEST_F(LetterFileTest, TheCountsOfATemplateAreThoseOfItsFile)
{
    const QString path = folder.filePath(QStringLiteral("counts.ltr"));
    ASSERT_TRUE(LetterFile::save(path, exampleLayout()));
    LetterLayout back;
    ASSERT_EQ(LetterFile::read(path, back), QString());
    EXPECT_EQ(back.staticTextCount(), 1);
    EXPECT_EQ(back.lineCount(), 1);
    EXPECT_EQ(back.fieldCount(), 1);
    EXPECT_EQ(back.optionLists[0].choiceCount(), 2);
    EXPECT_EQ(back.optionLists[1].choiceCount(), 0);
    // A template that could not be read counts -1 static texts.
    EXPECT_EQ(readFailure(""), QStringLiteral("Not a valid letter file!"));
    LetterLayout failed;
    LetterFile::read(folder.filePath(QStringLiteral("missing.ltr")), failed);
    EXPECT_EQ(failed.staticTextCount(), -1);
}

TEST(LetterModuleTest, TheControlsModuleReadsWritesAndConvertsTemplates)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("module.ltr"));
    ASSERT_TRUE(fuvModControls::saveLetterFile(path, exampleLayout()));
    LetterLayout back;
    fuvModControls::loadLetterFile(path, back);
    EXPECT_EQ(back.staticTextCount(), 1);
    EXPECT_EQ(back.fields.value(0).code, QStringLiteral("<First Name>"));
    EXPECT_EQ(fuvModControls::expandTabs(QStringLiteral("A\tB"), 9),
              QStringLiteral("A") + QString(9, QLatin1Char(' ')) + QStringLiteral("B"));
    EXPECT_EQ(fuvModControls::inchesToTwips(1.5f), 2160.0f);
    EXPECT_EQ(fuvModControls::linesToTwips(3), 720.0f);
    EXPECT_EQ(fuvModControls::twipsToInches(720), 0.5f);
    EXPECT_EQ(fuvModControls::linesToInches(3), 0.5f);
}
