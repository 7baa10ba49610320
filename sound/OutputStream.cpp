#include "OutputStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace tilvora {
namespace {

// The length of the sound in seconds as its decoder reports it without decoding it, or a
// negative value when the bytes are no sound or their length is unknown.
double ReportedSeconds(std::span<const char> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* probe = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (probe == nullptr)
        return -1;
    const double seconds = Mix_MusicDuration(probe);
    Mix_FreeMusic(probe);
    return seconds;
}

} // namespace

std::shared_ptr<const SoundFile> SoundFile::Decode(std::shared_ptr<AudioDevice> device,
                                                   std::span<const char> bytes) {
    // Decoding converts to the output's format, which is set up only while the output is open.
    if (bytes.empty() || bytes.size() > INT_MAX || !device->Wake())
        return nullptr;
    // A sound is decoded whole into memory, and a few compressed megabytes can hold hours:
    // a sound longer than an effect could reasonably be is refused before it is decoded.
    if (ReportedSeconds(bytes) > max_effect_seconds)
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr)
        return nullptr;
    // The source is closed here: SDL_mixer 2.6 leaves it open on some of its refusals.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (chunk == nullptr)
        return nullptr;
    return std::make_shared<const SoundFile>(std::move(device), chunk);
}

SoundFile::~SoundFile() {
    Mix_FreeChunk(chunk);
}

OutputStream::~OutputStream() {
    if (file->Device().Holds(claim))
        Mix_HaltChannel(claim.channel);
}

void OutputStream::play() {
    AudioDevice& device = file->Device();
    if (!device.Holds(claim))
        claim = device.StartChunk(file->Chunk(), repeat);
    else if (Mix_Paused(claim.channel) != 0)
        Mix_Resume(claim.channel);
}

void OutputStream::stop() {
    if (file->Device().Holds(claim))
        Mix_Pause(claim.channel);
}

bool OutputStream::isPlaying() const {
    return file->Device().Holds(claim) && Mix_Paused(claim.channel) == 0;
}

} // namespace tilvora
