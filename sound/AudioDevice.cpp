#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tilvora {

namespace {

constexpr int first_channels = 16;
constexpr int chunk_frames = 1024; // about 23 ms at 44.1 kHz: short enough for button clicks

bool OpenOutput() {
    // The game window runs on Qt: SDL must leave the process's signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_MOD);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, chunk_frames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(first_channels);
    return true;
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    return std::shared_ptr<AudioDevice>(new AudioDevice(OpenOutput()));
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLater() {
    std::shared_ptr<AudioDevice> device(new AudioDevice(false));
    device->opening = std::async(std::launch::deferred, OpenOutput);
    return device;
}

void AudioDevice::FinishOpening() {
    if (opening.valid())
        open = opening.get();
}

AudioDevice::~AudioDevice() {
    if (!open)
        return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::FreeChannel() {
    const int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0)
            return channel;
    }
    Mix_AllocateChannels(count * 2);
    return count;
}

channel_claim_t AudioDevice::StartChunk(Mix_Chunk* chunk, bool repeat) {
    if (!open || chunk == nullptr)
        return {};
    const int channel = Mix_PlayChannel(FreeChannel(), chunk, repeat ? -1 : 0);
    if (channel < 0)
        return {};
    if (static_cast<size_t>(channel) >= channel_tickets.size())
        channel_tickets.resize(static_cast<size_t>(Mix_AllocateChannels(-1)));
    channel_tickets[static_cast<size_t>(channel)] = ++last_ticket;
    return {channel, last_ticket};
}

bool AudioDevice::Holds(const channel_claim_t& claim) const {
    return open && claim.ticket != 0 &&
           static_cast<size_t>(claim.channel) < channel_tickets.size() &&
           channel_tickets[static_cast<size_t>(claim.channel)] == claim.ticket &&
           Mix_Playing(claim.channel) != 0;
}

uint64_t AudioDevice::StartMusic(_Mix_Music* music, bool repeat) {
    if (!open || music == nullptr || Mix_PlayMusic(music, repeat ? -1 : 0) != 0)
        return 0;
    music_ticket = ++last_ticket;
    return music_ticket;
}

bool AudioDevice::HoldsMusic(uint64_t ticket) const {
    return open && ticket != 0 && music_ticket == ticket && Mix_PlayingMusic() != 0;
}

} // namespace tilvora
