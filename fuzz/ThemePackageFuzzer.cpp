// Feeds arbitrary bytes to the theme package reader: it must report an error or load, and
// never crash, hang or exhaust memory. The bytes are read from memory and, for the package's
// name, from a file as the options window reads them, since the two open archives their own way.
#include "ThemePackage.h"
#include "WindowRegion.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A file in memory whose content is the current input.
const std::string& InputFile(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("fuzz.tvt", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        __builtin_trap();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        // With the pictures at twice the size, as a window on a screen of a higher ratio reads.
        const tilvora::theme_t theme =
            tilvora::LoadThemePackageFromMemory(bytes, "fuzz.tvt", tilvora::picture_set_t::with_2x);
        tilvora::RegionFromMask(theme.bmp_mask, qRgb(255, 255, 255));
    } catch (const tilvora::ThemePackageError&) {
    }
    tilvora::ReadThemeName(InputFile(data, size));
    return 0;
}
