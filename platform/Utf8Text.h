// UTF-8 texts in the fixed fields of the data files: cut only between whole characters, and
// read back as valid UTF-8 whatever bytes a field holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tilvora {

// The byte count of the well-formed UTF-8 character that starts at text[at] (1 for ASCII), or
// 0 when the bytes there are no whole well-formed character.
size_t Utf8CharacterLength(std::string_view text, size_t at);

// The longest start of text of at most max_bytes bytes that does not end inside a character.
std::string_view WholeCharactersPrefix(std::string_view text, size_t max_bytes);

// The text as valid UTF-8: well-formed characters as they are, a character cut off at the end
// left out, and every other byte taken as the 8-bit character of the same number (Latin-1).
std::string ReadableText(std::string_view bytes);

} // namespace tilvora
