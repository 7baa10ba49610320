// One play of a theme effect through SDL's dummy output, the same play when the output rested
// for silence and opens again first, and the opening of the audio device with the dummy
// output, with this machine's own outputs and with none at all.
#include "AudioDevice.h"
#include "ThemeEffects.h"
#include "ThemePackage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The theme's effects on an open device, or a skip with the reason.
struct loaded_effects_t {
    std::shared_ptr<tilvora::AudioDevice> device = tilvora::AudioDevice::Open();
    tilvora::app_state_t app;
    tilvora::ThemeEffects effects{device, app};

    bool Load(benchmark::State& state) {
        if (!device->IsOpen()) {
            state.SkipWithError("no audio output");
            return false;
        }
        effects.LoadThemeSounds(tilvora::LoadThemePackage(TILVORA_DEFAULT_THEME));
        if (effects.snd_pick.file == nullptr) {
            state.SkipWithError("the default theme's pick sound does not decode");
            return false;
        }
        return true;
    }
};

// Only the play is timed; its stream is dropped between plays so that the channels in use
// stay as few as in a game. When the output rested first, the play opens it again.
void BM_PlaySoundEffect(benchmark::State& state) {
    const bool after_rest = state.range(0) != 0;
    // The output named by SDL_AUDIODRIVER (the measuring script picks a sound server's).
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    loaded_effects_t loaded;
    if (!loaded.Load(state))
        return;
    for (auto _ : state) {
        if (after_rest)
            loaded.device->RestIfSilent(Clock::now() + std::chrono::seconds(3));
        const auto start = Clock::now();
        loaded.effects.PlaySoundEffect(tilvora::sePick);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        loaded.effects.snd_pick.StopAll();
    }
    state.SetLabel(std::string(after_rest ? "after a rest, " : "open, ") +
                   std::getenv("SDL_AUDIODRIVER") + " at " +
                   std::to_string(loaded.device->Format().frequency) + " Hz");
}
BENCHMARK(BM_PlaySoundEffect)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20) // closing an output waits for its thread, which the count bounds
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
