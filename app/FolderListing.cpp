/*
 * Walks a folder tree depth first and collects file paths, stopping at max_listed_files entries or
 * max_listed_depth levels, then sorts the list by file name.
 */
#include "FolderListing.h"

#include <filesystem>

namespace tilvora {
namespace {

void ScanLevel(const std::string& folder, int depth, std::vector<std::string>& list) {
    std::error_code error;
    // An error opening or advancing the iterator ends this level quietly; the files found so far
    // stay in the list.
    for (std::filesystem::directory_iterator entry(folder, error), end;
         !error && entry != end && list.size() < max_listed_files; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code kind_error;
        if (entry->is_directory(kind_error)) {
            // Links to folders are skipped, so a link loop cannot recurse.
            if (!entry->is_symlink(kind_error) && depth < max_listed_depth)
                ScanLevel(folder + name + "/", depth + 1, list);
        } else {
            list.push_back(folder + name);
        }
    }
}

} // namespace

void ScanDictionaryFolder(const std::string& folder, std::vector<std::string>& list) {
    ScanLevel(folder, 1, list);
    SortByFileName(list);
}

} // namespace tilvora
