#include "ThemeEffects.h"

#include "ThemePackage.h"

#include <array>

namespace tilvora {

namespace {

struct effect_slot_t {
    QdSoundStream ThemeEffects::*member;
    bool app_state_t::*switch_on;
    QByteArray theme_t::*bytes;
};

// Indexed by the effect code.
constexpr std::array<effect_slot_t, 7> effect_slots{{
    {&ThemeEffects::snd_explosion, &app_state_t::cb_exp, &theme_t::snd_explosion},
    {&ThemeEffects::snd_pick, &app_state_t::cb_pick, &theme_t::snd_pick},
    {&ThemeEffects::snd_nopath, &app_state_t::cb_nopath, &theme_t::snd_nopath},
    {&ThemeEffects::snd_butover, &app_state_t::cb_butover, &theme_t::snd_butover},
    {&ThemeEffects::snd_move, &app_state_t::cb_lettermove, &theme_t::snd_move},
    {&ThemeEffects::snd_butdown, &app_state_t::cb_butdown, &theme_t::snd_butdown},
    {&ThemeEffects::snd_levelup, &app_state_t::cb_levelup, &theme_t::snd_levelup},
}};

// The order in which a theme load takes the sounds, as the package lists its members.
constexpr std::array<SoundEffect, 7> load_order{
    seExplosion, sePick, seLevelUp, seNoPath, seMove, seButtonOver, seButtonDown,
};

// Empty for a code outside the seven effects.
const effect_slot_t* Slot(SoundEffect effect) {
    if (effect < 0 || static_cast<size_t>(effect) >= effect_slots.size())
        return nullptr;
    return &effect_slots[static_cast<size_t>(effect)];
}

} // namespace

ThemeEffects::ThemeEffects(const std::shared_ptr<AudioDevice>& device, const app_state_t& app)
    : snd_explosion(device), snd_pick(device), snd_nopath(device), snd_butover(device),
      snd_move(device), snd_butdown(device), snd_levelup(device), app(app) {}

void ThemeEffects::LoadThemeSounds(const theme_t& theme) {
    for (SoundEffect effect : load_order) {
        const effect_slot_t* slot = Slot(effect);
        (this->*slot->member).LoadThemeSound(theme.*slot->bytes);
    }
}

void ThemeEffects::PlaySoundEffect(SoundEffect effect) {
    const effect_slot_t* slot = Slot(effect);
    if (slot != nullptr && app.*slot->switch_on)
        (this->*slot->member).Play(effect == seMove);
}

void ThemeEffects::StopMoveSound() {
    snd_move.StopAll();
}

void ThemeEffects::Preview(SoundEffect effect) {
    if (const effect_slot_t* slot = Slot(effect))
        (this->*slot->member).Play(false);
}

} // namespace tilvora
