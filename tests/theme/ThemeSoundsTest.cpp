/*
 * Checks the synthesised sounds of every style. The looping move sound's seam may jump no more
 * than its largest inner step, and each one-shot must start and end near zero while moving
 * somewhere in between.
 */
#include "ThemeSounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tilvora {
namespace {

// The largest absolute difference between neighbouring samples, which is 0 for fewer than two. For
// example, {0, 0.5, 0.2} gives 0.5.
float LargestStep(const samples_t& samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Every style's sounds, since each style changes their pitch and decay.
TEST(ThemeSounds, LoopedSoundJoinsWithoutAClick) {
    for (const theme_style_t* style : theme_styles) {
        const samples_t loop = MoveSound(style->sound);
        ASSERT_FALSE(loop.empty());
        // The jump from the last sample back to the first, heard at each repeat, is bounded by the
        // sound's own steepest step.
        EXPECT_LE(std::abs(loop.front() - loop.back()), LargestStep(loop)) << style->name;
    }
}

TEST(ThemeSounds, OneShotsStartAndEndInSilence) {
    for (const theme_style_t* style : theme_styles) {
        const sound_style_t& s = style->sound;
        for (const samples_t& sound : {PickSound(s), NoPathSound(s), ExplosionSound(s),
                                       LevelUpSound(s), ButtonOverSound(s), ButtonDownSound(s)}) {
            ASSERT_FALSE(sound.empty());
            EXPECT_LT(std::abs(sound.front()), 0.01f) << style->name;
            EXPECT_LT(std::abs(sound.back()), 0.01f) << style->name;
            // Near-zero ends alone would also pass a silent sound, so some step must exceed the
            // same 0.01.
            EXPECT_GT(LargestStep(sound), 0.01f) << style->name << ": silent throughout";
        }
    }
}

} // namespace
} // namespace tilvora
