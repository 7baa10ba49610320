// A ZIP archive opened read-only with libzip, from a file or from bytes in memory. Members are
// looked up at the archive root only, without regard to case; reads are capped in size, and an
// archive whose end records claim more members, a larger directory or more end records than
// ZipDirectoryBounds.h allows is refused before libzip reads its directory.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct zip;

namespace tilvora {

// A problem with an archive or one of its members, described for a person.
class ZipError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The error of a member that states more than max_bytes.
ZipError MemberTooLarge(uint64_t bytes, uint64_t max_bytes);

class ZipArchive {
  public:
    static ZipArchive Open(const std::string& path);
    static ZipArchive OpenMemory(const QByteArray& bytes);
    // The uncompressed bytes of the first root member named name, case ignored, of the archive
    // at path, found in its directory without opening the whole archive; empty when there is
    // none. Refuses what Open refuses, and throws as ReadMember does.
    static QByteArray ReadOneRootMember(const std::string& path, std::string_view name,
                                        uint64_t max_bytes);

    // The index of the first member at the root whose name matches, case ignored.
    std::optional<uint64_t> FindRootMember(std::string_view name) const;
    // The uncompressed bytes of a member; ZipError when it holds more than max_bytes, does not
    // decompress, or decompresses to another size than the archive states.
    QByteArray ReadMember(uint64_t index, uint64_t max_bytes) const;

  private:
    struct closer_t {
        void operator()(zip* archive) const;
    };
    ZipArchive(std::unique_ptr<zip, closer_t> archive, QByteArray bytes);

    std::unique_ptr<zip, closer_t> archive;
    QByteArray bytes; // the archive's bytes when it was opened from memory
};

} // namespace tilvora
