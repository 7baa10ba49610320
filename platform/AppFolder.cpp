/*
 * Finds the folder the game runs from and offers small path helpers. ExecutableFolder reads the
 * /proc/self/exe link; ChooseApplicationFolder takes that folder when its data/ is writable, else
 * a per-user folder prepared from the shipped data, else the shipped folder itself with a note on
 * standard error.
 */
#include "AppFolder.h"

#include "AsciiText.h"
#include "UserDataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace tilvora {
namespace {

// The name of the data folder below an application folder, where the layout entries start.
constexpr char data_folder[] = "data";

bool HoldsData(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder + data_folder, error);
}

// Write and search rights are both needed to make files inside data/.
bool HoldsWritableData(const std::string& folder) {
    return HoldsData(folder) && access((folder + data_folder).c_str(), W_OK | X_OK) == 0;
}

// The folder that holds the shipped data/: exe_folder when it has one, else the installation's.
std::string ShippedFolder(const std::string& exe_folder, const std::string& installed_folder) {
    if (HoldsData(exe_folder))
        return exe_folder;
    // The empty last part keeps a trailing "/" and normalizing drops "..": "/usr/bin/" with
    // "../share/tilvora" gives "/usr/share/tilvora/".
    return (std::filesystem::path(exe_folder) / installed_folder / "").lexically_normal().string();
}

} // namespace

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) {
        return {};
    }
    std::string folder = exe.parent_path().string();
    // The trailing "/" lets callers append "data" by plain concatenation; a root folder already
    // ends with one.
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string FileNamePart(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

void SortByFileName(std::vector<std::string>& paths) {
    const auto folded = [](const std::string& path) {
        std::string name = FileNamePart(path);
        std::transform(name.begin(), name.end(), name.begin(), FoldCase);
        return name;
    };
    std::ranges::sort(paths, [&folded](const std::string& a, const std::string& b) {
        const std::string name_a = folded(a);
        const std::string name_b = folded(b);
        // Falling back to the full path makes the order strict, so names differing only in case or
        // folder sort the same way on every run.
        return name_a != name_b ? name_a < name_b : a < b;
    });
}

std::string JoinPath(const std::string& folder, const std::string& file) {
    return folder + "/" + file;
}

std::string ChooseApplicationFolder(const std::string& exe_folder,
                                    const std::string& installed_folder, const char* xdg_data_home,
                                    const char* home) {
    if (HoldsWritableData(exe_folder))
        return exe_folder;
    const std::string shipped = ShippedFolder(exe_folder, installed_folder);
    const std::string user = UserDataFolder(xdg_data_home, home);
    // The user folder is used only when it could be made and filled from the shipped data/.
    if (!user.empty() && PrepareUserFolder(shipped + data_folder, user))
        return user;
    std::cerr << "tilvora: cannot make a data folder of your own"
              << (user.empty() ? std::string(" (no home folder)") : " at \"" + user + "\"")
              << "; playing from \"" << shipped << "\", where nothing can be saved\n";
    return shipped;
}

std::string ApplicationFolder() {
    return ChooseApplicationFolder(ExecutableFolder(), TILVORA_INSTALLED_APP_FOLDER,
                                   std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace tilvora
