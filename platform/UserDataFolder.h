// The installed game's per-user application folder: the shipped data lie read-only in the
// installation, and each player gets an own folder with the same data layout, made from the
// shipped files on the first start and topped up with newly shipped files later.
#pragma once

#include <string>

namespace tilvora {

// The record, in the per-user application folder, of the shipped files once copied there.
inline constexpr char shipped_record_file[] = "shipped-files.txt";

// "<base>/tilvora/", where base is xdg_data_home when that is an absolute path and
// home + "/.local/share" otherwise (an empty or relative XDG_DATA_HOME is ignored). Empty when
// neither gives an absolute path. Either argument may be null.
std::string UserDataFolder(const char* xdg_data_home, const char* home);

// Makes the data layout below user_folder (ending in "/") and copies into it the shipped files
// of shipped_data (a data folder: dictionaries/, themes/, music/ and settings.ini) that the
// record does not list yet; settings.ini whenever it is missing, since the game cannot start
// without one. A file already in place is never replaced: it is only added to the record. A
// file the record lists is never copied again, so what the player deleted stays deleted.
// Every copy is written to a temporary file first and then renamed. True when the folder can
// be played from: the layout's folders and a settings.ini exist.
bool PrepareUserFolder(const std::string& shipped_data, const std::string& user_folder);

} // namespace tilvora
