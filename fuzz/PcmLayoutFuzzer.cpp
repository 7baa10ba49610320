// Feeds arbitrary bytes to the WAV layout reader as the head of a music file. A layout it gives
// must be one a decoder can step through: a rate and a frame size within their bounds.
#include "PcmLayout.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto layout = tilvora::ReadPcmLayout(std::span(data, size));
    if (layout && (layout->rate <= 0 || layout->frame_bytes <= 0 || layout->frame_bytes > 512))
        __builtin_trap();
    return 0;
}
