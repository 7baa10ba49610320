/*
 * Maps a format name to the bytes of its test file. wav and ogg encode the same synthesized
 * two-note chime, rendered afresh on each call, while the tracker formats come from their own
 * builders. An unknown name gives nullopt.
 */
#include "Fixtures.h"

#include "Synth.h"
#include "TrackerFiles.h"
#include "VorbisWriter.h"
#include "WavWriter.h"

namespace tilvora {

namespace {

constexpr int fixture_rate = 22050;

// Two bell notes, C5 then G5.
audio_t Chime() {
    const voice_t bell{{1, 0, 0.3}, 0.003, 0.2, 0, 0.1};
    Synth synth(fixture_rate, 1.0);
    synth.Note(bell, 0, 0.4, 72, 0.5, 0);
    // The second note starts at 0.5 seconds. MIDI 72 and 79 are C5 and G5, counting 60 as C4.
    synth.Note(bell, 0.5, 0.4, 79, 0.5, 0);
    return synth.Mastered(0.7);
}

} // namespace

std::optional<std::vector<uint8_t>> FixtureBytes(std::string_view format) {
    if (format == "wav")
        return WavBytes(Chime());
    if (format == "ogg")
        return VorbisBytes(Chime(), 0.1f, "Tilvora test chime");
    if (format == "mod")
        return ModBytes();
    if (format == "s3m")
        return S3mBytes();
    if (format == "it")
        return ItBytes();
    if (format == "xm")
        return XmBytes();
    return std::nullopt;
}

} // namespace tilvora
