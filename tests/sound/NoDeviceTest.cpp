// Without an audio output every sound and music operation does nothing and nothing fails.
#include "MusicStream.h"
#include "SoundFixture.h"
#include "ThemeEffects.h"
#include "ThemePackage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

// Names an output driver SDL does not have, for the life of the object.
class NoOutputDriver {
  public:
    NoOutputDriver() {
        if (const char* value = std::getenv("SDL_AUDIODRIVER"))
            saved = value;
        setenv("SDL_AUDIODRIVER", "tilvora-no-such-driver", 1);
    }
    ~NoOutputDriver() {
        if (saved.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }

  private:
    std::string saved;
};

TEST(NoDeviceTest, EverySoundAndMusicCallIsHarmless) {
    const NoOutputDriver no_driver;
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
