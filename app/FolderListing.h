// Listing the files of a data folder for the dictionary and theme lists.
#pragma once

#include "AppFolder.h"

#include <string>
#include <vector>

namespace tilvora {

// Folder levels visited at most; with max_listed_files a hostile folder tree bounds the time
// and memory of a listing.
inline constexpr int max_listed_depth = 16;

// Fills list with the full path of every file below folder (which ends with "/"), subfolders
// included, sorted by file name (SortByFileName). Links to folders are not followed, so a
// link loop cannot recurse.
void ScanDictionaryFolder(const std::string& folder, std::vector<std::string>& list);

} // namespace tilvora
