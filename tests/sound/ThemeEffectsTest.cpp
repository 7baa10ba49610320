// The theme's seven effects: which member each effect code and theme sound reach, the option
// switches, the looping move sound and the preview.
#include "ThemeEffects.h"
#include "SoundFixture.h"
#include "ThemePackage.h"

#include <gtest/gtest.h>

#include <vector>

namespace tilvora::testing {
namespace {

using namespace std::chrono_literals;

// One row per effect, holding pointers to the member that plays it, the option that switches it on
// and the theme field with its bytes, so that each test can loop over all seven alike.
struct effect_case_t {
    SoundEffect effect;
    QdSoundStream ThemeEffects::*member;
    bool app_state_t::*switch_on;
    QByteArray theme_t::*bytes;
};

const std::vector<effect_case_t> effect_cases{
    {seExplosion, &ThemeEffects::snd_explosion, &app_state_t::cb_exp, &theme_t::snd_explosion},
    {sePick, &ThemeEffects::snd_pick, &app_state_t::cb_pick, &theme_t::snd_pick},
    {seNoPath, &ThemeEffects::snd_nopath, &app_state_t::cb_nopath, &theme_t::snd_nopath},
    {seButtonOver, &ThemeEffects::snd_butover, &app_state_t::cb_butover, &theme_t::snd_butover},
    {seMove, &ThemeEffects::snd_move, &app_state_t::cb_lettermove, &theme_t::snd_move},
    {seButtonDown, &ThemeEffects::snd_butdown, &app_state_t::cb_butdown, &theme_t::snd_butdown},
    {seLevelUp, &ThemeEffects::snd_levelup, &app_state_t::cb_levelup, &theme_t::snd_levelup},
};

class ThemeEffectsTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Every theme sound is set to the same 50 ms tone.
        for (const effect_case_t& sound : effect_cases)
            theme.*sound.bytes = ToneBytes(50ms);
    }

    theme_t theme;
    app_state_t app;
};

// A theme with one sound only: that sound reaches one member, and of all seven effect codes
// only its own plays it; only the move sound repeats.
TEST_F(ThemeEffectsTest, EachEffectPlaysItsOwnThemeSound) {
    for (const effect_case_t& only : effect_cases) {
        SCOPED_TRACE(only.effect);
        // A theme built here keeps every sound field empty except the one set below.
        theme_t one_sound;
        one_sound.*only.bytes = ToneBytes(50ms);
        ThemeEffects effects(device, app);
        effects.LoadThemeSounds(one_sound);
        // Only the member fed by the one non-empty field gets a file, and empty bytes leave file
        // null.
        for (const effect_case_t& other : effect_cases)
            EXPECT_EQ((effects.*other.member).file != nullptr, other.effect == only.effect);

        // All seven codes are played, but only one member has a file, so exactly one stream should
        // start.
        for (const effect_case_t& played : effect_cases)
            effects.PlaySoundEffect(played.effect);
        const QdSoundStream& member = effects.*only.member;
        ASSERT_EQ(member.streams.size(), 1u);
        // The move sound repeats and is still playing after 300 ms, while the other effects end on
        // their own.
        if (only.effect == seMove)
            EXPECT_TRUE(PlaysThrough(*member.streams[0], 300ms));
        else
            EXPECT_TRUE(EndsWithin(*member.streams[0], 2s));
    }
}

TEST_F(ThemeEffectsTest, ASwitchedOffEffectIsSilentButItsPreviewPlaysOnce) {
    for (const effect_case_t& off : effect_cases) {
        SCOPED_TRACE(off.effect);
        ThemeEffects effects(device, app);
        effects.LoadThemeSounds(theme);
        // The shared app state is switched off for this effect only, and it is switched back on at
        // the end of the loop.
        app.*off.switch_on = false;

        effects.PlaySoundEffect(off.effect);
        // A switched-off effect starts no stream and no channel.
        EXPECT_EQ(SoundingChannels(), 0);

        // Preview ignores the switch and plays once, without repeating.
        effects.Preview(off.effect);
        const QdSoundStream& member = effects.*off.member;
        ASSERT_EQ(member.streams.size(), 1u);
        EXPECT_TRUE(EndsWithin(*member.streams[0], 2s)); // the move sound too
        // The same app object serves every iteration, so the switch has to be restored.
        app.*off.switch_on = true;
    }
}

TEST_F(ThemeEffectsTest, TheMoveLoopOutlivesAThemeWithoutMoveSoundUntilStopped) {
    ThemeEffects effects(device, app);
    effects.LoadThemeSounds(theme);
    effects.PlaySoundEffect(seMove);

    // Clearing the move bytes and reloading leaves snd_move without a file, but the loop that is
    // already playing goes on.
    theme.snd_move.clear();
    effects.LoadThemeSounds(theme);
    // Without a file this play adds nothing, so the list still holds only the first looping
    // stream.
    effects.PlaySoundEffect(seMove);
    ASSERT_EQ(effects.snd_move.streams.size(), 1u);
    EXPECT_TRUE(PlaysThrough(*effects.snd_move.streams[0], 100ms));

    // StopMoveSound is the one call here that ends the loop.
    effects.StopMoveSound();
    EXPECT_EQ(SoundingChannels(), 0);
}

TEST_F(ThemeEffectsTest, CodesOutsideTheSevenEffectsDoNothing) {
    ThemeEffects effects(device, app);
    effects.LoadThemeSounds(theme);
    // Codes that name none of the seven effects must neither play nor preview anything.
    for (int code : {-1, 7, 1000}) {
        effects.PlaySoundEffect(static_cast<SoundEffect>(code));
        effects.Preview(static_cast<SoundEffect>(code));
    }
    EXPECT_EQ(SoundingChannels(), 0);
}

} // namespace
} // namespace tilvora::testing
