/*
 * Little-endian integers and zero-terminated texts for the byte images of data files. ImageWriter
 * appends to a growing vector. ImageReader walks a span from a position; each read checks the
 * remaining bytes first and, on failure, leaves the position where it was. Fixed-size text fields
 * are written with PutTextField and read back with TextOfField.
 */
#include "ByteImage.h"

#include "Utf8Text.h"

#include <algorithm>
#include <cstring>

namespace tilvora {

void PutUint32(uint8_t* at, uint32_t value) {
    // Least significant byte first: 0x11223344 is stored as 44 33 22 11.
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
}

uint16_t GetUint16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

uint32_t GetUint32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

static std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

void PutTextField(uint8_t* field, size_t field_size, std::string_view text) {
    // Returns early because field_size - 1 below would wrap around for an unsigned zero.
    if (field_size == 0) {
        return;
    }
    // Keeping at most field_size - 1 bytes leaves at least one zero byte to end the field.
    const std::string_view kept = WholeCharactersPrefix(UpToZero(text), field_size - 1);
    std::memcpy(field, kept.data(), kept.size());
    std::memset(field + kept.size(), 0, field_size - kept.size());
}

std::string TextOfField(const uint8_t* field, size_t field_size) {
    // A field with no zero byte yields all field_size bytes.
    const uint8_t* end = std::find(field, field + field_size, uint8_t{0});
    return std::string(field, end);
}

void ImageWriter::Uint32(uint32_t value) {
    uint8_t bytes[4];
    PutUint32(bytes, value);
    image.insert(image.end(), bytes, bytes + 4);
}

void ImageWriter::Bytes(std::span<const uint8_t> bytes) {
    image.insert(image.end(), bytes.begin(), bytes.end());
}

void ImageWriter::Text(std::string_view text, size_t max_length) {
    // Unlike PutTextField, this cut counts bytes only.
    const std::string_view kept = UpToZero(text).substr(0, max_length);
    image.insert(image.end(), kept.begin(), kept.end());
    image.push_back(0);
}

bool ImageReader::Uint32(uint32_t& value) {
    // Testing pos > size first keeps the unsigned subtraction from wrapping.
    if (pos > data.size() || data.size() - pos < 4) {
        return false;
    }
    value = GetUint32(data.data() + pos);
    pos += 4;
    return true;
}

bool ImageReader::Int32(int32_t& value) {
    uint32_t raw = 0;
    if (!Uint32(raw)) {
        return false;
    }
    value = static_cast<int32_t>(raw);
    return true;
}

bool ImageReader::Skip(uint64_t count) {
    // The 64-bit count is compared before it is narrowed, so a huge count fails instead of being
    // truncated.
    if (pos > data.size() || data.size() - pos < count) {
        return false;
    }
    pos += static_cast<size_t>(count);
    return true;
}

bool ImageReader::Text(std::string& text, size_t max_length) {
    if (pos >= data.size()) {
        return false;
    }
    // The window is max_length + 1 bytes so the zero may follow a text of full length: with
    // max_length 3, "abc\0" is read and "abcd\0" fails.
    const size_t window = std::min(data.size() - pos, max_length + 1);
    const uint8_t* begin = data.data() + pos;
    const auto* end = static_cast<const uint8_t*>(std::memchr(begin, 0, window));
    if (end == nullptr) {
        return false;
    }
    text.assign(begin, end);
    // Moves past the text and its terminating zero.
    pos += text.size() + 1;
    return true;
}

bool ImageReader::Matches(std::span<const uint8_t> expected) const {
    return pos <= data.size() && data.size() - pos >= expected.size() &&
           std::equal(expected.begin(), expected.end(), data.begin() + pos);
}

} // namespace tilvora
