// Every reader of outside data meets malformed, truncated, oversized and
// random input with its error (a RaisedError) or a defined empty result,
// never a crash, a hang or unbounded memory. Seeded, bounded in time.
#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvModFile.h"
#include "common/fuvModHuffman.h"
#include "common/fuvModRegistry.h"
#include "common/fuvModXml.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsLongList.h"
#include "common/qevClsStringList.h"
#include "platform/RegistryStore.h"
#include "support/ByteMutator.h"

#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kRounds = 3000;

// Runs the reader over kRounds inputs made by the generator; only RaisedError
// may come out of it.
void feed(const std::function<QByteArray(ByteMutator&, int)>& make,
          const std::function<void(const QByteArray&)>& read, quint32 seed)
{
    ByteMutator mutator(seed);
    // Every round runs on every machine: a slow machine takes longer, it
    // does not test less.
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray input = make(mutator, round);
        try {
            read(input);
        } catch (const RaisedError&) {
            // the reader's own failure: expected for bad input
        }
    }
}

QList<QByteArray> xmlSamples()
{
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("Customer Last Name is missing."));
    errors.Add(QStringLiteral("a < b & c"));
    qevClsLongList numbers;
    numbers.Add(5);
    numbers.Add(-7);
    qevClsStringList texts;
    texts.Add(QStringLiteral("Oil change"), 1);
    fuvClsDataPairList pairs;
    pairs.Add(QStringLiteral("Red"), 3);
    const QString pretty = fuvModXml::nodeToXml(fuvModXml::prettyCopy(
        errors.ExportElements(QStringLiteral("errors"), QStringLiteral("qevClsErrorMsg"))));
    return {
        errors.ToString().toUtf8(),
        numbers.ToString().toUtf8(),
        texts.ToString().toUtf8(),
        pairs.ToString().toUtf8(),
        (QStringLiteral("<?xml version=\"1.0\"?>\r\n") + pretty).toUtf8(),
        QByteArray("<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;\">]>"
                   "<a>&y;</a>"),
        QByteArray("<a><![CDATA[x]]><!-- c --><?pi data?></a>"),
    };
}

void readAllXmlForms(const QString& text)
{
    const QDomElement element = fuvModXml::elementFromString(text);
    if (!element.isNull()) {
        fuvModXml::nodeToXml(fuvModXml::prettyCopy(element));
        fuvModXml::nodeText(element, QStringLiteral("error"));
    }
    const std::function<void()> readers[] = {
        [&] { qevClsErrorMsgs().FromString(text); },
        [&] { qevClsLongList().FromString(text); },
        [&] { qevClsStringList().FromString(text); },
        [&] { fuvClsDataPairList().FromString(text); },
        [&] { qevClsErrorMsg().FromString(text); },
    };
    for (const auto& reader : readers) {
        try {
            reader();
        } catch (const RaisedError&) {
        }
    }
}

} // namespace

TEST(HostileInput, XmlTextReaders)
{
    const QList<QByteArray> samples = xmlSamples();
    feed(
        [&](ByteMutator& m, int round) {
            return round % 5 == 0 ? m.randomBytes(200)
                                  : m.mutate(samples.at(round % samples.size()));
        },
        [](const QByteArray& input) { readAllXmlForms(QString::fromUtf8(input)); }, 101);
    // Deep nesting and a large flat list stay within bounds.
    readAllXmlForms(QStringLiteral("<a>").repeated(100000));
    EXPECT_TRUE(fuvModXml::elementFromString(QStringLiteral("<a>").repeated(5000) +
                                             QStringLiteral("</a>").repeated(5000))
                    .isNull());
}

TEST(HostileInput, XmlFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savedREC1"));
    const QList<QByteArray> samples = xmlSamples();
    feed(
        [&](ByteMutator& m, int round) {
            return round % 4 == 0 ? m.randomBytes(300)
                                  : m.mutate(samples.at(round % samples.size()));
        },
        [&](const QByteArray& input) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(input);
            file.close();
            const QDomElement element = fuvModXml::elementFromFile(path);
            if (!element.isNull())
                qevClsErrorMsgs().ImportElements(element);
        },
        202);
}

TEST(HostileInput, SeparatorText)
{
    qevClsArray sample;
    sample.AddItem(QStringLiteral("a b"));
    sample.AddItem(5);
    const QByteArray valid = Windows1252::fromUnicode(sample.ToString());
    feed(
        [&](ByteMutator& m, int round) {
            return round % 2 == 0 ? m.randomBytes(400) : m.mutate(valid.repeated(1 + m.below(20)));
        },
        [](const QByteArray& input) {
            qevClsArray list;
            list.FromString(Windows1252::toUnicode(input));
            list.ToString();
            list.Sort();
            EXPECT_LE(list.getUpper(), qevClsArray::kMaxItems);
        },
        303);
    // More parts than the list may hold are dropped, not stored.
    qevClsArray big;
    big.FromString(QStringLiteral("x\u20ac").repeated(40000));
    EXPECT_EQ(big.getUpper(), qevClsArray::kMaxItems);
}

TEST(HostileInput, PackedSettings)
{
    QList<QByteArray> samples;
    for (const char* text : {"Program Preferences File v.1", "ab", "aaaaaaaa",
                             "Manual Contract Settings File v.1 \x80\xfe\x01\x02"})
        samples.append(fuvModHuffman::encodeBytes(QByteArray(text)));
    QByteArray mixed;
    for (int i = 0; i < 2000; ++i)
        mixed.append(char((i * 7919) % 251));
    samples.append(fuvModHuffman::encodeBytes(mixed));
    feed(
        [&](ByteMutator& m, int round) -> QByteArray {
            if (round % 6 == 0)
                return QByteArray("FUV\r") + m.randomBytes(64);
            if (round % 6 == 1)
                return m.randomBytes(64);
            return m.mutate(samples.at(round % samples.size()));
        },
        [](const QByteArray& input) {
            const QByteArray output = fuvModHuffman::decodeBytes(input);
            EXPECT_LE(output.size(), 8 * input.size());
        },
        404);
    // A header that claims 2 GB of output is refused without allocating it.
    QByteArray huge = samples.first();
    huge[5] = char(0xFF);
    huge[6] = char(0xFF);
    huge[7] = char(0xFF);
    huge[8] = char(0x7F);
    EXPECT_THROW(fuvModHuffman::decodeBytes(huge), RaisedError);
}

TEST(HostileInput, RegistryValuesAndSettingsFile)
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("registry.ini"));
    {
        RegistryStore store(iniPath);
        RegistryStore::setCurrent(&store);
        ByteMutator m(505);
        for (int round = 0; round < 60; ++round) {
            const QString name = Windows1252::toUnicode(m.randomBytes(40));
            const QString data = Windows1252::toUnicode(m.randomBytes(200));
            fuvModRegistry::writeValue(fuvModRegistry::RootKey::ClassesRoot,
                                       Windows1252::toUnicode(m.randomBytes(12)), name, data);
            fuvModRegistry::writeValue(fuvModRegistry::RootKey::CurrentUser,
                                       QStringLiteral(".prfs"), name, data);
            const qsizetype nul = name.indexOf(QChar(u'\0'));
            try {
                const QString back = fuvModRegistry::readValue(fuvModRegistry::RootKey::CurrentUser,
                                                               QStringLiteral(".prfs"), name);
                if (nul < 0) {
                    EXPECT_EQ(back, data);
                }
            } catch (const RaisedError& e) {
                EXPECT_EQ(e.number(), fuvModRegistry::kEntryNotFound);
                EXPECT_TRUE(data.isEmpty());
            }
        }
        RegistryStore::setCurrent(nullptr);
    }
    QFile original(iniPath);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray valid = original.readAll();
    original.close();
    feed([&](ByteMutator& m,
             int round) { return round % 3 == 0 ? m.randomBytes(500) : m.mutate(valid); },
         [&](const QByteArray& input) {
             {
                 QFile file(iniPath);
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                 file.write(input);
             }
             RegistryStore store(iniPath);
             RegistryStore::setCurrent(&store);
             try {
                 fuvModRegistry::readValue(fuvModRegistry::RootKey::CurrentUser,
                                           QStringLiteral(".prfs"), QStringLiteral("x"));
             } catch (const RaisedError& e) {
                 RegistryStore::setCurrent(nullptr);
                 EXPECT_TRUE(e.number() == fuvModRegistry::kKeyNotFound ||
                             e.number() == fuvModRegistry::kEntryNotFound);
                 return;
             }
             RegistryStore::setCurrent(nullptr);
         },
         606);
}

TEST(HostileInput, TextFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lot.txt"));
    feed([](ByteMutator& m, int) { return m.randomBytes(1000); },
         [&](const QByteArray& input) {
             {
                 QFile file(path);
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                 file.write(input);
             }
             const QString text = fuvModFile::readTextFile(path);
             EXPECT_EQ(Windows1252::fromUnicode(text), input);
         },
         707);
}
