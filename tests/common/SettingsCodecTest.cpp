#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "common/fuvModFile.h"
#include "common/fuvModHuffman.h"
#include "common/fuvModRegistry.h"
#include "platform/RegistryStore.h"
#include "support/TemporaryRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& text)
{
    return Windows1252::fromUnicode(text);
}

qint32 errorNumberOfDecode(const QString& packed)
{
    try {
        fuvModHuffman::decode(packed);
    } catch (const RaisedError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(fuvModHuffman, EmptyAndStoredForms)
{
    EXPECT_EQ(fuvModHuffman::encode(QString()), QStringLiteral("HE0\r"));
    EXPECT_EQ(fuvModHuffman::decode(QStringLiteral("HE0\r")), QString());
    EXPECT_EQ(fuvModHuffman::decode(QString()), QString());
    EXPECT_EQ(fuvModHuffman::encode(QStringLiteral("aaaa")), QStringLiteral("FU0\raaaa"));
    EXPECT_EQ(fuvModHuffman::decode(QStringLiteral("FU0\raaaa")), QStringLiteral("aaaa"));
    EXPECT_EQ(fuvModHuffman::decode(QStringLiteral("HE0\rxyz")), QStringLiteral("xyz"));
}

TEST(fuvModHuffman, CompressedBytesOfTwoCharacters)
{
    // "abbb": a occurs once, b three times; a is the first pick, so code 0.
    const QByteArray packed = bytesOf(fuvModHuffman::encode(QStringLiteral("abbb")));
    const QByteArray expected = QByteArray("FUV\r", 4) + char('a' ^ 'b' ^ 'b' ^ 'b') +
                                QByteArray("\x04\x00\x00\x00", 4) + QByteArray("\x02\x00", 2) +
                                QByteArray("a\x01"
                                           "b\x01",
                                           4) +
                                char(0x02) + char(0x0E);
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(packed.size(), 17);
    EXPECT_EQ(fuvModHuffman::decode(Windows1252::toUnicode(packed)), QStringLiteral("abbb"));
}

TEST(fuvModHuffman, RoundTripsEveryAnsiCharacter)
{
    QString all;
    for (int code = 0; code < 256; ++code)
        all += QString(Windows1252::toChar(quint8(code))).repeated(code % 7 + 1);
    const QString texts[] = {
        all,
        QStringLiteral("Program Preferences File v.1"),
        QStringLiteral("Manual Contract Settings File v.1\r\nPrinter=HP LaserJet \u20ac\u00fe"),
        QStringLiteral("ab"),
    };
    for (const QString& text : texts)
        EXPECT_EQ(fuvModHuffman::decode(fuvModHuffman::encode(text)), text);
}

TEST(fuvModHuffman, DamagedDataFails)
{
    const QString packed = fuvModHuffman::encode(QStringLiteral("Program Preferences File v.1"));
    QString badChecksum = packed;
    badChecksum[4] = QChar(badChecksum.at(4).unicode() ^ 0x01);
    EXPECT_EQ(errorNumberOfDecode(badChecksum), fuvModHuffman::kCorruptError);
    try {
        fuvModHuffman::decode(badChecksum);
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("The data might be corrupted (checksum did not "
                                                  "match expected value)"));
        EXPECT_EQ(e.source(), QStringLiteral("clsHuffman.Decode()"));
    }
    QString badMagic = packed;
    badMagic[0] = QLatin1Char('G');
    try {
        fuvModHuffman::decode(badMagic);
        ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), fuvModHuffman::kCorruptError);
        EXPECT_EQ(e.description(), QStringLiteral("The data is corrupt"));
        EXPECT_EQ(e.source(), QStringLiteral("Decode()"));
    }
    EXPECT_NE(errorNumberOfDecode(packed.left(8)), 0);
    EXPECT_NE(errorNumberOfDecode(packed.left(packed.size() - 3)), 0);
    EXPECT_NE(errorNumberOfDecode(QStringLiteral("abc")), 0);
}

TEST(fuvModHuffman, ShortTextNameEndsAtItsLengthField)
{
    const QString name = fuvModHuffman::encode(QStringLiteral("Program Preferences File v.1"));
    EXPECT_EQ(name.at(6), QChar(u'\0'));
    TemporaryRegistry registry;
    fuvModRegistry::writeValue(fuvModRegistry::RootKey::ClassesRoot,
                               fuvModRegistry::programPreferencesKey(), name,
                               fuvModHuffman::encode(QStringLiteral("settings")));
    // Only the part before the first NUL names the value, when reading too.
    EXPECT_EQ(fuvModHuffman::decode(fuvModRegistry::readValue(
                  fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::programPreferencesKey(),
                  name.left(7) + QStringLiteral("different tail"))),
              QStringLiteral("settings"));
}

TEST(fuvModRegistry, MissingKeysAndEntries)
{
    TemporaryRegistry registry;
    const auto errorOf = [](const QString& key, const QString& name) {
        try {
            fuvModRegistry::readValue(fuvModRegistry::RootKey::ClassesRoot, key, name);
        } catch (const RaisedError& e) {
            return std::make_pair(e.number(), e.description());
        }
        return std::make_pair(0, QString());
    };
    EXPECT_EQ(errorOf(QStringLiteral(".esf"), QStringLiteral("x")),
              std::make_pair(1001, QStringLiteral("Registry Key not found.")));
    fuvModRegistry::writeValue(fuvModRegistry::RootKey::ClassesRoot, QStringLiteral(".esf"),
                               QStringLiteral("empty"), QString());
    EXPECT_EQ(errorOf(QStringLiteral(".esf"), QStringLiteral("empty")),
              std::make_pair(1002, QStringLiteral("Registry entry not found.")));
    EXPECT_EQ(errorOf(QStringLiteral(".esf"), QStringLiteral("other")),
              std::make_pair(1002, QStringLiteral("Registry entry not found.")));
    QString binary;
    for (int code = 1; code < 256; ++code)
        binary += Windows1252::toChar(quint8(code));
    fuvModRegistry::writeValue(fuvModRegistry::RootKey::ClassesRoot, QStringLiteral("a\\b/../c"),
                               binary, binary + QChar(u'\0'));
    EXPECT_EQ(fuvModRegistry::readValue(fuvModRegistry::RootKey::ClassesRoot,
                                        QStringLiteral("a\\b/../c"), binary),
              binary + QChar(u'\0'));
}

TEST(fuvModFile, WriteAppendReadAndFind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Errors.log"));
    fuvModFile::writeTextFile(path, QStringLiteral("first \u20ac"));
    fuvModFile::writeTextFile(path, QStringLiteral("second"));
    EXPECT_EQ(fuvModFile::readTextFile(path), QStringLiteral("second"));
    fuvModFile::appendTextFile(path, QStringLiteral("A"));
    fuvModFile::appendTextFile(path, QStringLiteral("B\u20ac"));
    EXPECT_EQ(fuvModFile::readTextFile(path), QStringLiteral("secondAB\u20ac"));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("secondAB\x80"));

    const QString missing = dir.filePath(QStringLiteral("testxml"));
    try {
        fuvModFile::readTextFile(missing);
        ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::InputPastEndOfFile);
    }
    EXPECT_TRUE(QFile::exists(missing));
    EXPECT_THROW(fuvModFile::writeTextFile(dir.filePath(QStringLiteral("no/such/x")), {}),
                 RaisedError);
    // A device that takes the file but has no room for its bytes (a full disk).
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        EXPECT_THROW(fuvModFile::appendTextFile(QStringLiteral("/dev/full"), QStringLiteral("x")),
                     RaisedError);
    }

    EXPECT_EQ(fuvModFile::findFile(dir.filePath(QStringLiteral("*.log"))),
              QStringLiteral("Errors.log"));
    EXPECT_EQ(fuvModFile::findFile(dir.filePath(QStringLiteral("*.ltr"))), QString());
    EXPECT_EQ(fuvModFile::findFile(dir.filePath(QStringLiteral("Errors.log"))),
              QStringLiteral("Errors.log"));
    // Only ordinary files match: a hidden file or a folder is passed over.
    fuvModFile::writeTextFile(dir.filePath(QStringLiteral(".Late.ltr")), QStringLiteral("x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Old.ltr")));
    EXPECT_EQ(fuvModFile::findFile(dir.filePath(QStringLiteral("*.ltr"))), QString());
    EXPECT_EQ(fuvModFile::findFile(dir.filePath(QStringLiteral(".Late.ltr"))), QString());
}
