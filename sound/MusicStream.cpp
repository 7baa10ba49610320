#include "MusicStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace tilvora {
namespace {

// A WAV file is decoded from a handle held here, so that a start can place the decoder on
// any frame; other files open as SDL_mixer opens them by name (it also goes by the extension).
music_track_t OpenTrack(const std::string& path) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (source == nullptr)
        return {};
    std::vector<uint8_t> head(pcm_head_size);
    head.resize(SDL_RWread(source, head.data(), 1, head.size()));
    const std::optional<pcm_layout_t> pcm = ReadPcmLayout(head);
    if (!pcm || SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(source);
        return {Mix_LoadMUS(path.c_str()), nullptr, std::nullopt};
    }
    // The music owns the handle from here on, also when it fails to load.
    return {Mix_LoadMUSType_RW(source, MUS_WAV, 1), source, pcm};
}

} // namespace

std::unique_ptr<MusicStream> MusicStream::Open(std::shared_ptr<AudioDevice> device,
                                               const std::string& path) {
    // The decoders are set up only while the output is open.
    if (!device->Wake())
        return nullptr;
    music_track_t track = OpenTrack(path);
    if (track.music == nullptr)
        return nullptr;
    return std::make_unique<MusicStream>(std::move(device), std::move(track));
}

MusicStream::~MusicStream() {
    if (device->HoldsMusic(ticket))
        device->HaltMusic();
    Mix_FreeMusic(track.music);
}

void MusicStream::play() {
    if (!device->HoldsMusic(ticket))
        ticket = device->StartMusic(track, repeat);
    else if (device->MusicPaused())
        device->ResumeMusic(repeat);
}

void MusicStream::stop() {
    if (device->HoldsMusic(ticket))
        device->PauseMusic();
}

bool MusicStream::isPlaying() const {
    return device->HoldsMusic(ticket) && !device->MusicPaused();
}

void MusicStream::setRepeat(bool on) {
    if (on == repeat)
        return;
    repeat = on;
    if (device->HoldsMusic(ticket))
        device->RepeatMusic(repeat);
}

} // namespace tilvora
