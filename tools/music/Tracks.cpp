/*
 * Defines the game's two pieces as song_t values for RenderSong, built from eight voices and the
 * text of each section's parts. Each voice is a set of partial levels plus envelope times. Every
 * section has eight chords, one a bar, and a melody of eight groups of steps_per_bar tokens, so
 * chords and melody always cover the same bars. The drum lines are a single bar each, repeated
 * through their section.
 */
#include "Tracks.h"

namespace tilvora {

namespace {

// Fields in order: partial levels (unlisted ones are zero), attack, decay, sustain, release and
// vibrato. The night voices have slower attacks and longer releases than the day ones; the pad,
// for example, swells over 0.6 s and fades over 0.8 s.
constexpr voice_t night_lead{{1, 0.3, 0.12, 0.05}, 0.04, 0.4, 0.7, 0.35, 0.004};
constexpr voice_t night_pad{{1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.14, 0.12}, 0.6, 1.0, 0.8, 0.8, 0.002};
constexpr voice_t night_bass{{1, 0.4, 0.15}, 0.01, 0.5, 0.6, 0.15};
// With a sustain of 0, bell and pluck die away after their decay however long a step is held. The
// bell has odd partials only.
constexpr voice_t night_bell{{1, 0, 0.3, 0, 0.1}, 0.003, 0.25, 0, 0.1};

constexpr voice_t day_lead{{1, 0.5, 0.33, 0.2, 0.15, 0.1}, 0.01, 0.2, 0.55, 0.12, 0.003};
constexpr voice_t day_pad{{1, 0.3, 0.2, 0.1}, 0.15, 0.6, 0.6, 0.4};
constexpr voice_t day_bass{{1, 0.6, 0.3, 0.15}, 0.005, 0.15, 0.5, 0.06};
constexpr voice_t day_pluck{{1, 0.4, 0.2}, 0.002, 0.12, 0, 0.05};

} // namespace

// At 84 beats a minute a step lasts 60/84/2 ≈ 0.357 s, and a bar about 2.86 s.
song_t NightsSong() {
    // i VI III VII, then towards the dominant; the last bar's A major leads back to the start.
    const std::string verse_chords = "Dm Bb F C Dm Bb Gm A";
    // The c#5 in the last bar is the leading note of D minor over the A chord. The closing "- -"
    // leaves the lead silent for the section's last quarter note.
    const std::string verse = "f5 . . e5 d5 . a4 .   bb4 . d5 . f5 . . .   a5 . g5 f5 e5 . f5 . "
                              "e5 . . . c5 . . -   d5 . f5 . a5 . . g5   f5 . d5 . bb4 . . . "
                              "g4 . bb4 . d5 . e5 .   c#5 . . . . . - -";
    // Three sections follow: a verse with hi-hat only, a chorus that adds kick, snare and
    // arpeggio, and the verse again with its melody varied from the fourth bar. The bass sounds
    // the root on the first step and the fifth on the seventh. The arpeggio climbs to the tenth
    // and back down.
    return {
        .title = "Tilvora Nights",
        .tempo = 84,
        .lead = night_lead,
        .pad = night_pad,
        .bass = night_bass,
        .arpeggio = night_bell,
        .bass_line = "r . . . . . f .",
        .arpeggio_order = "0 1 2 3 4 3 2 1",
        .sections =
            {
                {.chords = verse_chords, .melody = verse, .hat = ". . x . . . x ."},
                {.chords = "Gm Dm Bb F Gm Dm A A",
                 .melody = "d6 . . c6 bb5 . . .   a5 . . . f5 . a5 .   bb5 . a5 g5 f5 . d5 . "
                           "c5 . f5 . a5 . . -   g5 . bb5 . d6 . c6 bb5   a5 . . . . . f5 . "
                           "e5 . g5 . c#5 . e5 .   a4 . . . . . - -",
                 .kick = "x . . . . . x .",
                 .snare = ". . . . x . . .",
                 .hat = "x . x . x . x .",
                 .arpeggio = true},
                {.chords = verse_chords,
                 .melody = "f5 . . e5 d5 . a4 .   bb4 . d5 . f5 . . .   a5 . g5 f5 e5 . f5 . "
                           "g5 . . . e5 . . -   f5 . a5 . d6 . . c6   bb5 . a5 . f5 . d5 . "
                           "e5 . . . g5 . f5 e5   e5 . . . . . - -",
                 .kick = "x . . . . . x .",
                 .snare = ". . . . x . . .",
                 .hat = ". . x . . . x .",
                 .arpeggio = true},
            },
    };
}

// At 116 beats a minute a step lasts about 0.259 s, and a bar about 2.07 s.
song_t DaybreakSong() {
    // I V vi IV for the verse, vi IV I V for the chorus; the last bar's D leads back to G.
    const std::string verse_chords = "G D Em C G D Em C";
    const std::string chorus_chords = "Em C G D Em C Am D";
    // The second and fourth sections share this melody and chord line, and differ in their drums:
    // the fourth opens the hi-hat on every fourth step.
    const std::string chorus = "b5 . . . g5 . e5 .   g5 . . . e5 . c5 .   d5 . g5 . b5 . d6 . "
                               "c6 . b5 . a5 . . -   e6 . d6 . b5 . g5 .   a5 . g5 . e5 . g5 . "
                               "a5 . . . c6 . b5 a5   f#5 . . . a5 . . -";
    // Four sections follow: a verse without arpeggio, the chorus, a verse with a varied melody
    // over a syncopated kick, off-beat open hats and no snare, then the chorus again. The bass
    // line adds an octave jump and a rest to the root and fifth.
    return {
        .title = "Tilvora Daybreak",
        .tempo = 116,
        .lead = day_lead,
        .pad = day_pad,
        .bass = day_bass,
        .arpeggio = day_pluck,
        .bass_line = "r . o r - r f .",
        .arpeggio_order = "0 2 3 2 0 2 3 4",
        .sections =
            {
                {.chords = verse_chords,
                 .melody = "g5 . d5 . g5 a5 b5 .   a5 . f#5 . d5 . - -   e5 . g5 . b5 . a5 g5 "
                           "e5 . . . - - d5 .   b4 . d5 . g5 . b5 .   a5 . . f#5 a5 . d6 . "
                           "b5 . a5 . g5 . e5 .   g5 . . . . . - -",
                 .kick = "x . . . x . . .",
                 .snare = ". . x . . . x .",
                 .hat = "x . x . x . x ."},
                {.chords = chorus_chords,
                 .melody = chorus,
                 .kick = "x . . . x . . x",
                 .snare = ". . x . . . x .",
                 .hat = "x x x x x x x x",
                 .arpeggio = true},
                {.chords = verse_chords,
                 .melody = "g5 . d5 . g5 a5 b5 .   a5 . f#5 . d5 . - -   e5 . g5 . b5 . d6 . "
                           "c6 . . . b5 a5 g5 .   b4 . d5 . g5 . b5 .   a5 . . f#5 a5 . d6 . "
                           "e6 . d6 . b5 . g5 .   a5 . . . . . - -",
                 .kick = "x . . x x . . .",
                 .hat = ". o . o . o . o",
                 .arpeggio = true},
                {.chords = chorus_chords,
                 .melody = chorus,
                 .kick = "x . . . x . . x",
                 .snare = ". . x . . . x .",
                 .hat = "x x x o x x x o",
                 .arpeggio = true},
            },
    };
}

} // namespace tilvora
