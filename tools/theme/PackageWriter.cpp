/*
 * Packs members into a ZIP archive in a fixed, repeatable form and then proves the result by
 * reopening it. WritePackage adds each member as a deflated entry with a constant modification
 * time. It closes the archive and hands it to CheckWrittenPackage, which compares the entry count,
 * then each entry's name, size and bytes, index by index. ReadThemeFolder is the input side: it
 * gathers a folder's regular files in name order and refuses folders that hold no description
 * member. Every failure surfaces as std::runtime_error, with Fail prefixing the archive path.
 */
#include "PackageWriter.h"

#include "AsciiText.h"
#include "ThemePackage.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace tilvora {

namespace {

// ZIP stores local time; a fixed local noon of 2024-01-01 reads back the same in any zone.
time_t FixedMemberTime() {
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    // With tm_isdst at -1, mktime decides for itself whether daylight saving applies; tm_mon is
    // left at 0, which is January.
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& problem) {
    throw std::runtime_error("cannot write \"" + path.string() + "\": " + problem);
}

void AddMember(zip_t* archive, const package_member_t& member) {
    // The final 0 tells libzip not to free the buffer, so member.bytes must stay alive until
    // zip_close; the caller's members vector outlives that call in WritePackage.
    zip_source_t* source = zip_source_buffer(archive, member.bytes.constData(),
                                             static_cast<zip_uint64_t>(member.bytes.size()), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The source is freed here only when adding the member fails, since on success the archive
    // owns it.
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error(zip_strerror(archive));
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // A fixed time and a fixed compression level keep the archive bytes the same for the same
    // inputs.
    if (zip_file_set_mtime(archive, entry, FixedMemberTime(), 0) != 0 ||
        zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9) != 0)
        throw std::runtime_error(zip_strerror(archive));
}

std::string ZipErrorText(int code) {
    zip_error_t error;
    // Turns the integer code that zip_open reports into libzip's message text; zip_error_fini
    // releases the error's resources.
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Empty when member index of archive holds the bytes, otherwise what is wrong with it.
std::string MemberProblem(zip_t* archive, zip_uint64_t index, const QByteArray& bytes) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return zip_strerror(archive);
    // The size is checked first, so the read-back buffer, sized to bytes, can hold all stat.size
    // bytes that are read next.
    if (stat.size != static_cast<zip_uint64_t>(bytes.size()))
        return "it holds " + std::to_string(stat.size) + " bytes instead of " +
               std::to_string(bytes.size());
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (file == nullptr)
        return zip_strerror(archive);
    QByteArray read_back(bytes.size(), '\0');
    const zip_int64_t read = zip_fread(file, read_back.data(), stat.size);
    std::string problem = read < 0 ? zip_file_strerror(file) : "";
    zip_fclose(file);
    // The contents are compared only when reading succeeded, so a read error is not reported as a
    // difference.
    if (problem.empty() && read_back != bytes)
        problem = "it differs from what was written";
    return problem;
}

// libzip writes no file at all for an archive without members and reports success: only
// reading the archive back shows that it is there and whole.
void CheckWrittenPackage(const std::filesystem::path& path,
                         const std::vector<package_member_t>& members) {
    int code = 0;
    // ZIP_CHECKCONS asks libzip to check the archive's consistency when opening it.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr)
        Fail(path, "it does not read back as a ZIP archive (" + ZipErrorText(code) + ")");
    // The unique_ptr discards the read-only handle on every path out of this function, including
    // the throws from Fail.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> closer(archive, zip_discard);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // zip_get_num_entries returns -1 on error, which also fails this comparison and is reported as
    // the count.
    if (count != static_cast<zip_int64_t>(members.size()))
        Fail(path, "it reads back with " + std::to_string(count) + " members instead of " +
                       std::to_string(members.size()));
    for (zip_uint64_t i = 0; i < members.size(); ++i) {
        const package_member_t& member = members[i];
        // Names are compared index by index, so a member stored in the wrong order fails just as a
        // missing one does.
        const char* name = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
        const std::string problem = name == nullptr || name != member.name
                                        ? "it is missing"
                                        : MemberProblem(archive, i, member.bytes);
        if (!problem.empty())
            Fail(path, "member " + member.name + " does not read back: " + problem);
    }
}

// Every regular file directly in folder, sorted by name.
std::vector<package_member_t> ReadFolderFiles(const std::filesystem::path& folder) {
    std::vector<package_member_t> members;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders and other non-regular entries are skipped, so only the folder's top level is
        // packed.
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        // The failbit set without reaching end of file means the read failed partway rather than
        // simply ending.
        if (!file && !file.eof())
            throw std::runtime_error("cannot read \"" + entry.path().string() + "\"");
        members.push_back({entry.path().filename().string(),
                           QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))});
    }
    // directory_iterator gives no particular order, so sorting makes the package order repeatable.
    // The comparison is byte-wise: "B.bmp" sorts before "a.bmp".
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return members;
}

} // namespace

void WritePackage(const std::filesystem::path& path, const std::vector<package_member_t>& members) {
    int code = 0;
    // ZIP_TRUNCATE replaces any archive already at path instead of adding to it.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr)
        Fail(path, ZipErrorText(code));
    try {
        for (const package_member_t& member : members)
            AddMember(archive, member);
    } catch (const std::runtime_error& error) {
        // The archive is discarded so that nothing half-built is written before the error is
        // rethrown with the path.
        zip_discard(archive);
        Fail(path, error.what());
    }
    // If zip_close fails, the handle is still open, so it is discarded here to release it.
    if (zip_close(archive) != 0) {
        const std::string problem = zip_strerror(archive);
        zip_discard(archive);
        Fail(path, problem);
    }
    // The package is read back even after a successful close.
    CheckWrittenPackage(path, members);
}

std::vector<package_member_t> ReadThemeFolder(const std::filesystem::path& folder) {
    std::vector<package_member_t> members = ReadFolderFiles(folder);
    const std::string name = "\"" + folder.string() + "\"";
    const std::string description(theme_description_member);
    // An empty folder gets its own message before the search for the description member.
    if (members.empty())
        throw std::runtime_error(name + " is empty: a theme needs at least " + description);
    if (std::none_of(members.begin(), members.end(), [&](const package_member_t& member) {
            // The name match ignores case, so a file named "DEF.INI" is accepted as well.
            return EqualIgnoringCase(member.name, description);
        }))
        throw std::runtime_error(name + " holds no " + description +
                                 ": a package without it is no theme");
    return members;
}

} // namespace tilvora
