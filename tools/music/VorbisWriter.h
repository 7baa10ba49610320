// Encodes sampled sound as an Ogg Vorbis file with libvorbis's variable bit-rate encoder.
#pragma once

#include "Audio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tilvora {

// quality from -0.1 (smallest) to 1 (best); title goes into the TITLE comment. The decoded
// file has exactly the frames given. Throws std::runtime_error when the encoder refuses
// the rate, channels or quality.
std::vector<uint8_t> VorbisBytes(const audio_t& audio, float quality, const std::string& title);

} // namespace tilvora
