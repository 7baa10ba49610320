// The one audio output of the program. Sounds and music hold a reference to it, so it closes
// only after the last of them is released. When no output can be opened the device stays
// closed and every sound and music operation does nothing: the game plays silently.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace tilvora {

// One start of a sound on a mixer channel. The ticket tells this start apart from a later
// sound that reuses the channel after this one ended.
struct channel_claim_t {
    int channel = -1;
    uint64_t ticket = 0;
};

class AudioDevice {
  public:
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
    bool IsOpen() const { return open; }
    // True while the opening of a device made by OpenLater is still to come.
    bool IsOpening() const { return opening.valid(); }

    // Starts a sound on a free channel, adding channels when every one is busy (paused ones
    // count as busy), so a new start never cuts another sound short. Empty claim on failure.
    channel_claim_t StartChunk(Mix_Chunk* chunk, bool repeat);
    // Whether the claimed channel still plays, or holds paused, this start's sound.
    bool Holds(const channel_claim_t& claim) const;

    // Starts a music in the one music slot, replacing whatever music played there; returns
    // the start's ticket, 0 on failure.
    uint64_t StartMusic(_Mix_Music* music, bool repeat);
    // Whether the music slot still plays, or holds paused, the music of this ticket.
    bool HoldsMusic(uint64_t ticket) const;

  private:
    explicit AudioDevice(bool open) : open(open) {}
    int FreeChannel();

    bool open;
    std::future<bool> opening;
    uint64_t last_ticket = 0;
    std::vector<uint64_t> channel_tickets;
    uint64_t music_ticket = 0;
};

} // namespace tilvora
