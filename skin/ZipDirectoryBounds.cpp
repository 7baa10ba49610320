#include "ZipDirectoryBounds.h"

#include "ZipFields.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tilvora {
namespace {

constexpr uint64_t end_size = 22;
constexpr uint64_t zip64_locator_size = 20;
constexpr uint64_t zip64_end_size = 56;
// The end record with the longest comment, and room for a ZIP64 locator before it: the part of
// the file libzip searches for end records.
constexpr uint64_t end_search_size = 0xFFFF + end_size + zip64_locator_size;
constexpr uint64_t no_count = 0xFFFF;    // the count is in the ZIP64 record
constexpr uint64_t no_size = 0xFFFFFFFF; // the size is in the ZIP64 record

struct directory_claim_t {
    uint64_t members_on_disk;
    uint64_t members;
    uint64_t bytes;
    uint64_t offset;
};

std::string CheckClaim(const directory_claim_t& claim) {
    const uint64_t members = std::max(claim.members_on_disk, claim.members);
    if (members > max_zip_members)
        return "the archive has too many members (" + std::to_string(members) + ", at most " +
               std::to_string(max_zip_members) + ")";
    if (claim.bytes > max_zip_directory_bytes)
        return "the archive's directory is too large (" + std::to_string(claim.bytes) +
               " bytes, at most " + std::to_string(max_zip_directory_bytes) + ")";
    return {};
}

// The claim of the ZIP64 record a locator points to; false when it is not there.
bool ReadZip64Claim(const uint8_t* locator, uint64_t file_size, const zip_read_at_t& read_at,
                    directory_claim_t& claim) {
    const uint64_t offset = ReadLittleEndian(locator + 8, 8);
    uint8_t record[zip64_end_size];
    if (offset > file_size || file_size - offset < zip64_end_size ||
        !read_at(offset, std::span<uint8_t>(record, zip64_end_size)) ||
        ReadLittleEndian(record, 4) != zip64_end_signature)
        return false;
    claim = {ReadLittleEndian(record + 24, 8), ReadLittleEndian(record + 32, 8),
             ReadLittleEndian(record + 40, 8), ReadLittleEndian(record + 48, 8)};
    return true;
}

struct end_record_t {
    std::string problem;
    directory_claim_t claim; // the ZIP64 record's where there is one
};

// The end record at record; with a ZIP64 locator before it, its record's claim counts as well.
end_record_t CheckEndRecord(const uint8_t* record, bool has_room_for_locator, uint64_t file_size,
                            const zip_read_at_t& read_at) {
    const directory_claim_t claim{ReadLittleEndian(record + 8, 2), ReadLittleEndian(record + 10, 2),
                                  ReadLittleEndian(record + 12, 4),
                                  ReadLittleEndian(record + 16, 4)};
    const uint8_t* locator = record - zip64_locator_size;
    if (!has_room_for_locator || ReadLittleEndian(locator, 4) != zip64_locator_signature)
        return {CheckClaim(claim), claim};
    directory_claim_t zip64_claim{};
    if (!ReadZip64Claim(locator, file_size, read_at, zip64_claim))
        return {"the file is a damaged ZIP archive", claim};
    // A field that holds a real value is checked as it stands, an escaped one in the ZIP64 record.
    const auto stated = [](uint64_t value, uint64_t escape) { return value == escape ? 0 : value; };
    const std::string problem =
        CheckClaim({stated(claim.members_on_disk, no_count), stated(claim.members, no_count),
                    stated(claim.bytes, no_size), 0});
    return {problem.empty() ? CheckClaim(zip64_claim) : problem, zip64_claim};
}

// Whether a directory entry starts where the claim puts the directory: libzip reads the whole
// directory of such an end record, and gives up at once on any other.
bool PointsAtDirectory(const directory_claim_t& claim, uint64_t file_size,
                       const zip_read_at_t& read_at) {
    uint8_t signature[4];
    return claim.offset < file_size && file_size - claim.offset >= sizeof signature &&
           read_at(claim.offset, signature) &&
           ReadLittleEndian(signature, 4) == zip_entry_signature;
}

std::string TooManyEndRecords(uint64_t count) {
    return "the archive has too many end records (" + std::to_string(count) + ", at most " +
           std::to_string(max_zip_end_records) + ")";
}

} // namespace

zip_bounds_t CheckZipDirectoryBounds(uint64_t file_size, const zip_read_at_t& read_at) {
    if (file_size < end_size)
        return {}; // libzip refuses it as no ZIP archive
    const uint64_t tail_size = std::min(file_size, end_search_size);
    std::vector<uint8_t> tail(tail_size);
    if (!read_at(file_size - tail_size, tail))
        return {"the file cannot be read", std::nullopt};
    // libzip looks for records only where a whole locator would fit before them, unless the
    // search starts at the beginning of the file.
    const uint64_t first = tail_size == file_size ? 0 : zip64_locator_size;
    zip_bounds_t bounds;
    uint64_t end_records = 0;
    for (uint64_t at = first; at + end_size <= tail_size; ++at) {
        // memchr finds the signature's first byte many times faster than a look at each place.
        const void* candidate =
            std::memchr(&tail[at], zip_end_signature & 0xFF, tail_size - end_size + 1 - at);
        if (candidate == nullptr)
            break;
        at = static_cast<uint64_t>(static_cast<const uint8_t*>(candidate) - tail.data());
        if (ReadLittleEndian(&tail[at], 4) != zip_end_signature)
            continue;
        const end_record_t record =
            CheckEndRecord(&tail[at], at >= zip64_locator_size, file_size, read_at);
        if (!record.problem.empty())
            return {record.problem, std::nullopt};
        if (!PointsAtDirectory(record.claim, file_size, read_at))
            continue;
        bounds.directory = {record.claim.offset, record.claim.bytes, record.claim.members};
        ++end_records;
    }
    if (end_records > max_zip_end_records)
        return {TooManyEndRecords(end_records), std::nullopt};
    return bounds;
}

} // namespace tilvora
