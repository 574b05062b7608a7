// The main window on Qt's offscreen platform: Make Names from the click to the
// list shown, split into our own work and the text box's fill, and opening the window.
#include "bench/prepared.h"
#include "names/draw/make_names.h"
#include "names/tables/display_vocabulary.h"
#include "platform/core/random_source.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void setCounters(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// The whole command, as the user sees it: click, list made, box filled and painted.
void MakeNames(benchmark::State& state)
{
    shell::MainWindow form;
    form.show();
    QApplication::processEvents();
    form.findChild<QLineEdit*>(QStringLiteral("txtNum"))->setText(QString::number(state.range(0)));
    auto* makeNames = form.findChild<QPushButton*>(QStringLiteral("cmdMakeNames"));
    for (auto _ : state) {
        makeNames->click();
        QApplication::processEvents();
    }
    setCounters(state);
}
BENCHMARK(MakeNames)->Arg(20)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Our own part of it: the list in display form, converted to a QString.
void MakeListText(benchmark::State& state)
{
    const names::DisplayVocabulary vocabulary(names::NameKind::Woman);
    const auto request = prepared({names::NameKind::Woman, 3, static_cast<std::uint64_t>(state.range(0))});
    auto rng = platform::RandomSource::fromClock();
    for (auto _ : state) {
        std::string list;
        names::StringSink sink(list);
        names::makeNames(request, names::TextForm{vocabulary.vocabulary(), names::LineEnd::CrLf}, rng, sink);
        const QString text = QString::fromUtf8(list.data(), static_cast<qsizetype>(list.size()));
        benchmark::DoNotOptimize(text.constData());
    }
    setCounters(state);
}
BENCHMARK(MakeListText)->Arg(20)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The text box's part: replacing its text with a ready list and painting it.
void FillTextBox(benchmark::State& state)
{
    const names::DisplayVocabulary vocabulary(names::NameKind::Woman);
    auto rng = platform::RandomSource::fromClock();
    std::string list;
    names::StringSink sink(list);
    names::makeNames(prepared({names::NameKind::Woman, 3, static_cast<std::uint64_t>(state.range(0))}),
                     names::TextForm{vocabulary.vocabulary(), names::LineEnd::CrLf}, rng, sink);
    const QString text = QString::fromUtf8(list.data(), static_cast<qsizetype>(list.size()));
    shell::MainWindow form;
    form.show();
    auto* box = form.findChild<QPlainTextEdit*>(QStringLiteral("txtNameList"));
    for (auto _ : state) {
        box->setPlainText(text);
        QApplication::processEvents();
    }
    setCounters(state);
}
BENCHMARK(FillTextBox)->Arg(20)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Opening the main window: built, shown and painted once.
void OpenMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        shell::MainWindow form;
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(OpenMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Measured without a display, so that runs on any machine compare.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
