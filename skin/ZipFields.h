// The signatures of ZIP records, and reading their little-endian fields from raw bytes.
#pragma once

#include <cstdint>

namespace tilvora {

inline constexpr uint32_t zip_local_signature = 0x04034b50;
inline constexpr uint32_t zip_entry_signature = 0x02014b50; // of a central directory entry
inline constexpr uint32_t zip_end_signature = 0x06054b50;
inline constexpr uint32_t zip64_locator_signature = 0x07064b50;
inline constexpr uint32_t zip64_end_signature = 0x06064b50;

inline uint64_t ReadLittleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace tilvora
