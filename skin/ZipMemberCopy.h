// One member of a ZIP archive copied out as an archive of its own, found by walking the central
// directory here: libzip, opening the whole archive, would set up every member (names, times,
// each extra field) when only one is wanted.
#pragma once

#include "ZipDirectoryBounds.h"

#include <QByteArray>

#include <cstdint>
#include <string_view>

namespace tilvora {

// An archive holding only the first member at the root of the archive read by read_at whose
// name matches name, case ignored, with its compressed bytes as they stand; empty when the
// directory lists none. Throws ZipError when the directory or the member's local header is
// damaged, or the member states more than max_bytes, or is stored in more than twice as many.
QByteArray CopyRootMember(const zip_read_at_t& read_at, uint64_t file_size,
                          const zip_directory_t& directory, std::string_view name,
                          uint64_t max_bytes);

} // namespace tilvora
