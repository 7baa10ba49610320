/*
 * Synthesises each effect into a float buffer at sound_rate samples per second, from sines,
 * decaying envelopes and, for the explosion, filtered noise. Each sound starts from a silent
 * buffer, most sized by the style's decay, fills it sample by sample from the sample's time, and
 * all but the looping move sound pass through Faded before they are returned.
 */
#include "ThemeSounds.h"

#include "ThemeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tilvora {

namespace {

constexpr double two_pi = 2 * std::numbers::pi;

samples_t Silence(double seconds) {
    // Truncates to whole samples: 0.4 s at 22050 Hz gives 8820.
    return samples_t(static_cast<size_t>(seconds * sound_rate), 0.0f);
}

double Time(size_t i) {
    return static_cast<double>(i) / sound_rate;
}

// Short linear ramps at both ends, so a one-shot sound starts and stops without a click.
samples_t Faded(samples_t samples) {
    const size_t in = sound_rate / 1000;
    // The fade-in lasts 22 samples (1 ms) and the fade-out 88 (4 ms), the fade-out capped at half
    // the buffer.
    const size_t out = std::min(samples.size() / 2, size_t{sound_rate * 4 / 1000});
    for (size_t i = 0; i < in && i < samples.size(); ++i)
        samples[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
    return samples;
}

// A bell-like note: a few harmonics under an exponential decay, added at offset (wrapping).
void AddBell(samples_t& out, double start, double frequency, double level, double decay,
             double overtones) {
    const auto first = static_cast<size_t>(start * sound_rate);
    // The note runs for six decay times, by which its envelope has fallen below e^-6. Samples are
    // added, not written, so notes overlap, and any index past the end wraps to the buffer's
    // start.
    const size_t length = static_cast<size_t>(decay * 6 * sound_rate);
    for (size_t i = 0; i < length; ++i) {
        const double t = Time(i);
        // A 2.5 ms linear attack (t * 400 reaches 1 at 1/400 s), then exponential decay; the
        // second and third harmonics fade faster, over 0.12 s and 0.06 s.
        const double envelope = std::min(1.0, t * 400) * std::exp(-t / decay);
        const double tone =
            std::sin(two_pi * frequency * t) +
            0.35 * overtones * std::sin(two_pi * 2 * frequency * t) * std::exp(-t / 0.12) +
            0.12 * overtones * std::sin(two_pi * 3 * frequency * t) * std::exp(-t / 0.06);
        out[(first + i) % out.size()] += static_cast<float>(level * envelope * tone);
    }
}

double Note(int semitones_from_a4) {
    // Equal temperament from 440 Hz: 3 semitones gives about 523.25 Hz, C5.
    return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0);
}

} // namespace

samples_t PickSound(const sound_style_t& style) {
    samples_t out = Silence(0.09 * style.decay);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // The frequency rises from 700 Hz by 500 Hz every 0.09 s. Phase is accumulated rather than
        // taken as f * t, so the changing frequency does not make it jump.
        phase += two_pi * (700 + 500 * t / 0.09) * style.pitch / sound_rate;
        const double envelope = std::exp(-t / (0.028 * style.decay));
        out[i] = static_cast<float>(
            0.5 * envelope * (std::sin(phase) + 0.3 * style.overtones * std::sin(2 * phase)));
    }
    return Faded(out);
}

samples_t MoveSound(const sound_style_t& style) {
    samples_t out = Silence(0.4); // 220, 330 and 5 Hz all complete whole cycles in 0.4 s
    const double p = style.pitch;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // A swell between 0.2 and 1.0, five times a second.
        const double swell = 0.6 + 0.4 * std::cos(two_pi * 5 * t);
        const double tone = std::sin(two_pi * 220 * p * t) +
                            0.5 * style.overtones * std::sin(two_pi * 330 * p * t) +
                            0.2 * style.overtones * std::sin(two_pi * 660 * p * t);
        out[i] = static_cast<float>(0.16 * swell * tone);
    }
    // Not faded: ramps at the ends would put a dip where the loop joins.
    return out;
}

samples_t NoPathSound(const sound_style_t& style) {
    samples_t out = Silence(0.3);
    const std::array<double, 2> pitches{196 * style.pitch, 147 * style.pitch};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        const size_t note = t < 0.13 ? 0 : 1;
        // Two notes, the first for 0.13 s; each keeps its own time from zero, so its envelope
        // restarts.
        const double local = t - note * 0.13;
        const double f = pitches[note];
        double tone = std::sin(two_pi * f * local);
        // Odd harmonics 3, 5 and 7 at 1/h of the level, giving a square-like tone.
        for (int h = 3; h <= 7; h += 2)
            tone += style.overtones * std::sin(two_pi * f * h * local) / h;
        out[i] = static_cast<float>(0.32 * std::exp(-local / (0.07 * style.decay)) * tone);
    }
    return Faded(out);
}

samples_t ExplosionSound(const sound_style_t& style) {
    samples_t out = Silence(0.6 * style.decay);
    // A fixed seed makes the noise the same on every build.
    ArtRandom random(99);
    double smooth = 0;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        const double cutoff = 0.05 + 0.45 * style.overtones * std::exp(-t / 0.08);
        // A one-pole low-pass on white noise from -1 to 1; the cutoff starts high and closes over
        // about 0.08 s, so the noise grows darker.
        smooth += cutoff * ((random.Next() * 2 - 1) - smooth);
        // A low rumble swept down from 110 Hz toward 40 Hz.
        phase += two_pi * (40 + 70 * std::exp(-t / 0.06)) * style.pitch / sound_rate;
        const double envelope = std::min(1.0, t * 600) * std::exp(-t / (0.16 * style.decay));
        out[i] = static_cast<float>(envelope * (0.7 * smooth * 2.2 + 0.45 * std::sin(phase)));
    }
    return Faded(out);
}

samples_t LevelUpSound(const sound_style_t& style) {
    samples_t out = Silence(1.1 * style.decay);
    const std::array<int, 5> arpeggio{3, 7, 10, 15, 19}; // C5 E5 G5 C6 E6
    for (size_t n = 0; n < arpeggio.size(); ++n)
        AddBell(out, 0.075 * n, Note(arpeggio[n]) * style.pitch, 0.2,
                (n + 1 == arpeggio.size() ? 0.3 : 0.16) * style.decay, style.overtones);
    // A quieter Note(22), about 1568 Hz, follows 0.375 s in, after the fifth bell.
    AddBell(out, 0.075 * arpeggio.size(), Note(22) * style.pitch, 0.1, 0.25 * style.decay,
            style.overtones);
    return Faded(out);
}

samples_t ButtonOverSound(const sound_style_t& style) {
    samples_t out = Silence(0.035 * style.decay);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // A 1760 Hz ping, 35 ms long, decaying with an 8 ms time constant.
        out[i] = static_cast<float>(0.22 * std::exp(-t / (0.008 * style.decay)) *
                                    std::sin(two_pi * 1760 * style.pitch * t));
    }
    return Faded(out);
}

samples_t ButtonDownSound(const sound_style_t& style) {
    samples_t out = Silence(0.08 * style.decay);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // A short downward chirp under a 12 ms decay, over a 210 Hz body that decays over 25 ms;
        // the overtones setting scales only the chirp.
        const double click = std::sin(two_pi * (950 - 3000 * t) * style.pitch * t) *
                             std::exp(-t / (0.012 * style.decay));
        const double body =
            std::sin(two_pi * 210 * style.pitch * t) * std::exp(-t / (0.025 * style.decay));
        out[i] = static_cast<float>(0.35 * style.overtones * click + 0.3 * body);
    }
    return Faded(out);
}

} // namespace tilvora
