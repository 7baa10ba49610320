// Without an audio output, or without the sound libraries, every sound and music operation
// does nothing and nothing fails.
#include "MusicStream.h"
#include "SoundFixture.h"
#include "ThemeEffects.h"
#include "ThemePackage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

void ExpectEverySoundAndMusicCallHarmless(const std::shared_ptr<AudioDevice>& device) {
    ASSERT_FALSE(device->IsOpen());

    QdSoundStream effect(device);
    EXPECT_FALSE(effect.LoadThemeSound(ToneBytes(50ms)));
    effect.Play(true);
    EXPECT_TRUE(effect.streams.empty());
    effect.StopAll();

    theme_t theme;
    theme.snd_move = ToneBytes(50ms);
    app_state_t app;
    ThemeEffects effects(device, app);
    effects.LoadThemeSounds(theme);
    effects.PlaySoundEffect(seMove);
    effects.Preview(sePick);
    effects.StopMoveSound();
    EXPECT_TRUE(effects.snd_move.streams.empty());

    const testing::ScratchFile track("track.wav", ToneBytes(50ms));
    EXPECT_EQ(MusicStream::Open(device, track.path), nullptr);
}

TEST(NoDeviceTest, EverySoundAndMusicCallIsHarmless) {
    const ScopedEnvironment no_driver("SDL_AUDIODRIVER", "tilvora-no-such-driver");
    ExpectEverySoundAndMusicCallHarmless(AudioDevice::Open());
}

// The sound libraries are opened once per process, at the first call: each case runs in a
// process of its own that has not opened them yet.
TEST(NoDeviceTest, WithoutTheSoundLibrariesTheGameIsSilent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct case_t {
        const char* variable;
        const char* library;
        const char* error; // what SDL_GetError says then
    };
    const case_t cases[] = {
        {"TILVORA_SDL_MIXER_LIBRARY", "libtilvora-no-such-mixer.so", "libtilvora-no-such-mixer"},
        {"TILVORA_SDL_LIBRARY", "libtilvora-no-such-sdl.so", "libtilvora-no-such-sdl"},
        // A library that is there but lacks the mixer's functions.
        {"TILVORA_SDL_MIXER_LIBRARY", "libSDL2-2.0.so.0", "lacks Mix_"},
    };
    for (const case_t& c : cases) {
        EXPECT_EXIT(
            {
                setenv(c.variable, c.library, 1);
                const auto device = AudioDevice::Open();
                std::fprintf(stderr, "open %d: %s\n", device->IsOpen(), SDL_GetError());
                ExpectEverySoundAndMusicCallHarmless(device);
                std::exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), std::string("open 0: .*") + c.error)
            << c.library;
    }
}

} // namespace
} // namespace tilvora::testing
