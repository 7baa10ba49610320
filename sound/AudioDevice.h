// The one audio output of the program. Sounds and music hold a reference to it, so it closes
// only after the last of them is released. When no output can be opened the device stays
// closed and every sound and music operation does nothing: the game plays silently.
//
// An open device rests while nothing sounds: after silence_before_rest without an effect or
// playing music it closes the output, so that neither SDL nor the sound server mixes silence,
// and the next sound opens it again in the same format. Decoded sounds and the music stay.
#pragma once

#include "PcmLayout.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace tilvora {

// One start of a sound on a mixer channel. The ticket tells this start apart from a later
// sound that reuses the channel after this one ended.
struct channel_claim_t {
    int channel = -1;
    uint64_t ticket = 0;
};

// The format the output was first opened in; a reopening after a rest uses it again, so the
// sounds decoded for it stay right.
struct output_format_t {
    int frequency = 0;
    uint16_t sample_format = 0;
    int channels = 0;
};

// A music track as the device starts it: the decoder, and for a WAV file the file it reads
// and its frame layout, so that a start at a position lands on the exact frame.
struct music_track_t {
    _Mix_Music* music = nullptr;
    SDL_RWops* source = nullptr;
    std::optional<pcm_layout_t> pcm;
};

class AudioDevice {
  public:
    using clock_t = std::chrono::steady_clock;
    // Asks the owner to call RestIfSilent once the given time has passed.
    using rest_timer_t = std::function<void(std::chrono::milliseconds)>;
    static constexpr std::chrono::milliseconds silence_before_rest{2000};
    // How often a device that sounds checks again whether it has fallen silent.
    static constexpr std::chrono::milliseconds sounding_check{500};

    // The default output, or a closed device when there is none (no message is shown).
    static std::shared_ptr<AudioDevice> Open();
    // A device that stays closed until FinishOpening opens its output, so that a slow sound
    // system (ALSA without a sound card waits 100 ms) need not hold up the game's first frame.
    // It opens on the caller's thread, not beside the start-up: SDL connects to the session bus
    // and holds the bus library's lock meanwhile; where no bus runs, it forks a helper process.
    // A child forked while other threads allocate can hang (the sanitizer builds' allocator
    // does), and the window's own bus connection, made as it is shown, then waits forever.
    static std::shared_ptr<AudioDevice> OpenLater();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the output of a device made by OpenLater: the device is open from now on when the
    // output could be opened. Does nothing for any other device, or a second time.
    void FinishOpening();
    // True when sounds can be decoded and played, the output resting or not.
    bool IsOpen() const { return format.has_value(); }
    // True while the opening of a device made by OpenLater is still to come.
    bool IsOpening() const { return opening.valid(); }
    // True while the output is closed for silence.
    bool IsResting() const { return resting; }
    const output_format_t& Format() const { return *format; }

    // Without a rest timer (the default) the output stays open as long as the device.
    void SetRestTimer(rest_timer_t timer);
    // Closes the output when nothing has sounded for silence_before_rest up to now; otherwise
    // asks the rest timer for another call. Paused effects keep the output; paused music
    // is set aside and goes on from where it stood when it plays again.
    void RestIfSilent(clock_t::time_point now);
    // Opens a resting output again. False when it could not be opened: nothing sounds then,
    // and the next sound tries again.
    bool Wake();

    // Starts a sound on a free channel, adding channels when every one is busy (paused ones
    // count as busy), so a new start never cuts another sound short. Empty claim on failure.
    channel_claim_t StartChunk(Mix_Chunk* chunk, bool repeat);
    // Whether the claimed channel still plays, or holds paused, this start's sound.
    bool Holds(const channel_claim_t& claim) const;

    // Starts a music in the one music slot at a position in seconds, replacing whatever music
    // played there; returns the start's ticket, 0 on failure.
    uint64_t StartMusic(const music_track_t& track, bool repeat, double position = 0);
    // Whether the music slot still plays, or holds paused, the music of this ticket.
    bool HoldsMusic(uint64_t ticket) const;
    // The music slot's state and operations; the caller holds the music's ticket.
    bool MusicPaused() const;
    void PauseMusic();
    void ResumeMusic(bool repeat);
    // The music goes on from the frame last heard, now repeating at its end or not.
    void RepeatMusic(bool repeat);
    void HaltMusic();

  private:
    explicit AudioDevice(std::optional<output_format_t> format) : format(format) {}
    int FreeChannel();
    bool Sounding() const;
    void Rest();
    void Heard();
    void AskForRestCheck(std::chrono::milliseconds delay);
    void ListenToMixing();
    // Counts the frames mixed of the music; SDL calls it after every mixed buffer.
    static void CountMusicFrames(void* device, uint8_t* stream, int length);
    // Where the music stands in what was heard, in seconds; the caller holds the output lock.
    double HeardMusicPosition() const;

    std::optional<output_format_t> format;
    std::future<std::optional<output_format_t>> opening;
    uint64_t last_ticket = 0;
    std::vector<uint64_t> channel_tickets;
    uint32_t output_id = 0; // the SDL audio device the mixer opened, for its lock
    int output_frame_bytes = 0;
    music_track_t music;
    uint64_t music_ticket = 0;
    // Where the current start of the music began and the frames of it mixed since, written
    // by the audio thread under the output lock: the decoder reads ahead of what is heard.
    double music_origin = 0;
    uint64_t music_frames = 0;
    bool music_repeats = false;
    // Where the paused music stood when the output closed; it starts there when resumed.
    std::optional<double> set_aside_music;

    bool resting = false;
    rest_timer_t rest_timer;
    bool rest_check_asked = false;
    clock_t::time_point heard_at;
};

} // namespace tilvora
