// Dictionary files: the plain image's layout, its reader and its writer.
//
// Plain image (integers 32-bit little-endian, texts zero-terminated 8-bit):
//   0    magic_offset  where the trailing magic text stands; never 0
//   4    name          128-byte field, at most 127 characters
//   132  description   text of at most 1023 characters
//   d    picture_size  N, then N bytes of a BMP picture
//   ...  word_count    W, then W texts of at most 1023 characters each
//   m    magic         "quandel_logic_dictionary_v1" and its zero, m = magic_offset
#pragma once

#include "CRijndael.h"
#include "DictionaryImageCache.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tilvora {

inline constexpr char dictionary_magic[] = "quandel_logic_dictionary_v1";
constexpr size_t kDictionaryMagicSize = sizeof(dictionary_magic); // 28, the zero included
constexpr size_t kDictionaryNameField = 128;
constexpr size_t kDictionaryDescriptionOffset = 132;
// Longest text any reader of a dictionary or saved game accepts.
constexpr size_t kMaxFileTextLength = 1023;
// Longest word the board can hold.
constexpr size_t kMaxWordLength = 10;

// Largest dictionary file the readers accept; anything bigger is refused unread.
constexpr uint64_t kMaxDictionaryFileSize = 16ull << 20;
// Most words a dictionary may leave in the word store; a file that would keep more is refused.
constexpr size_t kMaxDictionaryWords = 1'000'000;

// Checks the magic text at magic_offset: 0 when the offset is not 0, the 28 bytes lie inside
// the image and they are the magic text; -1 otherwise.
int32_t CheckDictionaryImage(const std::vector<uint8_t>& plain);

// Plain image of a dictionary. Texts end at their first zero byte; the name keeps at most 127
// bytes, the description and every word at most 1023. Throws std::length_error when the
// picture or the word list does not fit the 32-bit fields.
std::vector<uint8_t> BuildDictionaryImage(const std::string& name, const std::string& description,
                                          const std::vector<uint8_t>& picture,
                                          const std::vector<std::string>& words);

struct dictionary_info_t {
    int32_t result = -1; // 0 when the magic check passed and every field below was in bounds
    std::string name;    // text at offset 4 (as ReadHeaderName reads it)
    std::string description;
    std::vector<uint8_t> picture;
    int32_t word_count = 0; // as stored, may be 0 or negative
};

// What the catalogue shows of a deciphered dictionary. Fields after the first one that does
// not fit the image stay empty and result is -1.
dictionary_info_t ReadDictionaryInfo(const std::vector<uint8_t>& plain);

enum class DictionaryStatus {
    ok,
    cannot_read,    // missing, not a regular file, or unreadable
    too_large,      // the file is larger than kMaxDictionaryFileSize
    not_dictionary, // the magic check failed
    damaged,        // a field runs past the image, a text exceeds 1023 characters, or the
                    // magic does not follow the last word
    too_many_words, // more than kMaxDictionaryWords words would be kept
};

struct dictionary_t {
    DictionaryStatus status = DictionaryStatus::cannot_read;
    dictionary_info_t info;
    // The words the game keeps, in file order with capitals A-Z lowered; words longer than
    // 10 bytes or holding a byte of 32 or less are skipped. Empty unless status is ok.
    std::vector<std::string> words;
};

// Parses a deciphered dictionary image whole. Parsing stops at the first fault, and as soon
// as the kept words pass kMaxDictionaryWords.
dictionary_t ParseDictionaryImage(const std::vector<uint8_t>& plain);

// Reads a dictionary file of at most kMaxDictionaryFileSize bytes, zero-padded to a power of
// two, deciphers it whole and parses it. Throws CipherError for a file of 16 bytes or less.
// With a cache, the plain image it keeps of the same bytes spares the decipherment.
dictionary_t ReadDictionaryFile(CRijndael& cipher, const std::string& path,
                                DictionaryImageCache* cache = nullptr);

// The same read and decipherment followed by the magic check alone: ok, cannot_read,
// too_large or not_dictionary. Throws CipherError for a file of 16 bytes or less.
DictionaryStatus CheckDictionaryFile(CRijndael& cipher, const std::string& path);

// What the dictionary list shows of a file: the magic check of CheckDictionaryFile and, when
// it passes, the fields ReadDictionaryInfo reads, from one read and decipherment. Throws
// CipherError for a file of 16 bytes or less. With a cache, the plain image is kept there for
// the next ReadDictionaryFile.
struct dictionary_entry_t {
    DictionaryStatus status = DictionaryStatus::cannot_read;
    dictionary_info_t info; // empty unless status is ok
};
dictionary_entry_t ReadDictionaryEntry(CRijndael& cipher, const std::string& path,
                                       DictionaryImageCache* cache = nullptr);

} // namespace tilvora
