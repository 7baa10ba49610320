/*
 * Synthesises notes and drums sample by sample into the stereo buffer the constructor allocates.
 * Each sound goes through Render, which places it at its start time, pans it and clips it at the
 * buffer's end. Note shortens its hold so its release can finish by the end, while the drums rely
 * on Render's short fade. Snare and Hat draw from one shared noise state, so the order of calls
 * decides which noise each hit gets. Mastered returns a normalised copy and leaves the mix
 * unchanged.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tilvora {

namespace {

constexpr double two_pi = 2 * std::numbers::pi;
constexpr double cut_fade = 0.01;

// Level at time t of an envelope held for hold seconds and then released.
double Envelope(const voice_t& voice, double t, double hold) {
    // Time is frozen at hold, so the release starts from whatever level the attack or decay had
    // reached. For example, the night lead (attack 0.04, decay 0.4, sustain 0.7) at 0.44 s gives
    // 0.7 + 0.3·e⁻¹ ≈ 0.81.
    const double held = std::min(t, hold);
    double level = std::min(1.0, held / voice.attack);
    if (held > voice.attack)
        level =
            voice.sustain + (1 - voice.sustain) * std::exp(-(held - voice.attack) / voice.decay);
    // After hold, the level falls linearly to zero over release seconds and stays at zero.
    if (t > hold)
        level *= std::max(0.0, 1 - (t - hold) / voice.release);
    return level;
}

// Equal temperament from note 69 at 440 Hz: note 81 gives 880 Hz and note 62 about 293.7 Hz.
double NoteFrequency(int midi_note) {
    return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0);
}

} // namespace

Synth::Synth(int rate, double seconds) {
    mix.rate = rate;
    mix.channels = 2;
    mix.samples.assign(2 * static_cast<size_t>(std::lround(seconds * rate)), 0.0f);
}

template <typename Sound> void Synth::Render(double start, double length, double pan, Sound sound) {
    const auto first = static_cast<size_t>(std::lround(start * mix.rate));
    const size_t frames = mix.Frames();
    if (first >= frames)
        return;
    // wanted is truncated, so a sound never overruns its length. count drops below wanted only
    // when the buffer ends first, and only then is a fade applied. At 48000 Hz the fade lasts 480
    // frames, and its gain reaches 0 on the last frame.
    const auto wanted = static_cast<size_t>(length * mix.rate);
    const size_t count = std::min(wanted, frames - first);
    const size_t fade = count < wanted ? static_cast<size_t>(cut_fade * mix.rate) : 0;
    // Equal-power panning.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    // A pan of -1, 0 or 1 gives angles 0, π/4 or π/2. The centre sends about 0.707 to each side,
    // so the summed power stays constant.
    const double left = std::cos(angle);
    const double right = std::sin(angle);
    for (size_t i = 0; i < count; ++i) {
        // sound is called once per frame in order, so the lambdas can keep running state such as
        // phase or the previous noise value.
        double value = sound(static_cast<double>(i) / mix.rate);
        if (count - i <= fade)
            value *= static_cast<double>(count - i - 1) / fade;
        mix.samples[2 * (first + i)] += static_cast<float>(value * left);
        mix.samples[2 * (first + i) + 1] += static_cast<float>(value * right);
    }
}

double Synth::Noise() {
    // A xorshift step on the 32-bit state, scaled to the range -1 to 1.
    noise_state ^= noise_state << 13;
    noise_state ^= noise_state >> 17;
    noise_state ^= noise_state << 5;
    return noise_state / 2147483648.0 - 1;
}

void Synth::Note(const voice_t& voice, double start, double length, int midi_note, double level,
                 double pan) {
    const double end = static_cast<double>(mix.Frames()) / mix.rate;
    // Hold is cut so that hold plus release ends at the buffer's end, and is never less than zero.
    // A note starting within one release of the end still runs past it, and Render fades it.
    const double hold = std::max(0.0, std::min(length, end - start - voice.release));
    const double frequency = NoteFrequency(midi_note);
    const double nyquist = mix.rate / 2.0;
    double phase = 0;
    Render(start, hold + voice.release, pan, [&](double t) {
        // Phase is accumulated frame by frame, so the 5 Hz vibrato bends the pitch without jumps.
        phase += two_pi * frequency * (1 + voice.vibrato * std::sin(two_pi * 5 * t)) / mix.rate;
        double tone = 0;
        for (size_t h = 0; h < voice.harmonics.size(); ++h) {
            // Partials above 0.9 of Nyquist are dropped to avoid aliasing. At 44100 Hz the limit
            // is 19845 Hz, so a 3000 Hz note keeps only its first six partials.
            if (voice.harmonics[h] != 0 && frequency * (h + 1) < nyquist * 0.9)
                tone += voice.harmonics[h] * std::sin((h + 1) * phase);
        }
        return level * Envelope(voice, t, hold) * tone;
    });
}

void Synth::Kick(double start, double level) {
    double phase = 0;
    Render(start, 0.45, 0, [&](double t) {
        // Pitch sweeps from 130 Hz down toward 45 Hz with a 35 ms time constant, under a 2 ms
        // attack and a 0.14 s decay.
        phase += two_pi * (45 + 85 * std::exp(-t / 0.035)) / mix.rate;
        return level * std::min(1.0, t / 0.002) * std::exp(-t / 0.14) * std::sin(phase);
    });
}

void Synth::Snare(double start, double level) {
    double previous = 0;
    Render(start, 0.3, 0.1, [&](double t) {
        const double noise = Noise();
        // Subtracting part of the previous noise sample tilts the noise toward high frequencies. A
        // decaying 185 Hz sine supplies the body.
        const double bright = noise - 0.6 * previous;
        previous = noise;
        const double body = std::sin(two_pi * 185 * t) * std::exp(-t / 0.04);
        return level * std::min(1.0, t / 0.001) *
               (0.55 * bright * std::exp(-t / 0.07) + 0.6 * body);
    });
}

void Synth::Hat(double start, double length, double level, double pan) {
    double previous = 0;
    // Rendering for five time constants lets the decay fall to about 0.7 percent. Differencing
    // successive noise samples keeps only the hiss.
    Render(start, length * 5, pan, [&](double t) {
        const double noise = Noise();
        const double high = noise - previous;
        previous = noise;
        return level * std::min(1.0, t / 0.001) * std::exp(-t / length) * 0.5 * high;
    });
}

audio_t Synth::Mastered(double peak) const {
    audio_t out = mix;
    float loudest = 0;
    for (float sample : out.samples)
        loudest = std::max(loudest, std::abs(sample));
    // A silent buffer is returned unscaled instead of being divided by zero.
    if (loudest > 0) {
        for (float& sample : out.samples)
            sample *= static_cast<float>(peak / loudest);
    }
    return out;
}

} // namespace tilvora
