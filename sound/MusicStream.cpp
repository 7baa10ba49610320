#include "MusicStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tilvora {

std::unique_ptr<MusicStream> MusicStream::Open(std::shared_ptr<AudioDevice> device,
                                               const std::string& path) {
    if (!device->IsOpen())
        return nullptr;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr)
        return nullptr;
    return std::make_unique<MusicStream>(std::move(device), music);
}

MusicStream::~MusicStream() {
    if (device->HoldsMusic(ticket))
        Mix_HaltMusic();
    Mix_FreeMusic(music);
}

void MusicStream::play() {
    if (!device->HoldsMusic(ticket))
        ticket = device->StartMusic(music, repeat);
    else if (Mix_PausedMusic() != 0)
        Mix_ResumeMusic();
}

void MusicStream::stop() {
    if (device->HoldsMusic(ticket))
        Mix_PauseMusic();
}

bool MusicStream::isPlaying() const {
    return device->HoldsMusic(ticket) && Mix_PausedMusic() == 0;
}

void MusicStream::setRepeat(bool on) {
    if (on == repeat)
        return;
    repeat = on;
    if (!device->HoldsMusic(ticket))
        return;
    // The loop count is fixed when a track starts: start it again where it stands.
    const double position = Mix_GetMusicPosition(music);
    const bool paused = Mix_PausedMusic() != 0;
    ticket = device->StartMusic(music, repeat);
    if (position > 0)
        Mix_SetMusicPosition(position);
    if (paused && ticket != 0)
        Mix_PauseMusic();
}

} // namespace tilvora
