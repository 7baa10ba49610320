// Loading the default theme package: open, parse def.ini, decode seven pictures, build the
// window region; on a screen of a higher device pixel ratio also the pictures at twice the size,
// brought to the ratio (the argument, in hundredths).
#include "ScaledPictures.h"
#include "ThemePackage.h"
#include "WindowRegion.h"

#include <benchmark/benchmark.h>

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

} // namespace
BENCHMARK_MAIN();
