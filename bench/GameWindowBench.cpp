// The main window's own costs with the default theme on the offscreen platform: one full
// paint of a busy game into the window's face, one timer tick of a busy game (its frame step
// and the paint it brings), and one timer tick of a game that waits for a move (the last tick
// before the loop sleeps).
#include "BusyGame.h"
#include "Main_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>
#include <vector>

namespace {

using namespace tilvora;

class NoDialogs : public Dialogs {
  public:
    void ShowMessage(QWidget*, const QString&, const QString&) override {}
    bool Confirm(QWidget*, const QString&, const QString&, DefaultAnswer) override { return false; }
    std::optional<QString> AskSaveFile(QWidget*, const file_dialog_t&) override { return {}; }
    std::optional<QString> AskOpenFile(QWidget*, const file_dialog_t&) override { return {}; }
};

struct window_fixture_t {
    QuandelLogic logic = BusyGame();
    app_state_t app;
    NoDialogs dialogs;
    Tf_main window{logic, app, dialogs};

    window_fixture_t() {
        window.LoadTheme(TILVORA_DEFAULT_THEME);
        window.greeting_steps = 0;
    }
};

void BM_FormPaintBusyGame(benchmark::State& state) {
    window_fixture_t fixture;
    for (auto _ : state)
        fixture.window.RepaintFace();
}
BENCHMARK(BM_FormPaintBusyGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_BusyTick(benchmark::State& state) {
    window_fixture_t fixture;
    // The explosions start over from one of two boards a frame apart, so that every tick's
    // picture differs from the one before and is painted.
    std::array<board_t, 2> boards{fixture.logic.board, fixture.logic.board};
    BoardFrameStep(fixture.logic);
    boards[1] = fixture.logic.board;
    const std::vector<dead_word_t> busy_words = fixture.logic.dead_words;
    const int64_t paints = fixture.window.paint_count;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.logic.board = boards[next];
        fixture.logic.dead_words = busy_words;
        next = 1 - next;
        state.ResumeTiming();
        fixture.window.tmrTimer();
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(fixture.window.paint_count - paints),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_IdleTick(benchmark::State& state) {
    window_fixture_t fixture;
    fixture.logic.board = {};
    fixture.logic.board[0].letter = 'a';
    fixture.window.tmrTimer(); // settles the letters' frames and paints once
    const int64_t paints = fixture.window.paint_count;
    for (auto _ : state)
        fixture.window.tmrTimer();
    state.counters["paints"] = static_cast<double>(fixture.window.paint_count - paints);
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
