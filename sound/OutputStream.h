// A sound held in memory and the output streams played from it: each play of an effect is
// its own stream, so plays overlap.
#pragma once

#include "AudioDevice.h"

#include <memory>
#include <span>

namespace tilvora {

// The longest effect decoded; about 10 MiB of samples at the output's rate.
inline constexpr double max_effect_seconds = 60;

// A sound decoded once from the bytes of a sound file (WAV, Ogg, MP3, tracker formats).
class SoundFile {
  public:
    // Empty when the device is closed, the bytes are no sound it can decode, or the sound is
    // longer than max_effect_seconds.
    static std::shared_ptr<const SoundFile> Decode(std::shared_ptr<AudioDevice> device,
                                                   std::span<const char> bytes);
    SoundFile(std::shared_ptr<AudioDevice> device, Mix_Chunk* chunk)
        : device(std::move(device)), chunk(chunk) {}
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    AudioDevice& Device() const { return *device; }
    Mix_Chunk* Chunk() const { return chunk; }

  private:
    std::shared_ptr<AudioDevice> device;
    Mix_Chunk* chunk;
};

// One playback of a decoded sound (never empty). Releasing the stream silences it.
class OutputStream {
  public:
    explicit OutputStream(std::shared_ptr<const SoundFile> file) : file(std::move(file)) {}
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // Resumes a stopped stream; otherwise starts from the beginning unless already playing.
    void play();
    // Pauses; a later play goes on from where it stopped.
    void stop();
    // False once a non-repeating stream has played to its end, or while it is stopped.
    bool isPlaying() const;
    // A repeating stream starts again at its end and never ends by itself. Takes effect at
    // the next start from the beginning.
    void setRepeat(bool on) { repeat = on; }

  private:
    std::shared_ptr<const SoundFile> file;
    channel_claim_t claim;
    bool repeat = false;
};

} // namespace tilvora
