// Replacing a file whole: the bytes go to a temporary file in the target's folder, are
// flushed to disk and then renamed over the target, so the target is never half-written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tilvora {

// True when path now holds exactly the given bytes. On any failure the temporary file is
// removed, the target keeps its old content and false is returned.
bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size);
inline bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}

// Copies a regular file to path the same way; the source is read as it is copied, whatever its
// size. True when path now holds a copy; otherwise the target keeps its old content.
bool CopyFileAtomically(const std::string& from, const std::string& path);

// What a failed write of path says to the player: "cannot write" and the quoted path.
std::string CannotWriteText(const std::string& path);

// WriteFileAtomically, then the file is read back, so that a program never reports a write as
// done when the bytes are not on disk. Empty when path holds exactly the given bytes;
// otherwise what went wrong, in words that name path.
std::string WriteCheckedFile(const std::string& path, const uint8_t* data, size_t size);

} // namespace tilvora
