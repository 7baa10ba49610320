#include "AtomicFile.h"

#include "FileBytes.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tilvora {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Calls make with fresh names beside path until it succeeds (a result of 0 or more) or fails
// for another reason than a name in use. temp_path holds the name made, or is empty.
std::string TemporaryPrefix(const std::string& path) {
    return path + ".tmp.";
}

template <typename Make>
int WithFreshName(const std::string& path, std::string& temp_path, Make make) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_path =
            TemporaryPrefix(path) + std::to_string(getpid()) + "." + std::to_string(counter++);
        const int result = make(temp_path.c_str());
        if (result >= 0) {
            return result;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    temp_path.clear();
    return -1;
}

// A new file beside path whose name no other writer uses.
int CreateNamedTemporary(const std::string& path, std::string& temp_path) {
    return WithFreshName(path, temp_path, [](const char* name) {
        return open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
}

// Gives an unnamed temporary file a name beside path, for the rename that follows at once.
bool NameTemporary(int fd, const std::string& path, std::string& temp_path) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    return WithFreshName(path, temp_path, [&link](const char* name) {
               return linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
           }) == 0;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the write.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// A writer killed between naming its temporary file and the rename leaves that name behind
// (the two steps cannot be one). The next write removes the names of writers that are gone.
void RemoveStaleTemporaries(const std::string& path) {
    const std::string prefix = std::filesystem::path(TemporaryPrefix(path)).filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(path), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        pid_t writer = 0;
        const char* first = name.data() + prefix.size();
        const auto [last, parse_error] = std::from_chars(first, name.data() + name.size(), writer);
        if (parse_error != std::errc() || *last != '.' || writer <= 0 || writer == getpid())
            continue;
        if (kill(writer, 0) != 0 && errno == ESRCH)
            unlink(entry->path().c_str());
    }
}

// Replaces path with what write_content puts into the file descriptor it is given.
template <typename WriteContent>
bool ReplaceFile(const std::string& path, WriteContent write_content) {
    RemoveStaleTemporaries(path);
    // The bytes go first to a file without a name, so a write killed before the rename leaves
    // nothing behind; a file system without unnamed files gets a named one.
    std::string temp_path;
    int fd = open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        fd = CreateNamedTemporary(path, temp_path);
    }
    if (fd < 0) {
        return false;
    }
    bool written = write_content(fd) && fsync(fd) == 0;
    if (written && unnamed) {
        written = NameTemporary(fd, path, temp_path);
    }
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temp_path.c_str(), path.c_str()) != 0) {
        if (!temp_path.empty()) {
            unlink(temp_path.c_str());
        }
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

// Copies the rest of a readable file descriptor into another, a block at a time.
bool CopyAll(int from, int to) {
    std::vector<uint8_t> block(size_t{1} << 16);
    for (;;) {
        const ssize_t got = read(from, block.data(), block.size());
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (!WriteAll(to, block.data(), static_cast<size_t>(got))) {
            return false;
        }
    }
}

} // namespace

bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size) {
    return ReplaceFile(path, [&](int fd) { return WriteAll(fd, data, size); });
}

bool CopyFileAtomically(const std::string& from, const std::string& to) {
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = fstat(source, &status) == 0 && S_ISREG(status.st_mode);
    const bool copied =
        regular && ReplaceFile(to, [source](int fd) { return CopyAll(source, fd); });
    close(source);
    return copied;
}

std::string CannotWriteText(const std::string& path) {
    return "cannot write \"" + path + "\"";
}

std::string WriteCheckedFile(const std::string& path, const uint8_t* data, size_t size) {
    const std::string name = "\"" + path + "\"";
    if (!WriteFileAtomically(path, data, size)) {
        return CannotWriteText(path);
    }
    const file_bytes_t file = ReadWholeFile(path, size, BufferRule::file_size);
    if (file.status == ReadStatus::cannot_open) {
        return name + " cannot be read back after writing";
    }
    if (file.status == ReadStatus::too_large || file.file_size != size) {
        return name + " does not hold the " + std::to_string(size) + " bytes written";
    }
    if (!std::equal(data, data + size, file.bytes.begin())) {
        return name + " does not read back as written";
    }
    return {};
}

} // namespace tilvora
