// The frame layout of a WAV file's samples, read from the head of the file. SDL_mixer 2.6
// seeks in WAV music only to whole seconds; with the layout a start can land on the exact
// frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tilvora {

// How much of a file's head is searched for its format chunk.
inline constexpr size_t pcm_head_size = 64 * 1024;

struct pcm_layout_t {
    int rate = 0;        // frames per second
    int frame_bytes = 0; // bytes of one frame of all channels, as the decoder reads them
};

// The layout given by the "fmt " chunk of a RIFF WAVE file found in head; nothing when head
// is no such file, the chunk lies beyond it or its values make no sense.
std::optional<pcm_layout_t> ReadPcmLayout(std::span<const uint8_t> head);

} // namespace tilvora
