// The story browser on the real King James Version: "The sermon on the
// mount" (Matthew 5-7, Luke 6:17-49) from the click on its node to the page
// shown in the browser, and the same with the page laid out.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench/bench_stories
#include "platform/controls/TreeView.h"
#include "platform/services/AppPaths.h"
#include "platform/services/SettingsStore.h"
#include "stories/LocalAddress.h"
#include "stories/StoryBrowser.h"
#include "stories/frmStories.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// An empty XDG_DATA_HOME counts as unset, so with home /home/u the result is
// /home/u/.local/share/scrivela/bibles.
QString dataFolder()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
    return home + QStringLiteral("/scrivela/bibles");
}

// Takes the vector by value because it sorts it. With 30 steps the median is element 15 counted
// from 0, the upper of the two middle times, not their mean.
void report(benchmark::State& state, std::vector<double> steps)
{
    // Without a step, the median index and back() would read past an empty vector.
    if (steps.empty()) return;
    std::sort(steps.begin(), steps.end());
    state.counters["steps"] = double(steps.size());
    state.counters["median_ms"] = steps[steps.size() / 2];
    state.counters["worst_ms"] = steps.back();
}

// A browser over the real KJV and stories.mdb, with the sermon's node found.
struct Browser {
    // Declared before the window so that it is destroyed after it: members go in reverse order.
    std::unique_ptr<TestEnv> env = std::make_unique<TestEnv>();
    std::unique_ptr<frmStories> window;
    QTreeWidgetItem* sermon = nullptr;
    QTreeWidgetItem* other = nullptr;

    // Links the files and stores the settings before the window is constructed. True only if both
    // nodes turned up and the Bible list has exactly two entries.
    bool open()
    {
        const QString bibles = QDir::cleanPath(AppPaths::map(QStringLiteral("c:\\bibles\\")));
        QDir().mkpath(bibles);
        for (const char* f : {"kjv.mdb", "stories.mdb"})
            if (!QFile::link(dataFolder() + "/" + f, bibles + "/" + f)) return false;
        SaveSetting(QStringLiteral("internet"), QStringLiteral("updatenote"), QStringLiteral("off"));
        LocalAddress::setForTests(QStringLiteral("127.0.0.1"));
        window = std::make_unique<frmStories>();
        window->show();
        QApplication::processEvents();
        // Nodes are numbered from 1, so the last one is count() itself. If a title occurs twice,
        // the later node wins.
        for (int n = 1; n <= window->tree->count(); ++n) {
            QTreeWidgetItem* node = window->tree->nodeAt(n);
            if (node->text(0) == QLatin1String("The sermon on the mount")) sermon = node;
            if (node->text(0) == QLatin1String("Baptism of Jesus Christ")) other = node;
        }
        return sermon && other && window->cboBibles->count() == 2;
    }
    // setCurrentItem() alone doesn't emit itemClicked, so the signal is raised by hand, with no
    // mouse event.
    void click(QTreeWidgetItem* node)
    {
        window->tree->setCurrentItem(node);
        emit window->tree->itemClicked(node, 0);
    }
};

void BM_SermonClickToPage(benchmark::State& state)
{
    Browser b;
    if (!b.open()) {
        state.SkipWithError("kjv.mdb or stories.mdb is not built");
        return;
    }
    const bool layOut = state.range(0) != 0;
    std::vector<double> steps;
    for (auto _ : state) {
        state.PauseTiming();
        // Moves off the sermon, untimed, so that each timed click changes the node; events still
        // pending are handled here and not charged to the step.
        b.click(b.other);
        QApplication::processEvents();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        b.click(b.sermon);
        if (layOut) {
            // Forces the layout of the whole document, which could otherwise be put off beyond the
            // measured time.
            b.window->wb->document()->adjustSize();
            QApplication::processEvents();  // the paint
        }
        // The step ends here; reading the body below counts only in the library's own time.
        steps.push_back(ms(Clock::now() - t0));
        benchmark::DoNotOptimize(b.window->wb->body().size());
    }
    report(state, steps);
    LocalAddress::setForTests(QString());
}
BENCHMARK(BM_SermonClickToPage)->Arg(0)->Arg(1)->ArgName("painted")->Unit(benchmark::kMillisecond)->Iterations(30);
}  // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform when constructed; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
