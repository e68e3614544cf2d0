// Assigning a verse page to the rich-text box: the page a verse move shows
// (101 verses of KJV length, in the verse formatter's form) and ten times
// that, to see the cost grow linearly.
#include "RtfFixtures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Verses of about the length of the KJV's (25 words, 135 characters on
// average), from a fixed seed.
QString versePage(int count)
{
    std::mt19937 random(1611);
    std::uniform_int_distribution<int> words(10, 40);
    std::discrete_distribution<int> wordLength({0, 4, 14, 22, 18, 12, 9, 7, 5, 4, 3, 2});
    std::uniform_int_distribution<int> letter(0, 25);
    std::vector<rtffixture::Verse> verses;
    int chapter = 1, verse = 1;
    for (int i = 0; i < count; ++i) {
        QString text;
        const int n = words(random);
        for (int w = 0; w < n; ++w) {
            if (w) text += u' ';
            const int len = wordLength(random);
            for (int k = 0; k < len; ++k) text += QChar(char16_t((k == 0 && w == 0 ? u'A' : u'a') + letter(random)));
        }
        text += u'.';
        verses.push_back({QStringLiteral("Genesis"), chapter, verse, text, 0, 0, 0, QString()});
        if (++verse > 31) {
            verse = 1;
            ++chapter;
        }
    }
    return rtffixture::versePage(verses);
}

void assignToBox(benchmark::State& state, bool shown)
{
    const QString page = versePage(int(state.range(0)));
    RichTextBox box;
    box.setReadOnly(true);
    box.resize(900, 700);
    if (shown) {
        box.show();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        box.setTextRTF(page);
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    state.SetComplexityN(state.range(0));
    state.counters["chars"] = double(page.size());
}

void BM_AssignVersePage(benchmark::State& state) { assignToBox(state, false); }
void BM_AssignVersePageShown(benchmark::State& state) { assignToBox(state, true); }

// The reader alone, into a document no widget shows.
void BM_ReadVersePage(benchmark::State& state)
{
    const QString page = versePage(int(state.range(0)));
    QTextDocument doc;
    for (auto _ : state) {
        RtfReader::read(page, &doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetComplexityN(state.range(0));
}

// Assignment followed by the plain text, as a look-up or a highlight asks.
void BM_AssignAndText(benchmark::State& state)
{
    const QString page = versePage(int(state.range(0)));
    RichTextBox box;
    for (auto _ : state) {
        box.setTextRTF(page);
        benchmark::DoNotOptimize(box.Text().size());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_AssignVersePage)->Arg(101)->Arg(1010)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_AssignVersePageShown)->Arg(101)->Arg(1010)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadVersePage)->Arg(101)->Arg(1010)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_AssignAndText)->Arg(101)->Arg(1010)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
