// Bounds on the central directory of a ZIP archive, checked from its end records before libzip
// reads the directory: libzip sets up every listed member when it opens an archive, so an
// archive that lists hundreds of thousands of empty members costs memory and time for each.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tilvora {

// A theme package holds a few dozen members.
inline constexpr uint64_t max_zip_members = 4096;
inline constexpr uint64_t max_zip_directory_bytes = uint64_t{1} << 20;

// Fills out with the bytes at offset; false when the source does not hold them all.
using zip_read_at_t = std::function<bool(uint64_t offset, std::span<uint8_t> out)>;

// Empty when every end record libzip may take (any end-of-directory signature in the last 64 KiB
// and some, and the ZIP64 record its locator points to) states at most max_zip_members members
// and a directory of at most max_zip_directory_bytes; otherwise the problem, naming the limit.
std::string CheckZipDirectoryBounds(uint64_t file_size, const zip_read_at_t& read_at);

} // namespace tilvora
