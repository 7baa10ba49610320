/*
 * Opens ZIP archives read-only through libzip and reads their members into byte arrays, turning
 * each failure into a ZipError worded for a person. Open and OpenMemory first run
 * CheckZipDirectoryBounds on the raw bytes through a read_at callback, then give a libzip source
 * to OpenSource. ReadMember checks a member's stated size against max_bytes and takes one of two
 * paths: a whole deflate member goes to libdeflate in one call, anything else streams through
 * libzip. ReadOneRootMember copies one root member out of the file and reads that copy from
 * memory.
 */
#include "ZipArchive.h"

#include "AsciiText.h"
#include "ZipDirectoryBounds.h"
#include "ZipMemberCopy.h"

#include <libdeflate.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace tilvora {

namespace {

// Three open codes get fixed wording; any other goes through a temporary zip_error_t for libzip's
// own text, finalized before returning.
std::string OpenErrorText(int code) {
    switch (code) {
    case ZIP_ER_NOZIP:
        return "the file is not a ZIP archive, or is truncated";
    case ZIP_ER_NOENT:
        return "the file does not exist";
    case ZIP_ER_INCONS:
        return "the file is a damaged ZIP archive";
    default:
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string text = std::string("the file cannot be opened: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        return text;
    }
}

struct file_closer_t {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

struct stdio_closer_t {
    void operator()(FILE* file) const { std::fclose(file); }
};
using stdio_file_t = std::unique_ptr<FILE, stdio_closer_t>;

// The lambda keeps the FILE pointer, so it is usable only while that file stays open; a failed
// seek or short read gives false.
zip_read_at_t FileReader(FILE* file) {
    return [file](uint64_t offset, std::span<uint8_t> out) {
        return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 &&
               std::fread(out.data(), 1, out.size(), file) == out.size();
    };
}

// bytes is captured by reference, so the reader lives no longer than that array. The test
// subtracts rather than adds so it cannot overflow: size 100, offset 90 and 20 bytes wanted give
// 10 < 20, false.
zip_read_at_t MemoryReader(const QByteArray& bytes) {
    return [&bytes](uint64_t offset, std::span<uint8_t> out) {
        const auto size = static_cast<uint64_t>(bytes.size());
        if (offset > size || size - offset < out.size())
            return false;
        std::memcpy(out.data(), bytes.constData() + offset, out.size());
        return true;
    };
}

// A problem from the bounds check becomes a ZipError; otherwise the directory found, or nullopt
// when no end record points at one.
std::optional<zip_directory_t> CheckBounds(uint64_t size, const zip_read_at_t& read_at) {
    zip_bounds_t bounds = CheckZipDirectoryBounds(size, read_at);
    if (!bounds.problem.empty())
        throw ZipError(bounds.problem);
    return bounds.directory;
}

// errno is read straight after fopen fails, before any other call can change it.
stdio_file_t OpenFile(const std::string& path) {
    stdio_file_t file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (errno == ENOENT)
            throw ZipError(OpenErrorText(ZIP_ER_NOENT));
        throw ZipError(std::string("the file cannot be opened: ") + std::strerror(errno));
    }
    return file;
}

// A file that has no size (a folder, a pipe) is no archive.
uint64_t FileSize(FILE* file) {
    // A failed seek or a negative ftello both become -1 and so the not-a-ZIP text.
    const int64_t size = fseeko(file, 0, SEEK_END) == 0 ? ftello(file) : -1;
    if (size < 0)
        throw ZipError(OpenErrorText(ZIP_ER_NOZIP));
    return static_cast<uint64_t>(size);
}

// Opens the archive of a source; the archive owns the source from then on.
zip_t* OpenSource(zip_source_t* source, zip_error_t& error) {
    // A null source, from a failed create call, takes the failure path with the error that call
    // filled in.
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive == nullptr) {
        const int code = zip_error_code_zip(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        throw ZipError(OpenErrorText(code));
    }
    zip_error_fini(&error);
    return archive;
}

// Fills data from an open member as far as it goes; the number of bytes read.
qsizetype ReadAll(zip_file_t* file, QByteArray& data) {
    // zip_fread may return fewer bytes than asked, hence the loop; a zero return stops it early,
    // so callers compare the total with what they expected.
    qsizetype total = 0;
    while (total < data.size()) {
        const zip_int64_t got =
            zip_fread(file, data.data() + total, static_cast<zip_uint64_t>(data.size() - total));
        if (got < 0)
            throw ZipError(std::string("cannot be decompressed: ") + zip_file_strerror(file));
        if (got == 0)
            break;
        total += static_cast<qsizetype>(got);
    }
    return total;
}

// A member compressed with deflate and not encrypted, which libdeflate inflates in one call,
// its CRC checked, several times faster than zlib's stream through libzip. Deflate needs
// little more room than the data it holds: a member that states more compressed bytes is
// left to libzip, which reads no more than it inflates.
bool InflatesWhole(const zip_stat_t& stat) {
    // Every field used below must be valid in the stat. Compressed data may exceed the stated size
    // by an eighth plus 1024 bytes: a member stated at 8000 bytes passes with up to 10024
    // compressed bytes.
    constexpr zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD |
                                    ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    return (stat.valid & needed) == needed && stat.comp_method == ZIP_CM_DEFLATE &&
           stat.encryption_method == ZIP_EM_NONE &&
           stat.comp_size <= stat.size + stat.size / 8 + 1024;
}

struct inflater_freer_t {
    void operator()(libdeflate_decompressor* inflater) const {
        libdeflate_free_decompressor(inflater);
    }
};

QByteArray Inflate(zip_t* archive, uint64_t index, const zip_stat_t& stat) {
    // The raw compressed bytes are read, so libdeflate rather than libzip does the inflating.
    std::unique_ptr<zip_file_t, file_closer_t> file(
        zip_fopen_index(archive, index, ZIP_FL_COMPRESSED));
    if (!file)
        throw ZipError(std::string("cannot be read: ") + zip_strerror(archive));
    QByteArray packed(static_cast<qsizetype>(stat.comp_size), Qt::Uninitialized);
    if (ReadAll(file.get(), packed) != packed.size())
        throw ZipError("cannot be decompressed: the archive holds less data than it states");
    const std::unique_ptr<libdeflate_decompressor, inflater_freer_t> inflater(
        libdeflate_alloc_decompressor());
    // A failed allocation is reported like any other out-of-memory error.
    if (!inflater)
        throw std::bad_alloc();
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    size_t produced = 0;
    // The output buffer has exactly the stated size, so output that would exceed it ends as
    // insufficient space.
    switch (libdeflate_deflate_decompress(inflater.get(), packed.constData(),
                                          static_cast<size_t>(packed.size()), data.data(),
                                          static_cast<size_t>(data.size()), &produced)) {
    case LIBDEFLATE_SUCCESS:
        break;
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        throw ZipError("does not decompress to the size the archive states");
    default:
        throw ZipError("cannot be decompressed: the compressed data are damaged");
    }
    // Given a produced-bytes pointer, libdeflate may succeed with less than the buffer holds; a
    // short result is caught here.
    if (produced != stat.size)
        throw ZipError("does not decompress to the size the archive states");
    if (libdeflate_crc32(0, data.constData(), static_cast<size_t>(data.size())) != stat.crc)
        throw ZipError("cannot be decompressed: CRC error");
    return data;
}

} // namespace

// For 5000 bytes against 4096 the text reads "is too large (5000 bytes, at most 4096)".
ZipError MemberTooLarge(uint64_t bytes, uint64_t max_bytes) {
    return ZipError("is too large (" + std::to_string(bytes) + " bytes, at most " +
                    std::to_string(max_bytes) + ")");
}

// zip_discard closes the archive without writing anything back.
void ZipArchive::closer_t::operator()(zip* archive) const {
    zip_discard(archive);
}

// Holding bytes keeps alive the memory that a buffer source reads, for as long as the archive
// exists.
ZipArchive::ZipArchive(std::unique_ptr<zip, closer_t> archive, QByteArray bytes)
    : archive(std::move(archive)), bytes(std::move(bytes)) {}

// The bounds are checked on the open file that libzip then reads, never on another one put in
// its place by then.
ZipArchive ZipArchive::Open(const std::string& path) {
    stdio_file_t file = OpenFile(path);
    CheckBounds(FileSize(file.get()), FileReader(file.get()));
    zip_error_t error;
    zip_error_init(&error);
    // Offset 0 and length -1 give libzip the whole file. Until the source exists the unique_ptr
    // still owns the file and closes it if OpenSource throws.
    zip_source_t* source = zip_source_filep_create(file.get(), 0, -1, &error);
    if (source != nullptr)
        file.release(); // the source closes the file
    return ZipArchive(std::unique_ptr<zip, closer_t>(OpenSource(source, error)), {});
}

ZipArchive ZipArchive::OpenMemory(const QByteArray& bytes) {
    // libzip takes an empty buffer for a new, empty archive; an empty file is none.
    if (bytes.isEmpty())
        throw ZipError(OpenErrorText(ZIP_ER_NOZIP));
    CheckBounds(static_cast<uint64_t>(bytes.size()), MemoryReader(bytes));
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0 libzip neither copies nor frees the data, which is why bytes is stored in the
    // returned archive.
    zip_source_t* source = zip_source_buffer_create(
        bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    return ZipArchive(std::unique_ptr<zip, closer_t>(OpenSource(source, error)), bytes);
}

QByteArray ZipArchive::ReadOneRootMember(const std::string& path, std::string_view name,
                                         uint64_t max_bytes) {
    const stdio_file_t file = OpenFile(path);
    const uint64_t size = FileSize(file.get());
    const zip_read_at_t read_at = FileReader(file.get());
    // No end record pointing at a directory means nothing can be found, so empty is returned.
    const std::optional<zip_directory_t> directory = CheckBounds(size, read_at);
    if (!directory)
        return {};
    const QByteArray copy = CopyRootMember(read_at, size, *directory, name, max_bytes);
    if (copy.isEmpty())
        return {};
    // The copy is opened as an archive of its own and its member at index 0 read, with the same
    // size cap.
    return OpenMemory(copy).ReadMember(0, max_bytes);
}

std::optional<uint64_t> ZipArchive::FindRootMember(std::string_view name) const {
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* member = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        // A name with a slash lies in a subfolder, and an unnamed entry cannot match; both are
        // skipped.
        if (member == nullptr || std::string_view(member).find('/') != std::string_view::npos)
            continue;
        if (EqualIgnoringCase(member, name))
            return static_cast<uint64_t>(i);
    }
    return std::nullopt;
}

QByteArray ZipArchive::ReadMember(uint64_t index, uint64_t max_bytes) const {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw ZipError("is not listed properly in the archive");
    // The cap is checked against the stated size before any buffer is allocated.
    if (stat.size > max_bytes)
        throw MemberTooLarge(stat.size, max_bytes);
    if (InflatesWhole(stat))
        return Inflate(archive.get(), index, stat);
    std::unique_ptr<zip_file_t, file_closer_t> file(zip_fopen_index(archive.get(), index, 0));
    if (!file)
        throw ZipError(std::string("cannot be read: ") + zip_strerror(archive.get()));
    // Never trust the stated size: stop one byte past it, so a member that inflates to more
    // (a zip bomb) costs no more memory than an honest one.
    QByteArray data(static_cast<qsizetype>(stat.size + 1), Qt::Uninitialized);
    const qsizetype total = ReadAll(file.get(), data);
    // With the spare byte, an overlong member fills stated + 1 bytes and fails here: stated 100,
    // read 101.
    if (static_cast<uint64_t>(total) != stat.size)
        throw ZipError("does not decompress to the size the archive states");
    // On success total equals the stated size, so only the spare byte is dropped.
    data.truncate(total);
    return data;
}

} // namespace tilvora
