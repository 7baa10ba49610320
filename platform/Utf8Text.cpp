#include "Utf8Text.h"

#include <cstdint>

namespace tilvora {
namespace {

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The length a lead byte announces, and the range its second byte must lie in so that the
// character is neither overlong, a surrogate nor above U+10FFFF; 0 for no lead byte.
struct lead_t {
    size_t length;
    uint8_t second_low;
    uint8_t second_high;
};

lead_t LeadOf(uint8_t byte) {
    if (byte < 0x80)
        return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// The bytes from at on are the start of a well-formed character that the text's end cuts off.
bool CutAtEnd(std::string_view text, size_t at) {
    const lead_t lead = LeadOf(static_cast<uint8_t>(text[at]));
    if (lead.length < 2 || at + lead.length <= text.size())
        return false;
    for (size_t i = at + 1; i < text.size(); ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (i == at + 1 ? byte < lead.second_low || byte > lead.second_high : !IsContinuation(byte))
            return false;
    }
    return true;
}

} // namespace

size_t Utf8CharacterLength(std::string_view text, size_t at) {
    if (at >= text.size())
        return 0;
    const lead_t lead = LeadOf(static_cast<uint8_t>(text[at]));
    if (lead.length == 0 || at + lead.length > text.size())
        return 0;
    if (lead.length > 1) {
        const auto second = static_cast<uint8_t>(text[at + 1]);
        if (second < lead.second_low || second > lead.second_high)
            return 0;
    }
    for (size_t i = at + 2; i < at + lead.length; ++i) {
        if (!IsContinuation(static_cast<uint8_t>(text[i])))
            return 0;
    }
    return lead.length;
}

std::string_view WholeCharactersPrefix(std::string_view text, size_t max_bytes) {
    if (text.size() <= max_bytes)
        return text;
    size_t end = max_bytes;
    // Back to the lead byte of a character that the cut would split; at most three steps.
    for (size_t back = 1; back <= 3 && back <= max_bytes; ++back) {
        if (Utf8CharacterLength(text, max_bytes - back) > back) {
            end = max_bytes - back;
            break;
        }
    }
    return text.substr(0, end);
}

std::string ReadableText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        if (const size_t length = Utf8CharacterLength(bytes, at)) {
            text.append(bytes.substr(at, length));
            at += length;
        } else if (CutAtEnd(bytes, at)) {
            break;
        } else {
            const auto byte = static_cast<uint8_t>(bytes[at++]);
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

} // namespace tilvora
