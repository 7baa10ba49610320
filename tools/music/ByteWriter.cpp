/*
 * Builds multi-byte little-endian values from single-byte appends, lowest byte first. Fields and
 * padding are written as zero runs. The Patch methods overwrite bytes already appended, and at()
 * throws std::out_of_range for an offset past the end.
 */
#include "ByteWriter.h"

namespace tilvora {

void ByteWriter::U16(uint32_t value) {
    U8(value);
    U8(value >> 8);
}

void ByteWriter::U32(uint32_t value) {
    U16(value);
    U16(value >> 16);
}

void ByteWriter::U16BigEndian(uint32_t value) {
    U8(value >> 8);
    U8(value);
}

void ByteWriter::Field(std::string_view text, size_t size) {
    const std::string_view kept = text.substr(0, size);
    bytes.insert(bytes.end(), kept.begin(), kept.end());
    Zeros(size - kept.size());
}

void ByteWriter::Align(size_t alignment) {
    // The outer modulo makes an already aligned size add nothing. With 10 bytes and alignment 4, 2
    // zeros are added, and with 12 bytes, none.
    Zeros((alignment - bytes.size() % alignment) % alignment);
}

void ByteWriter::PatchU16(size_t at, uint32_t value) {
    bytes.at(at) = static_cast<uint8_t>(value);
    bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
}

void ByteWriter::PatchU32(size_t at, uint32_t value) {
    PatchU16(at, value);
    PatchU16(at + 2, value >> 16);
}

} // namespace tilvora
