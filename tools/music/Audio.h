// Sampled sound as the music tool makes it: frames of one or two channels, interleaved,
// each sample in -1 to 1.
#pragma once

#include <cstddef>
#include <vector>

namespace tilvora {

struct audio_t {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

} // namespace tilvora
