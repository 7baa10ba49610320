// Loading the default theme package: open, parse def.ini, decode seven pictures, build the
// window region; on a screen of a higher device pixel ratio also the pictures at twice the size,
// brought to the ratio (the argument, in hundredths). Beside it, the window's shape from the
// largest mask a package may hold, 8192 x 4096 pixels in a checkerboard of single pixels, which
// a package of 10 KB can hold.
#include "ScaledPictures.h"
#include "ThemePackage.h"
#include "WindowRegion.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_LoadDefaultTheme(benchmark::State& state) {
    const qreal ratio = state.range(0) / 100.0;
    const auto pictures =
        ratio > 1 ? tilvora::picture_set_t::with_2x : tilvora::picture_set_t::standard;
    for (auto _ : state) {
        tilvora::theme_t theme = tilvora::LoadThemePackage(TILVORA_DEFAULT_THEME, pictures);
        tilvora::ScalePicturesToRatio(theme, ratio);
        benchmark::DoNotOptimize(tilvora::RegionFromMask(theme.bmp_mask, qRgb(255, 255, 255)));
    }
}
BENCHMARK(BM_LoadDefaultTheme)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

void BM_CheckerboardMaskRegion(benchmark::State& state) {
    QImage mask(8192, 4096, QImage::Format_Mono);
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < mask.height(); ++y)
        std::fill_n(mask.scanLine(y), mask.bytesPerLine(), y % 2 == 0 ? 0x55 : 0xAA);
    for (auto _ : state)
        benchmark::DoNotOptimize(tilvora::RegionFromMask(mask, qRgb(255, 255, 255)));
}
BENCHMARK(BM_CheckerboardMaskRegion)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
BENCHMARK_MAIN();
