#include "MusicStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tilvora {

std::unique_ptr<MusicStream> MusicStream::Open(std::shared_ptr<AudioDevice> device,
                                               const std::string& path) {
    // The decoders are set up only while the output is open.
    if (!device->Wake())
        return nullptr;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr)
        return nullptr;
    return std::make_unique<MusicStream>(std::move(device), music);
}

MusicStream::~MusicStream() {
    if (device->HoldsMusic(ticket))
        device->HaltMusic();
    Mix_FreeMusic(music);
}

void MusicStream::play() {
    if (!device->HoldsMusic(ticket))
        ticket = device->StartMusic(music, repeat);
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
