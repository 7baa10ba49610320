#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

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

// SDL_mixer 2.6 does not tell which SDL audio device it opened: it is the one open device of
// the process, as the game opens no other.
SDL_AudioDeviceID MixerOutput() {
    constexpr SDL_AudioDeviceID highest_id = 16;
    for (SDL_AudioDeviceID id = 1; id <= highest_id; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

// Holds the output's lock: the audio thread mixes no buffer meanwhile. The lock is recursive,
// so SDL_mixer's own locking inside stays harmless.
class OutputLock {
  public:
    explicit OutputLock(SDL_AudioDeviceID id) : id(id) { SDL_LockAudioDevice(id); }
    ~OutputLock() { SDL_UnlockAudioDevice(id); }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

  private:
    SDL_AudioDeviceID id;
};

// Starts a WAV file at the frame nearest to position: the decoder starts at the beginning of
// the samples, then reads on from that frame. Returns where it started.
std::optional<double> StartPcmAt(const music_track_t& track, int loops, double position) {
    if (Mix_FadeInMusicPos(track.music, loops, 0, 0) != 0)
        return std::nullopt;
    const pcm_layout_t& pcm = *track.pcm;
    const double frames = std::floor(Mix_MusicDuration(track.music) * pcm.rate + 1e-6);
    const double frame = std::clamp(std::round(position * pcm.rate), 0.0, frames);
    const Sint64 samples_start = SDL_RWtell(track.source);
    const Sint64 offset = static_cast<Sint64>(frame) * pcm.frame_bytes;
    if (samples_start < 0 || SDL_RWseek(track.source, samples_start + offset, RW_SEEK_SET) < 0)
        return Mix_PlayMusic(track.music, loops) == 0 ? std::optional(0.0) : std::nullopt;
    return frame / pcm.rate;
}

// Starts the track at position seconds; returns where it started, nothing when it did not.
// Decoders seek to the frame below a time, so half a frame is added. A format that cannot
// seek starts from the beginning.
std::optional<double> StartTrackAt(const music_track_t& track, int loops, double position,
                                   int frequency) {
    if (position <= 0)
        return Mix_PlayMusic(track.music, loops) == 0 ? std::optional(0.0) : std::nullopt;
    if (track.pcm && track.source != nullptr)
        return StartPcmAt(track, loops, position);
    if (Mix_FadeInMusicPos(track.music, loops, 0, position + 0.5 / frequency) == 0)
        return position;
    return Mix_PlayMusic(track.music, loops) == 0 ? std::optional(0.0) : std::nullopt;
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    std::shared_ptr<AudioDevice> device(new AudioDevice(OpenOutput()));
    if (device->IsOpen())
        device->ListenToMixing();
    return device;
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
    if (!IsOpen())
        return;
    ListenToMixing();
    Heard();
}

AudioDevice::~AudioDevice() {
    if (!IsOpen())
        return;
    if (!resting) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::ListenToMixing() {
    output_id = MixerOutput();
    output_frame_bytes = SDL_AUDIO_BITSIZE(format->sample_format) / 8 * format->channels;
    Mix_SetPostMix(CountMusicFrames, this);
}

void AudioDevice::CountMusicFrames(void* device, uint8_t*, int length) {
    auto& self = *static_cast<AudioDevice*>(device);
    if (Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0 && self.output_frame_bytes > 0)
        self.music_frames += static_cast<uint64_t>(length / self.output_frame_bytes);
}

double AudioDevice::HeardMusicPosition() const {
    const double position =
        music_origin + static_cast<double>(music_frames) / static_cast<double>(format->frequency);
    const double duration = Mix_MusicDuration(music.music);
    if (duration <= 0 || position < duration)
        return position;
    return music_repeats ? std::fmod(position, duration) : duration;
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
        const OutputLock lock(output_id);
        set_aside_music = HeardMusicPosition();
    }
    Mix_SetPostMix(nullptr, nullptr);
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
        ListenToMixing();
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

uint64_t AudioDevice::StartMusic(const music_track_t& track, bool repeat, double position) {
    if (track.music == nullptr || !Wake())
        return 0;
    const OutputLock lock(output_id);
    const std::optional<double> origin =
        StartTrackAt(track, repeat ? -1 : 0, position, format->frequency);
    if (!origin)
        return 0;
    music = track;
    music_origin = *origin;
    music_frames = 0;
    music_repeats = repeat;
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
    // SDL_mixer fixes the loop count when a track starts: start it again at the frame last
    // heard, holding the output so that no buffer is mixed in between.
    const OutputLock lock(output_id);
    const double position = HeardMusicPosition();
    const bool paused = Mix_PausedMusic() != 0;
    const uint64_t ticket = music_ticket;
    if (StartMusic(music, repeat, position) == 0)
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
