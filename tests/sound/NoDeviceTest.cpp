// Without an audio output every sound and music operation does nothing and nothing fails.
#include "MusicStream.h"
#include "SoundFixture.h"
#include "ThemeEffects.h"
#include "ThemePackage.h"

#include <gtest/gtest.h>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

TEST(NoDeviceTest, EverySoundAndMusicCallIsHarmless) {
    const ScopedEnvironment no_driver("SDL_AUDIODRIVER", "tilvora-no-such-driver");
    const auto device = AudioDevice::Open();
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

} // namespace
} // namespace tilvora::testing
