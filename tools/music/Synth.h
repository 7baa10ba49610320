// The instruments of the synthesised music: band-limited oscillators under envelopes, and
// drums made from noise and pitched sine sweeps, all added into a stereo buffer of fixed
// length. Nothing sounds past the buffer's end, so a piece loops without a tail cut off.
#pragma once

#include "Audio.h"

#include <array>
#include <cstdint>

namespace tilvora {

struct voice_t {
    std::array<double, 8> harmonics; // level of each partial, the fundamental first
    double attack;                   // seconds from silence to full level
    double decay;                    // time constant in seconds of the fall toward sustain
    double sustain;                  // level held after the decay, 0 to 1
    double release;                  // seconds of the fade after the note's end
    double vibrato = 0;              // depth as a fraction of the frequency, at 5 Hz
};

class Synth {
  public:
    Synth(int rate, double seconds);

    // A note from start (seconds) held for length, then released; pan from -1 (left) to 1
    // (right). A note that would ring past the end is held shorter, its release ending there.
    void Note(const voice_t& voice, double start, double length, int midi_note, double level,
              double pan);
    void Kick(double start, double level);
    void Snare(double start, double level);
    // A hi-hat: high noise dying away over about length seconds.
    void Hat(double start, double length, double level, double pan);

    // The buffer scaled so that its loudest sample has the size peak.
    audio_t Mastered(double peak) const;

  private:
    // Adds sound(t) for t from 0 to length at start. Whatever the end cuts off fades out over
    // the last few milliseconds instead.
    template <typename Sound> void Render(double start, double length, double pan, Sound sound);
    double Noise();

    audio_t mix;
    uint32_t noise_state = 0x2545F491;
};

} // namespace tilvora
