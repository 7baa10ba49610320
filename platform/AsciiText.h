// Case-blind comparison and hashing of names (INI sections and keys, archive members): only A-Z
// and a-z match each other, every other byte only itself, whatever the locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>

namespace tilvora {

// The byte a name is compared by: A-Z as a-z, any other byte as it is.
inline unsigned char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + 32) : byte;
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

// FNV-1a of the folded bytes, started from a value drawn once per process: names that
// EqualIgnoringCase matches hash alike, and a file cannot be made in advance whose names all
// fall into one bucket of a hash table and so turn its lookups linear.
inline size_t HashIgnoringCase(std::string_view name) {
    static const uint64_t basis = 14695981039346656037u ^ std::random_device()();
    uint64_t hash = basis;
    for (char c : name) {
        hash ^= FoldCase(c);
        hash *= 1099511628211u;
    }
    return static_cast<size_t>(hash);
}

} // namespace tilvora
