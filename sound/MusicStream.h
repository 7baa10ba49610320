// The background music: one track at a time, read from a file (WAV, Ogg, MP3, MOD, IT, S3M,
// XM) as it plays. Releasing the stream silences it.
#pragma once

#include "AudioDevice.h"

#include <memory>
#include <string>

namespace tilvora {

class MusicStream {
  public:
    // Empty when the device is closed or the file is missing or no music it can decode.
    static std::unique_ptr<MusicStream> Open(std::shared_ptr<AudioDevice> device,
                                             const std::string& path);
    MusicStream(std::shared_ptr<AudioDevice> device, music_track_t track)
        : device(std::move(device)), track(std::move(track)) {}
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Resumes a stopped track; otherwise starts it from the beginning unless already playing.
    // Starting takes the music over from any other stream.
    void play();
    // Pauses; a later play goes on from where it stopped.
    void stop();
    // False once a non-repeating track has played to its end, or while it is stopped.
    bool isPlaying() const;
    // A repeating track starts again at its end and never ends by itself; a track that is
    // playing goes on from where it is, now repeating or not.
    void setRepeat(bool on);

  private:
    std::shared_ptr<AudioDevice> device;
    music_track_t track;
    uint64_t ticket = 0;
    bool repeat = false;
};

} // namespace tilvora
