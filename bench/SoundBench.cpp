// One play of a theme effect through SDL's dummy output, and the opening of the audio device
// with the dummy output, with this machine's own outputs and with none at all.
#include "AudioDevice.h"
#include "ThemeEffects.h"
#include "ThemePackage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Only the play is timed; its stream is dropped between plays so that the channels in use
// stay as few as in a game.
void BM_PlaySoundEffect(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = tilvora::AudioDevice::Open();
    if (!device->IsOpen()) {
        state.SkipWithError("no dummy audio output");
        return;
    }
    const tilvora::theme_t theme = tilvora::LoadThemePackage(TILVORA_DEFAULT_THEME);
    const tilvora::app_state_t app;
    tilvora::ThemeEffects effects(device, app);
    effects.LoadThemeSounds(theme);
    if (effects.snd_pick.file == nullptr) {
        state.SkipWithError("the default theme's pick sound does not decode");
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        effects.PlaySoundEffect(tilvora::sePick);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        effects.snd_pick.StopAll();
    }
}
BENCHMARK(BM_PlaySoundEffect)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Empty: SDL tries the outputs of this machine in its own order. Only the opening is timed.
constexpr std::array<const char*, 3> drivers{"dummy", "", "no-such-driver"};

void BM_OpenAudioDevice(benchmark::State& state) {
    const char* driver = drivers[static_cast<size_t>(state.range(0))];
    if (*driver == '\0')
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", driver, 1);
    bool open = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto device = tilvora::AudioDevice::Open();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        open = device->IsOpen();
    }
    state.SetLabel(std::string(*driver == '\0' ? "default outputs" : driver) +
                   (open ? ", open" : ", closed"));
}
BENCHMARK(BM_OpenAudioDevice)
    ->DenseRange(0, drivers.size() - 1)
    ->UseManualTime()
    ->Iterations(20) // closing the dummy output waits for its thread, which the count bounds
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
BENCHMARK_MAIN();
