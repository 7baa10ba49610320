/*
 * Routes each effect code, through a table of member pointers, to one of seven sound streams that
 * share one audio device. Loading hands each stream its theme bytes; playing also checks the
 * application switch for the effect, while a preview ignores it.
 */
#include "ThemeEffects.h"

#include "ThemePackage.h"

#include <array>

namespace tilvora {

namespace {

// The player of each effect, in the order of the effect codes.
constexpr std::array<QdSoundStream ThemeEffects::*, 7> players{
    &ThemeEffects::snd_explosion, &ThemeEffects::snd_pick, &ThemeEffects::snd_nopath,
    &ThemeEffects::snd_butover,   &ThemeEffects::snd_move, &ThemeEffects::snd_butdown,
    &ThemeEffects::snd_levelup,
};
// The table is indexed by the effect value, so this keeps the enum values and the table order in
// step.
static_assert(seExplosion == 0 && sePick == 1 && seNoPath == 2 && seButtonOver == 3 &&
              seMove == 4 && seButtonDown == 5 && seLevelUp == 6);

} // namespace

ThemeEffects::ThemeEffects(const std::shared_ptr<AudioDevice>& device, const app_state_t& app)
    : snd_explosion(device), snd_pick(device), snd_nopath(device), snd_butover(device),
      snd_move(device), snd_butdown(device), snd_levelup(device), app(app) {}

void ThemeEffects::LoadThemeSounds(const theme_t& theme) {
    for (const theme_sound_t& sound : theme_sounds)
        (this->*players[static_cast<size_t>(sound.effect)]).LoadThemeSound(theme.*sound.bytes);
}

void ThemeEffects::PlaySoundEffect(SoundEffect effect) {
    const theme_sound_t* sound = ThemeSound(effect);
    if (sound != nullptr && app.*sound->switch_on)
        (this->*players[static_cast<size_t>(effect)]).Play(effect == seMove);
}

void ThemeEffects::StopMoveSound() {
    snd_move.StopAll();
}

void ThemeEffects::Preview(SoundEffect effect) {
    // A code without an entry in the theme's sound table plays nothing, as in PlaySoundEffect.
    if (ThemeSound(effect) != nullptr)
        (this->*players[static_cast<size_t>(effect)]).Play(false);
}

} // namespace tilvora
