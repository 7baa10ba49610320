#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tilvora {

namespace {

constexpr int first_channels = 16;
constexpr int chunk_frames = 1024; // about 21 ms at 48 kHz: short enough for button clicks
// Most sound servers and cards run at 48 kHz; used when SDL cannot tell the server's rate.
constexpr int usual_frequency = 48000;

// The rate of the default output as the sound server reports it, so that nobody resamples
// twice; the usual rate when SDL cannot tell (its ALSA and dummy outputs).
int ServerFrequency() {
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(nullptr, &spec, 0) == 0 && spec.freq >= 8000 && spec.freq <= 192000)
        return spec.freq;
    return usual_frequency;
}

bool OpenMixer(const output_format_t& wanted, int allowed_changes) {
    if (Mix_OpenAudioDevice(wanted.frequency, wanted.sample_format, wanted.channels, chunk_frames,
                            nullptr, allowed_changes) != 0)
        return false;
    Mix_AllocateChannels(first_channels);
    return true;
}

std::optional<output_format_t> OpenOutput() {
    // The game window runs on Qt: SDL must leave the process's signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::nullopt;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_MOD);
    const output_format_t wanted{ServerFrequency(), MIX_DEFAULT_FORMAT, 2};
    output_format_t opened;
    if (!OpenMixer(wanted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) ||
        Mix_QuerySpec(&opened.frequency, &opened.sample_format, &opened.channels) == 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::nullopt;
    }
    return opened;
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    return std::shared_ptr<AudioDevice>(new AudioDevice(OpenOutput()));
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLater() {
    std::shared_ptr<AudioDevice> device(new AudioDevice(std::nullopt));
    device->opening = std::async(std::launch::deferred, OpenOutput);
    return device;
}

void AudioDevice::FinishOpening() {
    if (!opening.valid())
        return;
    format = opening.get();
    if (IsOpen())
        Heard();
}

AudioDevice::~AudioDevice() {
    if (!IsOpen())
        return;
    if (!resting) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetRestTimer(rest_timer_t timer) {
    rest_timer = std::move(timer);
    rest_check_asked = false;
    if (IsOpen() && !resting)
        AskForRestCheck(silence_before_rest);
}

void AudioDevice::AskForRestCheck(std::chrono::milliseconds delay) {
    if (rest_timer && !rest_check_asked) {
        rest_check_asked = true;
        rest_timer(delay);
    }
}

void AudioDevice::Heard() {
    heard_at = clock_t::now();
    AskForRestCheck(silence_before_rest);
}

bool AudioDevice::Sounding() const {
    return Mix_Playing(-1) != 0 || (Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0);
}

void AudioDevice::RestIfSilent(clock_t::time_point now) {
    rest_check_asked = false;
    if (!IsOpen() || resting)
        return;
    if (Sounding()) {
        heard_at = now;
        AskForRestCheck(sounding_check);
        return;
    }
    const auto silent_for = std::chrono::duration_cast<std::chrono::milliseconds>(now - heard_at);
    if (silent_for >= silence_before_rest)
        Rest();
    else
        AskForRestCheck(silence_before_rest - silent_for);
}

void AudioDevice::Rest() {
    if (music_ticket != 0 && Mix_PlayingMusic() != 0) {
        const double position = Mix_GetMusicPosition(music);
        set_aside_music = position > 0 ? position : 0;
    }
    // Closing halts the music, which calls the music-finished hook once; the music stays
    // held here all the same.
    Mix_CloseAudio();
    resting = true;
}

bool AudioDevice::Wake() {
    if (!IsOpen())
        return false;
    if (resting) {
        if (!OpenMixer(*format, 0))
            return false;
        resting = false;
    }
    Heard();
    return true;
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
    if (chunk == nullptr || !Wake())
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
    return IsOpen() && !resting && claim.ticket != 0 &&
           static_cast<size_t>(claim.channel) < channel_tickets.size() &&
           channel_tickets[static_cast<size_t>(claim.channel)] == claim.ticket &&
           Mix_Playing(claim.channel) != 0;
}

uint64_t AudioDevice::StartMusic(_Mix_Music* started, bool repeat, double position) {
    if (started == nullptr || !Wake())
        return 0;
    // A format that cannot seek fails to start at a position: it starts from the beginning.
    const int loops = repeat ? -1 : 0;
    if (Mix_FadeInMusicPos(started, loops, 0, position) != 0 &&
        (position == 0 || Mix_PlayMusic(started, loops) != 0))
        return 0;
    music = started;
    set_aside_music.reset();
    music_ticket = ++last_ticket;
    return music_ticket;
}

bool AudioDevice::HoldsMusic(uint64_t ticket) const {
    return IsOpen() && ticket != 0 && music_ticket == ticket &&
           (set_aside_music.has_value() || (!resting && Mix_PlayingMusic() != 0));
}

bool AudioDevice::MusicPaused() const {
    return set_aside_music.has_value() || Mix_PausedMusic() != 0;
}

void AudioDevice::PauseMusic() {
    if (!set_aside_music)
        Mix_PauseMusic();
}

void AudioDevice::ResumeMusic(bool repeat) {
    if (set_aside_music) {
        const uint64_t ticket = music_ticket;
        if (StartMusic(music, repeat, *set_aside_music) != 0)
            music_ticket = ticket;
    } else if (Wake()) {
        Mix_ResumeMusic();
    }
}

void AudioDevice::RepeatMusic(bool repeat) {
    if (set_aside_music)
        return; // it starts again with the new count when resumed
    // The loop count is fixed when a track starts: start it again where it stands.
    const double position = Mix_GetMusicPosition(music);
    const bool paused = Mix_PausedMusic() != 0;
    const uint64_t ticket = music_ticket;
    if (StartMusic(music, repeat, position > 0 ? position : 0) == 0)
        return;
    music_ticket = ticket;
    if (paused)
        Mix_PauseMusic();
}

void AudioDevice::HaltMusic() {
    if (set_aside_music)
        set_aside_music.reset();
    else
        Mix_HaltMusic();
}

} // namespace tilvora
