// The screens in one process, on Qt's offscreen platform, with every picture already in the
// cache: opening a family screen from the start screen, reopening it through Command2, and
// single clicks of a pupil, from the click to the changed controls painted. With --zoom, on a
// 1920 x 1080 screen instead, only the zoom changes.
//   bench_screens [--zoom] [--samples FILE] [Google Benchmark options]
// Every sample is one opening or one click, timed by hand (setup in between is not timed).
// FILE receives every sample, one line "name<TAB>sample<TAB>key<TAB>value" (milliseconds).
#include "application.h"
#include "driver.h"
#include "zoom.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace brassolie;
using bench::Session;
using bench::qs;

namespace {

Session* session = nullptr;

struct ClickTimes {
    double handled; // the click delivered and its handler returned: the controls are changed
    double painted; // and the changed controls painted
};

ClickTimes timedClick(QWidget* window, std::string_view name) {
    const QPoint at = bench::centreOf(window, qs(name));
    const std::int64_t t0 = bench::nowNs();
    bench::click(window, at);
    const double handled = bench::msSince(t0);
    if (!bench::waitRepainted())
        std::abort();
    const double painted = bench::msSince(t0);
    bench::settle();
    return {handled, painted};
}

void report(benchmark::State& state, double ms) { state.SetIterationTime(ms / 1e3); }
void report(benchmark::State& state, ClickTimes t) {
    state.SetIterationTime(t.painted / 1e3);
    state.counters["handled_ms"] = t.handled;
}

void OpenFamily(benchmark::State& state) {
    const int famille = int(state.range(0));
    for (auto _ : state)
        report(state, session->open(famille));
}

void ReopenCommand2(benchmark::State& state) {
    const int famille = int(state.range(0));
    if (!session->family(famille))
        session->fresh(famille);
    for (auto _ : state)
        report(state, session->reopen(famille));
}

// The way to the mother's hair pair, then the father's, in turn: each click shows one pair and
// takes the other away.
void ClickWayToPair(benchmark::State& state) {
    const int famille = int(state.range(0));
    const Famille& fam = brassolie::familleNumero(famille);
    session->fresh(famille);
    session->decideSex(famille);
    QWidget* w = session->family(famille);
    bool father = false;
    for (auto _ : state) {
        report(state, timedClick(w, fam.genotype(father ? Parent::Pere : Parent::Mere, Caractere::Cheveux).acces));
        father = !father;
    }
}

// The father's sex chromosome once the mother's is given: the child's face appears and the
// ways to every other character open.
void ClickSexChromosome(benchmark::State& state) {
    const int famille = int(state.range(0));
    const Famille& fam = brassolie::familleNumero(famille);
    for (auto _ : state) {
        QWidget* w = session->fresh(famille);
        session->tap(w, fam.genotype(Parent::Mere, Caractere::Sexe).acces);
        session->tap(w, fam.genotype(Parent::Mere, Caractere::Sexe).gauche.etiquette);
        session->tap(w, fam.genotype(Parent::Pere, Caractere::Sexe).acces);
        report(state, timedClick(w, fam.genotype(Parent::Pere, Caractere::Sexe).droite.etiquette));
    }
}

// The father's hair allele once the mother's is given: the child's hair is decided and the face
// changes picture.
void ClickAllele(benchmark::State& state) {
    const int famille = int(state.range(0));
    const Famille& fam = brassolie::familleNumero(famille);
    for (auto _ : state) {
        QWidget* w = session->fresh(famille);
        session->decideSex(famille);
        session->tap(w, fam.genotype(Parent::Mere, Caractere::Cheveux).acces);
        session->tap(w, fam.genotype(Parent::Mere, Caractere::Cheveux).gauche.etiquette);
        session->tap(w, fam.genotype(Parent::Pere, Caractere::Cheveux).acces);
        report(state, timedClick(w, fam.genotype(Parent::Pere, Caractere::Cheveux).gauche.etiquette));
    }
}

// Processor time of every thread of this process so far, in milliseconds.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Ctrl+- and Ctrl++ in turn on a family screen at the whiteboard's 175 %, with a child half
// built (the sex and three characters decided, a pair open): from the key to the screen
// repainted at 150 % or 175 %, every picture rendered again from its SVG at the new size.
void ZoomChange(benchmark::State& state) {
    const int famille = int(state.range(0));
    const Famille& fam = brassolie::familleNumero(famille);
    Zoom::program().setPercent(175);
    QWidget* w = session->fresh(famille);
    session->decideSex(famille);
    for (Caractere c : {Caractere::Cheveux, Caractere::Yeux, Caractere::Nez}) {
        for (Parent p : kParents) {
            session->tap(w, fam.genotype(p, c).acces);
            session->tap(w, fam.genotype(p, c).gauche.etiquette);
        }
    }
    session->tap(w, fam.genotype(Parent::Mere, Caractere::Levres).acces);
    bench::require(Zoom::program().percent() == 175, "the screen holds 175 %");
    bool out = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, out ? Qt::Key_Minus : Qt::Key_Plus, Qt::ControlModifier);
        const double cpu0 = processCpuMs();
        const std::int64_t t0 = bench::nowNs();
        QApplication::sendEvent(w->windowHandle(), &key);
        const double handled = bench::msSince(t0);
        bench::require(bench::waitRepainted(), "the zoom repainted the screen");
        report(state, ClickTimes{handled, bench::msSince(t0)});
        // On a busy machine the wall time waits for the processor; this is the work itself.
        state.counters["cpu_ms"] = processCpuMs() - cpu0;
        out = !out;
    }
    Zoom::program().reset();
    bench::waitIdle();
}

// The same on a bare window, for the floor: a maximized label window opened and painted, and a
// push button that swaps a label's text.
void FloorOpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        const std::int64_t t0 = bench::nowNs();
        auto* window = new QLabel(QStringLiteral("La brassolie de l'hérédité"));
        window->showMaximized();
        bench::require(bench::waitFirstPaint(window), "floor window painted");
        report(state, bench::msSince(t0));
        delete window;
        bench::waitIdle();
    }
}

void FloorClick(benchmark::State& state) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Famille 1"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(136, 280, 153, 25);
    auto* label = new QLabel(QStringLiteral("Cliquez."), &window);
    label->setGeometry(8, 8, 300, 40);
    QObject::connect(button, &QPushButton::clicked, label, [label] {
        label->setText(label->text() == QStringLiteral("Cliquez.") ? QStringLiteral("Bien.") : QStringLiteral("Cliquez."));
    });
    window.showMaximized();
    bench::require(bench::waitFirstPaint(&window), "floor window painted");
    bench::waitIdle();
    for (auto _ : state)
        report(state, timedClick(&window, "button"));
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const auto lo = std::size_t(std::floor(pos));
    const auto hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}
double statMin(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double statMax(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
double statP90(const std::vector<double>& v) { return quantile(v, 0.9); }

// Shows the summaries on the console and keeps every single sample for the table.
class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(std::ostream* samples) : samples_(samples) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> aggregates;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                aggregates.push_back(run);
                continue;
            }
            if (!samples_)
                continue;
            const std::string name = run.run_name.str();
            *samples_ << name << '\t' << run.repetition_index << "\tms\t" << run.GetAdjustedRealTime() << '\n';
            for (const auto& [key, counter] : run.counters)
                *samples_ << name << '\t' << run.repetition_index << '\t' << key << '\t' << counter.value << '\n';
        }
        if (!aggregates.empty())
            ConsoleReporter::ReportRuns(aggregates);
    }

private:
    std::ostream* samples_;
};

benchmark::internal::Benchmark* timedByHand(benchmark::internal::Benchmark* b) {
    return b->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", statMin)
        ->ComputeStatistics("p90", statP90)
        ->ComputeStatistics("max", statMax);
}

void registerAll(bool zoomOnly) {
    if (zoomOnly) {
        timedByHand(benchmark::RegisterBenchmark("ZoomChange", ZoomChange)->ArgName("famille")->DenseRange(1, 2));
        return;
    }
    timedByHand(benchmark::RegisterBenchmark("FloorOpenWindow", FloorOpenWindow));
    timedByHand(benchmark::RegisterBenchmark("FloorClick", FloorClick));
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> benchmarks[] = {
        {"OpenFamily", OpenFamily},
        {"ReopenCommand2", ReopenCommand2},
        {"ClickWayToPair", ClickWayToPair},
        {"ClickSexChromosome", ClickSexChromosome},
        {"ClickAllele", ClickAllele},
    };
    for (const auto& [name, fn] : benchmarks)
        timedByHand(benchmark::RegisterBenchmark(name, fn)->ArgName("famille")->DenseRange(1, 2));
}

} // namespace

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    // Qt keeps argc and argv: Google Benchmark gets its own copy of the options.
    std::vector<char*> args{argv[0]};
    std::unique_ptr<std::ofstream> samples;
    bool repetitionsGiven = false;
    bool zoomOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--zoom") {
            zoomOnly = true;
            continue;
        }
        if (std::string(argv[i]) == "--samples" && i + 1 < argc) {
            samples = std::make_unique<std::ofstream>(argv[++i]);
            continue;
        }
        repetitionsGiven |= std::string(argv[i]).starts_with("--benchmark_repetitions");
        args.push_back(argv[i]);
    }
    std::string defaultRepetitions = "--benchmark_repetitions=100";
    if (!repetitionsGiven)
        args.push_back(defaultRepetitions.data());
    int benchArgc = int(args.size());

    // The zoom needs a screen that holds 175 %: the whiteboard's.
    QTemporaryDir screenDir;
    if (zoomOnly) {
        const QString path = screenDir.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        bench::require(file.open(QIODevice::WriteOnly), "screen configuration written");
        file.write(R"({"screens": [{"name": "whiteboard", "x": 0, "y": 0, "width": 1920, "height": 1080,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setUpApplication(app);
    Session s;
    session = &s;
    // Every picture the benchmarks show is rendered once before: these are the warm figures.
    for (int famille : kFamilles) {
        s.open(famille);
        if (zoomOnly)
            continue;
        s.playChild(famille, false);
        s.playChild(famille, true);
    }

    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 2;
    registerAll(zoomOnly);
    Reporter reporter(samples.get());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    s.screens.endProgram();
    bench::settle();
    session = nullptr;
    return 0;
}
