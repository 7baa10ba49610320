// One paint of a busy game with the default theme into an offscreen image of the window's
// size: the background copy that stands in for the skin, then the board and panels.
#include "BoardPainter.h"
#include "BusyGame.h"
#include "ThemePackage.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <string>

namespace {

void BM_PaintBusyGame(benchmark::State& state) {
    const tilvora::theme_t theme = tilvora::LoadThemePackage(TILVORA_DEFAULT_THEME);
    const tilvora::QuandelLogic logic = tilvora::BusyGame();
    const std::string greeting(100, ' ');
    QImage canvas(theme.bmp_normal.size(), static_cast<QImage::Format>(state.range(0)));
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, theme.bmp_normal);
        tilvora::PaintBoardAndPanels(painter, theme, logic, {0, greeting});
        benchmark::ClobberMemory();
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
