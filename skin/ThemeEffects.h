// The theme's seven sound effects, played as the windows request them and as the option
// switches allow.
#pragma once

#include "AppFolder.h"
#include "QdSoundStream.h"
#include "SoundEffect.h"

#include <memory>

namespace tilvora {

class ThemeEffects : public EffectPlayer {
  public:
    ThemeEffects(const std::shared_ptr<AudioDevice>& device, const app_state_t& app);

    void LoadThemeSounds(const theme_t& theme) override;
    void PlaySoundEffect(SoundEffect effect) override;
    void StopMoveSound() override;
    // Plays an effect once whatever its switch says (the preview buttons of the options).
    void Preview(SoundEffect effect);
    // The theme gave the effect a sound that the output refused (QdSoundStream::refused).
    bool Refused(SoundEffect effect) const;

    QdSoundStream snd_explosion;
    QdSoundStream snd_pick;
    QdSoundStream snd_nopath;
    QdSoundStream snd_butover;
    QdSoundStream snd_move;
    QdSoundStream snd_butdown;
    QdSoundStream snd_levelup;

  private:
    const app_state_t& app;
};

} // namespace tilvora
