// Writes 16-bit PCM WAV files.
#pragma once

#include "Audio.h"

#include <cstdint>
#include <vector>

namespace tilvora {

std::vector<uint8_t> WavBytes(const audio_t& audio);

} // namespace tilvora
