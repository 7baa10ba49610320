// The theme's sound effects as the windows request them. The skinned window owns one player;
// without one every effect is silent.
#pragma once

#include <cstdint>

namespace tilvora {

struct theme_t;

enum SoundEffect : int32_t {
    seExplosion = 0,
    sePick = 1,
    seNoPath = 2,
    seButtonOver = 3,
    seMove = 4,
    seButtonDown = 5,
    seLevelUp = 6,
};

class EffectPlayer {
  public:
    virtual ~EffectPlayer() = default;
    // Takes the sounds of a theme just loaded; sounds still playing play on to their end.
    virtual void LoadThemeSounds(const theme_t& theme) = 0;
    // Plays one effect if its switch is on; the move sound loops until StopMoveSound.
    virtual void PlaySoundEffect(SoundEffect effect) = 0;
    virtual void StopMoveSound() = 0;
};

} // namespace tilvora
