#include "UserDataFolder.h"

#include "AppFolder.h"
#include "AtomicFile.h"
#include "FileBytes.h"

#include <filesystem>
#include <set>
#include <string_view>

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using names_t = std::set<std::string>;

// The folders whose shipped files are offered once each, relative to the data folder.
constexpr std::string_view offered_folders[] = {"dictionaries", "themes", "music"};
constexpr std::string_view settings_name = "settings.ini";
constexpr uint64_t max_record_bytes = 1 << 20;
constexpr std::string_view record_header =
    "# Shipped files once copied into data/; a file listed here is not copied again.\n";

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The shipped files below the offered folders, as paths relative to shipped_data.
names_t ShippedFiles(const fs::path& shipped_data) {
    names_t files;
    for (std::string_view folder : offered_folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(shipped_data / folder, error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error))
                files.insert(entry->path().lexically_relative(shipped_data).generic_string());
        }
    }
    return files;
}

// The names of a record; a missing, unreadable or oversized record lists none. A damaged line
// only names no shipped file.
names_t ReadRecord(const std::string& path) {
    const file_bytes_t file = ReadWholeFile(path, max_record_bytes, BufferRule::file_size);
    names_t names;
    if (file.status != ReadStatus::ok)
        return names;
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty() && !line.starts_with('#'))
            names.emplace(line);
        start = end + 1;
    }
    return names;
}

// A record that cannot be written is made anew at a later start from the files in place.
void WriteRecord(const std::string& path, const names_t& names) {
    std::string text(record_header);
    for (const std::string& name : names)
        text += name + '\n';
    WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Whether anything, even a broken link, stands at path.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Copies from to a new file at to by way of a temporary file; never replaces a file at to.
bool CopyNewFile(const fs::path& from, const fs::path& to) {
    if (Exists(to))
        return false;
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    return !error && CopyFileAtomically(from.string(), to.string());
}

bool MakeLayout(const std::string& user_folder) {
    for (const char* folder : {dictionaries_folder, themes_folder, music_folder, saves_folder}) {
        std::error_code error;
        fs::create_directories(user_folder + folder, error);
        if (!fs::is_directory(user_folder + folder, error))
            return false;
    }
    return true;
}

} // namespace

std::string UserDataFolder(const char* xdg_data_home, const char* home) {
    std::string base;
    if (IsAbsolute(xdg_data_home))
        base = xdg_data_home;
    else if (IsAbsolute(home))
        base = JoinPath(home, ".local/share");
    else
        return {};
    return JoinPath(base, "tilvora/");
}

bool PrepareUserFolder(const std::string& shipped_data, const std::string& user_folder) {
    if (!MakeLayout(user_folder))
        return false;
    const fs::path data = fs::path(user_folder) / "data";
    const std::string record_path = user_folder + shipped_record_file;
    names_t offered = ReadRecord(record_path);
    const size_t recorded = offered.size();
    for (const std::string& name : ShippedFiles(shipped_data)) {
        if (offered.contains(name))
            continue;
        // A file in place is the player's, or an earlier copy whose record was lost.
        if (Exists(data / name) || CopyNewFile(fs::path(shipped_data) / name, data / name))
            offered.insert(name);
    }
    if (offered.size() != recorded)
        WriteRecord(record_path, offered);
    const fs::path settings = data / settings_name;
    CopyNewFile(fs::path(shipped_data) / settings_name, settings);
    return Exists(settings);
}

} // namespace tilvora
