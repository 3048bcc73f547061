#include "app/ContractBackPrompt.h"
#include "app/CountyImageSwap.h"
#include "app/SingleInstance.h"
#include "common/fuvModDebug.h"
#include "app/ui/QXVfrmSplash.h"
#include "common/LanguageSwitch.h"
#include "db/fuvModVersion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KeepLanguage {
public:
    KeepLanguage() : m_spanish(LanguageSwitch::isSpanish()) {}
    ~KeepLanguage() { LanguageSwitch::setSpanish(m_spanish); }

private:
    bool m_spanish;
};

void writeCountyImage(const QString& folder, const QString& name, const QByteArray& content)
{
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray countyImage(const QString& folder, const QString& name)
{
    QFile file(folder + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

TEST(StartUpSwitches, SpanishAndDebugAreFoundAnywhereOnTheCommandLine)
{
    KeepLanguage keep;
    const QString program = QStringLiteral("/opt/dxm/trevalin-dxm");
    const struct {
        QStringList words;
        bool spanish;
        bool debug;
    } cases[] = {
        {{QStringLiteral("/Spanish")}, true, false},
        {{QStringLiteral("/Debug")}, false, true},
        {{QStringLiteral("/Debug"), QStringLiteral("/Spanish")}, true, true},
        {{QStringLiteral("--data-dir"), QStringLiteral("/srv/lot"),
          QStringLiteral("x/Spanish/Debug")},
         true,
         true},
        {{QStringLiteral("/spanish"), QStringLiteral("/debug")}, false, false},
        {{QStringLiteral("/Debugging")}, false, true},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{program} + c.words;
        fuvModVersion::readSpanishSwitch(arguments);
        EXPECT_EQ(fuvModVersion::isSpanish(), c.spanish) << c.words.join(u' ').toStdString();
        EXPECT_EQ(fuvModDebug::isDebug(arguments), c.debug) << c.words.join(u' ').toStdString();
    }
}

TEST(SingleInstance, ASecondCopyOnTheSameDataFolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir folders;
    const QString lot = folders.filePath(QStringLiteral("lot"));
    EXPECT_EQ(SingleInstance::message(),
              QStringLiteral("There is already an instance of TrevalinDXM running."));
    {
        SingleInstance first(lot);
        ASSERT_TRUE(first.claim());
        EXPECT_TRUE(first.claim()); // asking again keeps the claim
        SingleInstance second(lot + QStringLiteral("/"));
        EXPECT_FALSE(second.claim());
        SingleInstance otherFolder(folders.filePath(QStringLiteral("other")));
        EXPECT_TRUE(otherFolder.claim());
    }
    SingleInstance afterwards(lot);
    EXPECT_TRUE(afterwards.claim());
}

TEST(ContractBackPrompt, AnswersAndTexts)
{
    KeepLanguage keep;
    const struct {
        const char* answer;
        std::optional<int> copies;
        bool valid;
    } cases[] = {
        {"5", 5, true},
        {"1", 1, true},
        {"20", 20, true},
        {"21", 21, false},
        {"0", 0, false},
        {"-3", -3, false},
        {"2.9", 2, true},
        {" 3 ", 3, true},
        {"-0.5", -1, false},
        {"", std::nullopt, false},
        {"five", std::nullopt, false},
        {"40000", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto copies = ContractBackPrompt::copiesFromAnswer(QString::fromUtf8(c.answer));
        EXPECT_EQ(copies, c.copies) << c.answer;
        if (copies) {
            EXPECT_EQ(ContractBackPrompt::isValidCopies(*copies), c.valid) << c.answer;
        }
    }

    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(ContractBackPrompt::question(),
              QStringLiteral("How many copies would you like to print?   \r\nPlease enter a "
                             "number from 1 to 20."));
    EXPECT_EQ(ContractBackPrompt::insertPaper(3),
              QStringLiteral("Insert 3 sheets of blank contract paper   \r\nand click OK to "
                             "begin printing contract backs.   "));
    EXPECT_TRUE(ContractBackPrompt::insertPaper(1).startsWith(QStringLiteral("Insert 1 sheet of")));
    LanguageSwitch::setSpanish(true);
    EXPECT_EQ(ContractBackPrompt::questionTitle(),
              QStringLiteral("Preimpresion del Reverso del Contrato"));
    EXPECT_TRUE(ContractBackPrompt::insertPaper(1).startsWith(QStringLiteral("Inserte 1 hoja de")));
    EXPECT_EQ(ContractBackPrompt::invalidCopiesTitle(), QStringLiteral("Invalid Number Of Copies"));
}

TEST(CountyImageSwap, TheLanguageImageMovesUnderThePlainNameAndBack)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    writeCountyImage(folder, CountyImageSwap::plainName(), "english");
    writeCountyImage(folder, CountyImageSwap::spanishName(), "spanish");

    CountyImageSwap::toSpanish(folder);
    EXPECT_EQ(countyImage(folder, CountyImageSwap::plainName()), "spanish");
    EXPECT_EQ(countyImage(folder, CountyImageSwap::englishName()), "english");
    EXPECT_FALSE(QFile::exists(folder + CountyImageSwap::spanishName()));
    CountyImageSwap::toSpanish(folder); // already Spanish: nothing moves
    EXPECT_EQ(countyImage(folder, CountyImageSwap::plainName()), "spanish");

    CountyImageSwap::toEnglish(folder);
    EXPECT_EQ(countyImage(folder, CountyImageSwap::plainName()), "english");
    EXPECT_EQ(countyImage(folder, CountyImageSwap::spanishName()), "spanish");

    // With both language files present neither routine renames anything.
    writeCountyImage(folder, CountyImageSwap::englishName(), "english too");
    CountyImageSwap::toSpanish(folder);
    CountyImageSwap::toEnglish(folder);
    EXPECT_EQ(countyImage(folder, CountyImageSwap::plainName()), "english");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST(QXVfrmSplash, DiceRunFromOneToSixWithHalvesToEven)
{
    const struct {
        double random;
        int die;
    } cases[] = {{0.0, 1}, {0.09, 1}, {0.1, 2},  {0.3, 2},
                 {0.5, 4}, {0.7, 4},  {0.95, 6}, {0.9999, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(QXVfrmSplash::dieFrom(c.random), c.die) << c.random;
}
