/*
 * Finds the "fmt " chunk in the head of a RIFF WAVE file and turns its channel count, sample rate
 * and bit depth into a pcm_layout_t. ReadPcmLayout walks the chunk headers, and LayoutOfFmt checks
 * the values.
 */
#include "PcmLayout.h"

#include <cstring>

namespace tilvora {
namespace {

constexpr size_t riff_header_size = 12;
constexpr size_t chunk_header_size = 8;
constexpr size_t fmt_size = 16;
constexpr int highest_rate = 1'000'000;
constexpr int most_channels = 64;

// Builds the value from the last byte down, so the bytes 44 AC 00 00 read as 44100.
uint32_t LittleEndian(std::span<const uint8_t> bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = size; i > 0; --i)
        value = value << 8 | bytes[at + i - 1];
    return value;
}

bool IsTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

std::optional<pcm_layout_t> LayoutOfFmt(std::span<const uint8_t> fmt) {
    const uint32_t channels = LittleEndian(fmt, 2, 2);
    const uint32_t rate = LittleEndian(fmt, 4, 4);
    const uint32_t bits = LittleEndian(fmt, 14, 2);
    if (channels == 0 || channels > most_channels || rate == 0 || rate > highest_rate ||
        bits == 0 || bits % 8 != 0 || bits > 64)
        return std::nullopt;
    // E.g. 2 channels of 16 bits give 4 bytes a frame.
    return pcm_layout_t{static_cast<int>(rate), static_cast<int>(channels * (bits / 8))};
}

} // namespace

std::optional<pcm_layout_t> ReadPcmLayout(std::span<const uint8_t> head) {
    if (head.size() < riff_header_size || !IsTag(head, 0, "RIFF") || !IsTag(head, 8, "WAVE"))
        return std::nullopt;
    // The chunks follow each other as SDL_mixer walks them: no padding after odd sizes.
    for (size_t at = riff_header_size; head.size() - at >= chunk_header_size;) {
        const size_t length = LittleEndian(head, at + 4, 4);
        const size_t body = at + chunk_header_size;
        if (IsTag(head, at, "fmt ")) {
            if (length < fmt_size || head.size() - body < fmt_size)
                return std::nullopt;
            return LayoutOfFmt(head.subspan(body, fmt_size));
        }
        // A chunk of length zero, or one that reaches past head, ends the search with nothing.
        if (length == 0 || length > head.size() - body)
            return std::nullopt;
        at = body + length;
    }
    return std::nullopt;
}

} // namespace tilvora
