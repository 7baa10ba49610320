// The default theme's seven sound effects, synthesised sample by sample.
#pragma once

#include <vector>

namespace tilvora {

inline constexpr int sound_rate = 22050;

// Mono samples in -1 to 1.
using samples_t = std::vector<float>;

samples_t PickSound();
// Every partial completes whole cycles within the sound, so it repeats without a click.
samples_t MoveSound();
samples_t NoPathSound();
samples_t ExplosionSound();
samples_t LevelUpSound();
samples_t ButtonOverSound();
samples_t ButtonDownSound();

} // namespace tilvora
