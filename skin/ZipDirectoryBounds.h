// Bounds on the central directory of a ZIP archive, checked from its end records before libzip
// reads the directory: libzip sets up every listed member when it opens an archive, so an
// archive that lists hundreds of thousands of empty members costs memory and time for each. It
// also reads the whole directory of every end record it finds, so an archive whose comment
// repeats its end record a few thousand times costs that many directory reads.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tilvora {

// A theme package holds a few dozen members and one end record.
inline constexpr uint64_t max_zip_members = 4096;
inline constexpr uint64_t max_zip_directory_bytes = uint64_t{1} << 20;
inline constexpr uint64_t max_zip_end_records = 1;

// Fills out with the bytes at offset; false when the source does not hold them all.
using zip_read_at_t = std::function<bool(uint64_t offset, std::span<uint8_t> out)>;

// Where the central directory lies, as its end record (or the ZIP64 record of that) states.
struct zip_directory_t {
    uint64_t offset = 0;
    uint64_t bytes = 0;
    uint64_t members = 0;
};

struct zip_bounds_t {
    std::string problem; // empty when the archive is within the bounds
    // The directory of the one end record that points at a directory entry, when there is one.
    std::optional<zip_directory_t> directory;
};

// Checks every end record libzip may take (any end-of-directory signature in the last 64 KiB
// and some, and the ZIP64 record its locator points to): each states at most max_zip_members
// members and a directory of at most max_zip_directory_bytes, and at most max_zip_end_records
// of them point at a directory entry. A problem names the limit.
zip_bounds_t CheckZipDirectoryBounds(uint64_t file_size, const zip_read_at_t& read_at);

} // namespace tilvora
