// A piece of music written as text, one line per part with a fixed number of steps a bar,
// and its rendering with the instruments of Synth. The piece's length is whole bars and
// nothing rings past its end, so it repeats seamlessly.
#pragma once

#include "Audio.h"
#include "Synth.h"

#include <string>
#include <vector>

namespace tilvora {

inline constexpr int steps_per_bar = 8; // eighth notes in 4/4

// Part lines are tokens separated by spaces, steps_per_bar of them a bar.
struct section_t {
    std::string chords{}; // one chord a bar: root, "b" or "#", "m" for minor, e.g. "F#m"
    std::string melody{}; // a note ("a4", "bb4", "f#5") starts, "." holds it, "-" rests
    // One bar of drums, played in every bar of the section: "x" strikes, "o" is an open
    // hi-hat, "." is silent. Empty when the section has no such drum.
    std::string kick{};
    std::string snare{};
    std::string hat{};
    bool arpeggio = false; // chord tones picked out in steps over the pad
};

struct song_t {
    std::string title;
    double tempo; // beats (quarter notes) a minute
    voice_t lead, pad, bass, arpeggio;
    // One bar of bass: "r" root, "f" fifth, "o" octave above, "." holds, "-" rests.
    std::string bass_line;
    // One bar of indices into the chord's root, third, fifth, octave and tenth.
    std::string arpeggio_order;
    std::vector<section_t> sections;
};

// Stereo at rate. Throws std::invalid_argument naming the part when a line cannot be read.
audio_t RenderSong(const song_t& song, int rate);

} // namespace tilvora
