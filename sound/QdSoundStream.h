// One sound effect of the theme: the decoded sound and the streams of its recent plays.
#pragma once

#include "OutputStream.h"

#include <memory>
#include <span>
#include <vector>

namespace tilvora {

class QdSoundStream {
  public:
    explicit QdSoundStream(std::shared_ptr<AudioDevice> device) : device(std::move(device)) {}

    // Plays the sound once more on a stream of its own, so plays overlap; first drops the
    // streams that have ended. Nothing plays while there is no sound.
    void Play(bool repeat);
    // Silences and drops every stream.
    void StopAll();
    // Takes the bytes of a theme's sound file; empty or undecodable bytes leave the effect
    // without sound. Streams still sounding play on. True when the effect has a sound now.
    bool LoadThemeSound(std::span<const char> bytes);

    std::shared_ptr<const SoundFile> file; // empty: the effect is silent
    // The theme gave bytes that an open output could not take (no sound, or one longer than
    // an effect may be): the player cannot hear this effect.
    bool refused = false;
    std::vector<std::unique_ptr<OutputStream>> streams; // plays that may still sound

  private:
    std::shared_ptr<AudioDevice> device;
};

} // namespace tilvora
