/*
 * Turns a text description of a song into mixed audio. Each section gives one chord per bar, a
 * melody and its drum lines, and the song's shared bass line and arpeggio order are laid over
 * every bar. RenderSong counts all bars first so the Synth can be sized to the whole song, then
 * hands each section to an Arranger at its first bar. The Arranger places notes in seconds using
 * one step of half a beat. Lines are split into whitespace tokens, and any unreadable token or
 * wrong step count throws std::invalid_argument naming the part, so a bad song gives no audio.
 */
#include "Song.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tilvora {

namespace {

// The mixing level each part passes to the synth for its notes and drum hits.
constexpr double lead_level = 0.3;
constexpr double pad_level = 0.055;
constexpr double bass_level = 0.27;
constexpr double arpeggio_level = 0.15;
constexpr double kick_level = 0.5;
constexpr double snare_level = 0.22;
constexpr double hat_level = 0.07;

struct chord_t {
    int root; // pitch class, 0 for C
    bool minor;
};

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;)
        tokens.push_back(token);
    return tokens;
}

[[noreturn]] void Unreadable(const std::string& part, const std::string& token) {
    throw std::invalid_argument("cannot read \"" + token + "\" in the " + part);
}

// The pitch class of a name like "C", "Bb" or "F#" at the front of text; the rest is left.
int PitchClass(std::string_view& text, const std::string& part) {
    // Indexed by letter minus 'a', so A is 9 and C is 0.
    constexpr std::array<int, 7> naturals{9, 11, 0, 2, 4, 5, 7}; // A to G
    // Letters are read case-insensitively. Empty text gives 0, which fails the range test, so it
    // is reported as unreadable.
    const int letter = text.empty() ? 0 : std::tolower(static_cast<unsigned char>(text[0]));
    if (letter < 'a' || letter > 'g')
        Unreadable(part, std::string(text));
    int pitch = naturals[static_cast<size_t>(letter - 'a')];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        // A flat adds 11 instead of subtracting 1 so the value stays non-negative before % 12.
        // "Cb" gives 11, and "B#" gives 12, which becomes 0.
        pitch += text[0] == '#' ? 1 : 11;
        text.remove_prefix(1);
    }
    return pitch % 12;
}

std::vector<chord_t> Chords(const std::string& line) {
    std::vector<chord_t> chords;
    for (const std::string& token : Tokens(line)) {
        std::string_view rest = token;
        const int root = PitchClass(rest, "chords");
        // Only nothing or "m" may follow the root. "Am" is A minor, and "A7" throws.
        if (rest != "" && rest != "m")
            Unreadable("chords", token);
        chords.push_back({root, rest == "m"});
    }
    return chords;
}

// A note name with its octave ("c4" is MIDI note 60), or -1 for "-" and 0 for ".".
int Step(const std::string& token, const std::string& part) {
    if (token == "-")
        return -1;
    if (token == ".")
        return 0;
    std::string_view rest = token;
    const int pitch = PitchClass(rest, part);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8')
        Unreadable(part, token);
    // Octave digit d gives 12 * (d + 1) + pitch, so "c4" is 60, "a4" is 69 and "c0" is 12. Real
    // notes are therefore never 0 or -1, and Melody can tell them from holds and rests.
    return 12 * (rest[0] - '0' + 1) + pitch;
}

// Each "." lengthens the step before it; the tokens must fill whole bars.
std::vector<std::string> BarTokens(const std::string& line, size_t bars, const std::string& part) {
    std::vector<std::string> tokens = Tokens(line);
    // The count must equal bars times steps_per_bar exactly. Any other count throws, naming the
    // part and both numbers.
    if (tokens.size() != bars * steps_per_bar)
        throw std::invalid_argument("the " + part + " has " + std::to_string(tokens.size()) +
                                    " steps, not " + std::to_string(bars * steps_per_bar));
    return tokens;
}

// How many steps the token at i sounds: itself and the holds after it.
size_t HeldSteps(const std::vector<std::string>& tokens, size_t i) {
    // For tokens "c4 . . d4", the token at 0 sounds for 3 steps.
    size_t steps = 1;
    while (i + steps < tokens.size() && tokens[i + steps] == ".")
        ++steps;
    return steps;
}

class Arranger {
  public:
    // At tempo 120 a step is 0.25 seconds. synth is sized from step, which is correct only because
    // step is declared before synth and so initialised first.
    Arranger(const song_t& song, int rate, int bars)
        : song(song), step(60.0 / song.tempo / 2), synth(rate, bars * steps_per_bar * step) {}

    void Section(const section_t& section, int first_bar) {
        const std::vector<chord_t> chords = Chords(section.chords);
        const double start = first_bar * steps_per_bar * step;
        // The melody must fill exactly as many bars as the section has chords.
        Melody(BarTokens(section.melody, chords.size(), "melody"), start);
        for (size_t bar = 0; bar < chords.size(); ++bar) {
            const double bar_start = start + bar * steps_per_bar * step;
            Pad(chords[bar], bar_start);
            Bass(chords[bar], bar_start);
            if (section.arpeggio)
                Arpeggio(chords[bar], bar_start);
            Drums(section, bar_start);
        }
    }

    audio_t Mastered() const { return synth.Mastered(0.8); }

  private:
    void Melody(const std::vector<std::string>& tokens, double start) {
        for (size_t i = 0; i < tokens.size(); ++i) {
            const int note = Step(tokens[i], "melody");
            if (note > 0)
                synth.Note(song.lead, start + i * step, (HeldSteps(tokens, i) - 0.1) * step, note,
                           lead_level, -0.15);
        }
    }

    // Close position from the root in the octave below middle C, spread across the stereo.
    void Pad(chord_t chord, double start) {
        // Root, third (3 semitones for minor, 4 for major) and fifth. The pans come out as -0.35,
        // 0 and 0.35.
        const std::array<int, 3> tones{0, chord.minor ? 3 : 4, 7};
        for (size_t i = 0; i < tones.size(); ++i)
            synth.Note(song.pad, start, steps_per_bar * step, 48 + chord.root + tones[i], pad_level,
                       0.35 * (static_cast<double>(i) - 1));
    }

    void Bass(chord_t chord, double start) {
        // The song-wide bass line is parsed again for every bar and must be exactly one bar long.
        const std::vector<std::string> tokens = BarTokens(song.bass_line, 1, "bass line");
        // The root between G1 and F#2, so that every key sits in the same range.
        const int root = 36 + (chord.root > 6 ? chord.root - 12 : chord.root);
        for (size_t i = 0; i < tokens.size(); ++i) {
            const std::string& token = tokens[i];
            if (token == "." || token == "-")
                continue;
            // "r" plays the root, "f" the fifth and "o" the octave. A hold "." extends the bass
            // note before it through HeldSteps.
            if (token != "r" && token != "f" && token != "o")
                Unreadable("bass line", token);
            const int note = root + (token == "f" ? 7 : token == "o" ? 12 : 0);
            synth.Note(song.bass, start + i * step, (HeldSteps(tokens, i) - 0.15) * step, note,
                       bass_level, 0);
        }
    }

    void Arpeggio(chord_t chord, double start) {
        const int third = chord.minor ? 3 : 4;
        const std::array<int, 5> tones{0, third, 7, 12, 12 + third};
        const std::vector<std::string> tokens = BarTokens(song.arpeggio_order, 1, "arpeggio");
        for (size_t i = 0; i < tokens.size(); ++i) {
            const std::string& token = tokens[i];
            // Each token must be one digit indexing tones, 0 to 4, counted up from 60 + root. A
            // hold "." is not allowed here, and every arpeggio note lasts exactly one step.
            if (token.size() != 1 || token[0] < '0' || token[0] >= '0' + int(tones.size()))
                Unreadable("arpeggio", token);
            synth.Note(song.arpeggio, start + i * step, step,
                       60 + chord.root + tones[token[0] - '0'], arpeggio_level, 0.35);
        }
    }

    void Drums(const section_t& section, double start) {
        const auto hits = [&](const std::string& line, const std::string& part, auto strike) {
            // An empty drum line leaves that drum silent in the section. A non-empty one must be
            // exactly one bar.
            if (line.empty())
                return;
            const std::vector<std::string> tokens = BarTokens(line, 1, part);
            for (size_t i = 0; i < tokens.size(); ++i) {
                if (tokens[i] != "." && tokens[i] != "x" && tokens[i] != "o")
                    Unreadable(part, tokens[i]);
                if (tokens[i] != ".")
                    strike(start + i * step, tokens[i] == "o");
            }
        };
        hits(section.kick, "kick", [&](double at, bool) { synth.Kick(at, kick_level); });
        hits(section.snare, "snare", [&](double at, bool) { synth.Snare(at, snare_level); });
        // "o" gives the open hi-hat, which rings 0.09 s instead of 0.025 s. For kick and snare,
        // "o" sounds the same as "x".
        hits(section.hat, "hi-hat",
             [&](double at, bool open) { synth.Hat(at, open ? 0.09 : 0.025, hat_level, 0.3); });
    }

    const song_t& song;
    double step; // seconds
    Synth synth;
};

} // namespace

audio_t RenderSong(const song_t& song, int rate) {
    int bars = 0;
    // The chords are parsed here only to count bars. Section parses them again, and the running
    // first_bar relies on both passes giving the same count.
    for (const section_t& section : song.sections)
        bars += static_cast<int>(Chords(section.chords).size());
    Arranger arranger(song, rate, bars);
    int first_bar = 0;
    for (const section_t& section : song.sections) {
        arranger.Section(section, first_bar);
        first_bar += static_cast<int>(Chords(section.chords).size());
    }
    return arranger.Mastered();
}

} // namespace tilvora
