// A theme's seven sound effects, synthesised sample by sample in the theme's sound style.
#pragma once

#include "ThemeStyle.h"

#include <vector>

namespace tilvora {

inline constexpr int sound_rate = 22050;

// Mono samples in -1 to 1.
using samples_t = std::vector<float>;

samples_t PickSound(const sound_style_t& style);
// Every partial completes whole cycles within the sound, so it repeats without a click.
samples_t MoveSound(const sound_style_t& style);
samples_t NoPathSound(const sound_style_t& style);
samples_t ExplosionSound(const sound_style_t& style);
samples_t LevelUpSound(const sound_style_t& style);
samples_t ButtonOverSound(const sound_style_t& style);
samples_t ButtonDownSound(const sound_style_t& style);

} // namespace tilvora
