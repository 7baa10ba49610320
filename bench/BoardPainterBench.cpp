// One paint of a busy game with the default theme into an offscreen image of the window's
// size: the background copy that stands in for the skin, then the board and panels.
#include "BoardPainter.h"
#include "ThemePackage.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <string>

namespace {

// Every cell holds a letter, a few explode, three target words, one formed word waves and
// four letters are announced.
tilvora::QuandelLogic BusyGame() {
    using namespace tilvora;
    QuandelLogic logic{[] { return 0; }, 1u};
    for (int32_t i = 0; i < kCellCount; ++i) {
        cell_t& cell = logic.board[static_cast<size_t>(i)];
        cell.letter = static_cast<uint8_t>('a' + i % 26);
        cell.frame = 1;
    }
    for (const int32_t i : {12, 13, 14, 15, 16}) {
        logic.board[static_cast<size_t>(i)].state = csExploding;
        logic.board[static_cast<size_t>(i)].frame = i - 14;
    }
    logic.board[0].frame = 4; // the selected letter
    for (const int32_t i : {7, 31, 58, 90})
        logic.board[static_cast<size_t>(i)].next_letter = 'e';
    logic.target_words = {"painter", "glyph", "ink"};
    logic.dead_words = {{"glyph", 3}};
    logic.score = 12345;
    logic.level_progress = 25;
    return logic;
}

void BM_PaintBusyGame(benchmark::State& state) {
    const tilvora::theme_t theme = tilvora::LoadThemePackage(TILVORA_DEFAULT_THEME);
    tilvora::QuandelLogic logic = BusyGame();
    const tilvora::board_t busy_board = logic.board;
    const std::string greeting(100, ' ');
    QImage canvas(theme.bmp_normal.size(), static_cast<QImage::Format>(state.range(0)));
    for (auto _ : state) {
        logic.board = busy_board; // the explosions stay where they were
        QPainter painter(&canvas);
        painter.drawImage(0, 0, theme.bmp_normal);
        benchmark::DoNotOptimize(
            tilvora::PaintBoardAndPanels(painter, theme, logic, {0, greeting}));
    }
    state.SetLabel(state.range(0) == QImage::Format_RGB32 ? "RGB32" : "ARGB32_Premultiplied");
}
BENCHMARK(BM_PaintBusyGame)
    ->Arg(QImage::Format_RGB32)
    ->Arg(QImage::Format_ARGB32_Premultiplied)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
BENCHMARK_MAIN();
