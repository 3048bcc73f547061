#include "app/qevClsPreferences.h"

#include "common/Windows1252.h"
#include "common/fuvModHuffman.h"
#include "support/TemporaryRegistry.h"

#include <gtest/gtest.h>

namespace {

qevClsPreferences preferencesWith(qint32 check, qint32 credit, qint32 deposit, qint32 cash,
                                  qint32 creditSurplus)
{
    qevClsPreferences prefs;
    prefs.setLastCheckAccount(check);
    prefs.setLastCreditAccount(credit);
    prefs.setLastDepositAccount(deposit);
    prefs.setLastCashSurplusAccount(cash);
    prefs.setLastCreditSurplusAccount(creditSurplus);
    return prefs;
}

QList<qint32> idsOf(const qevClsPreferences& prefs)
{
    return {prefs.lastCheckAccount(), prefs.lastCreditAccount(), prefs.lastDepositAccount(),
            prefs.lastCashSurplusAccount(), prefs.lastCreditSurplusAccount()};
}

const fuvModRegistry::RootKey preferencesRoot = fuvModRegistry::RootKey::ClassesRoot;

} // namespace

TEST(qevClsPreferences, TextHasAHeaderAndOneLinePerAccount)
{
    EXPECT_EQ(idsOf(qevClsPreferences()), (QList<qint32>{0, 0, 0, 0, 0}));
    EXPECT_EQ(preferencesWith(12, 0, 7, -3, 2147483647).toText(),
              QStringLiteral("Program Preferences File v.1\r\nLastCheckAccount=12\r\n"
                             "LastCreditAccount=0\r\nLastDepositAccount=7\r\n"
                             "LastCashSurplus=-3\r\nLastCreditSurplus=2147483647\r\n"));
}

TEST(qevClsPreferences, ReadingTakesLinesByPositionAndStopsAtTheFirstBadOne)
{
    const QString header = QStringLiteral("Program Preferences File v.1\r\n");
    const struct {
        QString text;
        bool reads;
        QList<qint32> ids; // starting from 1, 2, 3, 4, 5
    } cases[] = {
        // Only the position counts, not the name before "=".
        {header + QStringLiteral("LastDepositAccount=40\r\nx=41\r\n=42\r\nA=-43\r\nB=44\r\n"),
         true,
         {40, 41, 42, -43, 44}},
        // A wrong header changes nothing.
        {QStringLiteral("Program Preferences File v.2\r\nA=9\r\nA=9\r\nA=9\r\nA=9\r\nA=9\r\n"),
         false,
         {1, 2, 3, 4, 5}},
        // An empty value fails at once.
        {header + QStringLiteral("LastCheckAccount=\r\nA=9\r\nA=9\r\nA=9\r\nA=9\r\n"),
         false,
         {1, 2, 3, 4, 5}},
        // The ids before a bad line keep their new values.
        {header + QStringLiteral("A=10\r\nA=11\r\nno equals sign\r\nA=13\r\nA=14\r\n"),
         false,
         {10, 11, 3, 4, 5}},
        {header + QStringLiteral("A=10\r\nA=11\r\nA=12\r\nA=1.5\r\nA=14\r\n"),
         false,
         {10, 11, 12, 4, 5}},
        // A last line without its CR LF is missing.
        {header + QStringLiteral("A=10\r\nA=11\r\nA=12\r\nA=13\r\nA=14"),
         false,
         {10, 11, 12, 13, 5}},
        {QString(), false, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        qevClsPreferences prefs = preferencesWith(1, 2, 3, 4, 5);
        EXPECT_EQ(prefs.fromText(c.text), c.reads) << c.text.toStdString();
        EXPECT_EQ(idsOf(prefs), c.ids) << c.text.toStdString();
    }
}

TEST(qevClsPreferences, SavedPackedAndLoadedBackUnderThePackedName)
{
    TemporaryRegistry registry;
    const QString key = fuvModRegistry::programPreferencesKey();
    qevClsPreferences fresh;
    EXPECT_FALSE(fresh.LoadReg(preferencesRoot, key, qevClsPreferences::valueName(), true));
    EXPECT_EQ(idsOf(fresh), (QList<qint32>{0, 0, 0, 0, 0}));

    const qevClsPreferences saved = preferencesWith(101, -7, 0, 33, 2);
    saved.SaveReg(preferencesRoot, key, qevClsPreferences::valueName(), true);
    qevClsPreferences loaded;
    ASSERT_TRUE(loaded.LoadReg(preferencesRoot, key, qevClsPreferences::valueName(), true));
    EXPECT_EQ(idsOf(loaded), idsOf(saved));

    // The stored bytes are the packed text under the packed name.
    const QString packedName = fuvModHuffman::encode(qevClsPreferences::valueName());
    const auto stored = registry.store().readBinary(
        QStringLiteral("HKEY_CLASSES_ROOT"), key,
        Windows1252::fromUnicode(packedName.left(packedName.indexOf(QChar(u'\0')))));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(fuvModHuffman::decode(Windows1252::toUnicode(*stored)), saved.toText());

    // Unpacked, the name and the text are stored as they are.
    saved.SaveReg(preferencesRoot, QStringLiteral(".plain"), QStringLiteral("Prefs"), false);
    qevClsPreferences plain;
    ASSERT_TRUE(
        plain.LoadReg(preferencesRoot, QStringLiteral(".plain"), QStringLiteral("Prefs"), false));
    EXPECT_EQ(idsOf(plain), idsOf(saved));
}

TEST(qevClsPreferences, AValueThatDoesNotUnpackLeavesTheIdsWithoutAMessage)
{
    TemporaryRegistry registry;
    const QString key = fuvModRegistry::programPreferencesKey();
    const QString name = fuvModHuffman::encode(qevClsPreferences::valueName());
    QString damaged = fuvModHuffman::encode(preferencesWith(5, 5, 5, 5, 5).toText());
    damaged[4] = QChar(damaged.at(4).unicode() ^ 0x01); // the checksum no longer fits
    fuvModRegistry::writeValue(preferencesRoot, key, name, damaged);
    qevClsPreferences prefs = preferencesWith(1, 2, 3, 4, 5);
    EXPECT_FALSE(prefs.LoadReg(preferencesRoot, key, qevClsPreferences::valueName(), true));
    EXPECT_EQ(idsOf(prefs), (QList<qint32>{1, 2, 3, 4, 5}));

    fuvModRegistry::writeValue(preferencesRoot, key, name,
                               fuvModHuffman::encode(QStringLiteral("not preferences\r\n")));
    EXPECT_FALSE(prefs.LoadReg(preferencesRoot, key, qevClsPreferences::valueName(), true));
    EXPECT_EQ(idsOf(prefs), (QList<qint32>{1, 2, 3, 4, 5}));
}
