// Appends the little- and big-endian integers, fixed-size text fields and zero runs that
// audio file headers are made of, and fills in offsets once what they point at is placed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tilvora {

class ByteWriter {
  public:
    void U8(uint32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void U16(uint32_t value);
    void U32(uint32_t value);
    void U16BigEndian(uint32_t value);
    // The text cut to size bytes, then zero bytes up to size.
    void Field(std::string_view text, size_t size);
    void Zeros(size_t count) { bytes.insert(bytes.end(), count, 0); }
    void Bytes(std::span<const uint8_t> data) {
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    // Zero bytes up to the next multiple of alignment.
    void Align(size_t alignment);
    void PatchU16(size_t at, uint32_t value);
    void PatchU32(size_t at, uint32_t value);
    size_t Size() const { return bytes.size(); }
    std::vector<uint8_t> Take() { return std::move(bytes); }

  private:
    std::vector<uint8_t> bytes;
};

} // namespace tilvora
