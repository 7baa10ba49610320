#include "DictionaryFile.h"

#include "ByteImage.h"
#include "DataEnvelope.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

namespace tilvora {
namespace {

std::span<const uint8_t> MagicBytes() {
    return {reinterpret_cast<const uint8_t*>(dictionary_magic), kDictionaryMagicSize};
}

// Lowers A-Z; a word the board cannot show (too long, or holding a control byte or space)
// is refused. The empty word holds no such byte and is kept.
bool NormaliseWord(std::string& word) {
    if (word.size() > kMaxWordLength) {
        return false;
    }
    for (char& c : word) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte <= 32) {
            return false;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return true;
}

// The fields before the words; words_at is set to the first word when result is 0. Fields
// after the first one that does not fit the image stay empty.
dictionary_info_t ReadInfo(const std::vector<uint8_t>& plain, size_t& words_at) {
    dictionary_info_t info;
    info.name = HeaderNameOf(plain.data(), plain.size());
    if (CheckDictionaryImage(plain) != 0) {
        return info;
    }
    ImageReader reader(plain, kDictionaryDescriptionOffset);
    uint32_t picture_size = 0;
    if (!reader.Text(info.description, kMaxFileTextLength) || !reader.Uint32(picture_size)) {
        return info;
    }
    const size_t picture_at = reader.Position();
    if (!reader.Skip(picture_size)) {
        return info;
    }
    info.picture.assign(plain.begin() + static_cast<std::ptrdiff_t>(picture_at),
                        plain.begin() + static_cast<std::ptrdiff_t>(reader.Position()));
    if (reader.Int32(info.word_count)) {
        info.result = 0;
        words_at = reader.Position();
    }
    return info;
}

// Reads count words, keeping those the board can hold, and checks that the magic follows.
// Every word takes at least one byte, so the room left bounds the space reserved; one place
// more than the limit holds the word that goes beyond it.
DictionaryStatus ReadWords(ImageReader& reader, size_t room, int32_t count,
                           std::vector<std::string>& words) {
    const size_t stored = count > 0 ? static_cast<size_t>(count) : 0;
    words.reserve(std::min({stored, room, kMaxDictionaryWords + 1}));
    for (size_t i = 0; i < stored; ++i) {
        // Each word is read in its place in the list, and taken out again when it is no word.
        std::string& word = words.emplace_back();
        if (!reader.Text(word, kMaxFileTextLength)) {
            return DictionaryStatus::damaged;
        }
        if (!NormaliseWord(word)) {
            words.pop_back();
        } else if (words.size() > kMaxDictionaryWords) {
            return DictionaryStatus::too_many_words;
        }
    }
    return reader.Matches(MagicBytes()) ? DictionaryStatus::ok : DictionaryStatus::damaged;
}

// The whole file, zero-padded to a power of two and deciphered by decipher; the enciphered
// bytes are released before the caller parses the plain image.
template <typename Decipher>
DictionaryStatus ReadPlainImage(const std::string& path, Decipher decipher,
                                std::vector<uint8_t>& plain) {
    const file_bytes_t file = ReadWholeFile(path, kMaxDictionaryFileSize, BufferRule::round_pow2);
    if (file.status == ReadStatus::too_large) {
        return DictionaryStatus::too_large;
    }
    if (file.status != ReadStatus::ok) {
        return DictionaryStatus::cannot_read;
    }
    plain = decipher(file.bytes);
    return DictionaryStatus::ok;
}

} // namespace

int32_t CheckDictionaryImage(const std::vector<uint8_t>& plain) {
    if (plain.size() < 4) {
        return -1;
    }
    const uint32_t magic_offset = GetUint32(plain.data());
    if (magic_offset == 0) {
        return -1;
    }
    return ImageReader(plain, magic_offset).Matches(MagicBytes()) ? 0 : -1;
}

std::vector<uint8_t> BuildDictionaryImage(const std::string& name, const std::string& description,
                                          const std::vector<uint8_t>& picture,
                                          const std::vector<std::string>& words) {
    if (picture.size() > std::numeric_limits<uint32_t>::max() ||
        words.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("dictionary picture or word list too large");
    }
    ImageWriter writer;
    writer.Uint32(0); // magic_offset, known once the words are written
    uint8_t name_field[kDictionaryNameField];
    PutTextField(name_field, sizeof name_field, name);
    writer.Bytes(name_field);
    writer.Text(description, kMaxFileTextLength);
    writer.Uint32(static_cast<uint32_t>(picture.size()));
    writer.Bytes(picture);
    writer.Int32(static_cast<int32_t>(words.size()));
    for (const std::string& word : words) {
        writer.Text(word, kMaxFileTextLength);
    }
    std::vector<uint8_t>& image = writer.Image();
    if (image.size() > std::numeric_limits<uint32_t>::max() - kDictionaryMagicSize) {
        throw std::length_error("dictionary image too large");
    }
    PutUint32(image.data(), static_cast<uint32_t>(image.size()));
    writer.Bytes(MagicBytes());
    return std::move(image);
}

dictionary_info_t ReadDictionaryInfo(const std::vector<uint8_t>& plain) {
    size_t words_at = 0;
    return ReadInfo(plain, words_at);
}

dictionary_t ParseDictionaryImage(const std::vector<uint8_t>& plain) {
    dictionary_t dictionary;
    size_t words_at = 0;
    dictionary.info = ReadInfo(plain, words_at);
    if (dictionary.info.result != 0) {
        dictionary.status = CheckDictionaryImage(plain) == 0 ? DictionaryStatus::damaged
                                                             : DictionaryStatus::not_dictionary;
        return dictionary;
    }
    ImageReader reader(plain, words_at);
    dictionary.status =
        ReadWords(reader, plain.size() - words_at, dictionary.info.word_count, dictionary.words);
    if (dictionary.status != DictionaryStatus::ok) {
        dictionary.words = {};
    }
    return dictionary;
}

namespace {

// The deciphered image of a file that passes the magic check.
template <typename Decipher>
DictionaryStatus ReadCheckedImage(const std::string& path, Decipher decipher,
                                  std::vector<uint8_t>& plain) {
    const DictionaryStatus status = ReadPlainImage(path, decipher, plain);
    if (status != DictionaryStatus::ok) {
        return status;
    }
    return CheckDictionaryImage(plain) == 0 ? DictionaryStatus::ok
                                            : DictionaryStatus::not_dictionary;
}

} // namespace

dictionary_t ReadDictionaryFile(CRijndael& cipher, const std::string& path,
                                DictionaryImageCache* cache) {
    std::vector<uint8_t> plain;
    dictionary_t dictionary;
    const auto decipher = [&](const std::vector<uint8_t>& bytes) {
        return cache != nullptr ? cache->Take(cipher, bytes) : DecipherImage(cipher, bytes);
    };
    dictionary.status = ReadPlainImage(path, decipher, plain);
    if (dictionary.status != DictionaryStatus::ok) {
        return dictionary;
    }
    return ParseDictionaryImage(plain);
}

DictionaryStatus CheckDictionaryFile(CRijndael& cipher, const std::string& path) {
    std::vector<uint8_t> plain;
    return ReadCheckedImage(
        path, [&](const std::vector<uint8_t>& bytes) { return DecipherImage(cipher, bytes); },
        plain);
}

dictionary_entry_t ReadDictionaryEntry(CRijndael& cipher, const std::string& path,
                                       DictionaryImageCache* cache) {
    std::vector<uint8_t> plain;
    dictionary_entry_t entry;
    const auto decipher = [&](const std::vector<uint8_t>& bytes) {
        return cache != nullptr ? cache->DecipherAndKeep(cipher, bytes)
                                : DecipherImage(cipher, bytes);
    };
    entry.status = ReadCheckedImage(path, decipher, plain);
    if (entry.status == DictionaryStatus::ok) {
        entry.info = ReadDictionaryInfo(plain);
    }
    return entry;
}

} // namespace tilvora
