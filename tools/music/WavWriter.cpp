/*
 * Builds a whole WAV file in memory: a 44-byte RIFF header for 16-bit PCM, then every sample in
 * order, each clamped to [-1, 1] and scaled by 32767.
 */
#include "WavWriter.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>

namespace tilvora {

std::vector<uint8_t> WavBytes(const audio_t& audio) {
    const auto data_size = static_cast<uint32_t>(audio.samples.size() * 2);
    const auto frame_size = static_cast<uint32_t>(audio.channels * 2);
    ByteWriter out;
    out.Field("RIFF", 4);
    out.U32(36 + data_size);
    out.Field("WAVEfmt ", 8);
    out.U32(16); // format chunk size
    out.U16(1);  // PCM
    out.U16(static_cast<uint32_t>(audio.channels));
    out.U32(static_cast<uint32_t>(audio.rate));
    out.U32(static_cast<uint32_t>(audio.rate) * frame_size); // bytes per second
    out.U16(frame_size);
    out.U16(16); // bits per sample
    out.Field("data", 4);
    out.U32(data_size);
    for (float sample : audio.samples)
        out.U16(static_cast<uint16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    return out.Take();
}

} // namespace tilvora
