#include "common/Windows1252.h"
#include "common/fuvModHuffman.h"
#include "common/fuvModXml.h"
#include "common/qevClsStringList.h"

#include <QDomDocument>
#include <QDomElement>
#include <benchmark/benchmark.h>

namespace {

// A settings text of about 1 MB: key and value lines as the settings files
// hold them, with numbers, names and a few characters above 127.
QByteArray settingsText()
{
    QByteArray text;
    int line = 0;
    while (text.size() < 1024 * 1024) {
        text += "Setting" + QByteArray::number(line % 997) + "=";
        text += line % 3 == 0 ? QByteArray("Printer HP LaserJet \x80 ") : QByteArray("True");
        text += QByteArray::number(line * 37 % 10007) + "\r\n";
        ++line;
    }
    text.truncate(1024 * 1024);
    return text;
}

qevClsStringList listOf(int items)
{
    qevClsStringList list;
    for (int i = 0; i < items; ++i)
        list.Add(QStringLiteral("Service line %1 & parts <%2>").arg(i).arg(i * 7), i % 3 - 1);
    return list;
}

void BM_PackSettings(benchmark::State& state)
{
    const QByteArray text = settingsText();
    for (auto _ : state)
        benchmark::DoNotOptimize(fuvModHuffman::encodeBytes(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_UnpackSettings(benchmark::State& state)
{
    const QByteArray text = settingsText();
    const QByteArray packed = fuvModHuffman::encodeBytes(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(fuvModHuffman::decodeBytes(packed));
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["packed_ratio"] = double(packed.size()) / double(text.size());
}

// The text-level codec as the owners call it (Windows-1252 at both ends).
void BM_PackUnpackSettingsText(benchmark::State& state)
{
    const QString text = Windows1252::toUnicode(settingsText());
    for (auto _ : state)
        benchmark::DoNotOptimize(fuvModHuffman::decode(fuvModHuffman::encode(text)));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_XmlWriteList(benchmark::State& state)
{
    const qevClsStringList list = listOf(10000);
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text = list.ToString();
        size = text.toUtf8().size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_XmlReadList(benchmark::State& state)
{
    const QString text = listOf(10000).ToString();
    for (auto _ : state) {
        qevClsStringList back;
        back.FromString(text);
        benchmark::DoNotOptimize(back.Count());
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

// The yardstick: Qt's own DOM parse of the same text, nothing more.
void BM_PlainQDomParse(benchmark::State& state)
{
    const QString text = listOf(10000).ToString();
    for (auto _ : state) {
        QDomDocument document;
        document.setContent(text);
        benchmark::DoNotOptimize(document.documentElement());
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

} // namespace

BENCHMARK(BM_PackSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackUnpackSettingsText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlWriteList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlReadList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQDomParse)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
