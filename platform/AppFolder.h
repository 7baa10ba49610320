// The application folder, the data layout below it and the shared current choices.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tilvora {

// Data layout below the application folder.
inline constexpr char dictionaries_folder[] = "data/dictionaries";
inline constexpr char themes_folder[] = "data/themes";
inline constexpr char music_folder[] = "data/music";
inline constexpr char saves_folder[] = "data/saves";
inline constexpr char scores_file[] = "data/scores.bin";
inline constexpr char settings_file[] = "data/settings.ini";

// The folder of the running executable with a trailing "/"; empty when it cannot be found.
std::string ExecutableFolder();

// The folder the game runs from, with a trailing "/", for an executable in exe_folder:
// - portable: exe_folder itself when it holds a data/ folder this process may write;
// - installed: otherwise the per-user folder UserDataFolder(xdg_data_home, home), made and
//   topped up from the shipped data (a read-only data/ in exe_folder, or else the one of
//   the installation, installed_folder relative to exe_folder);
// - when the per-user folder cannot be made, the shipped data's own folder, where the game
//   plays but cannot save; a note on standard error says so.
std::string ChooseApplicationFolder(const std::string& exe_folder,
                                    const std::string& installed_folder, const char* xdg_data_home,
                                    const char* home);
// ChooseApplicationFolder for this executable, its installation and its environment.
std::string ApplicationFolder();

// Joined as text: folder + "/" + file. An empty file name gives the folder and "/" alone.
std::string JoinPath(const std::string& folder, const std::string& file);

// The file-name part of a path: what follows its last "/".
std::string FileNamePart(const std::string& path);

// Orders listed paths by their file-name parts, ignoring the case of ASCII letters (file
// systems list in no useful order); equal names go by their full paths.
void SortByFileName(std::vector<std::string>& paths);

// Files a listing of a data folder takes at most, so that a hostile folder bounds the time and
// memory of the dictionary, theme and music lists.
inline constexpr size_t max_listed_files = 10000;

// The application folder, the current dictionary, theme and music track and the eight
// option switches, shared by every window.
struct app_state_t {
    std::string app_dir;         // ends with "/"
    std::string dictionary_file; // bare file name inside data/dictionaries
    std::string theme_file;      // bare file name inside data/themes
    std::string music_file;      // full path of the track last started

    bool cb_exp = true;
    bool cb_pick = true;
    bool cb_levelup = true;
    bool cb_lettermove = true;
    bool cb_nopath = true;
    bool cb_butover = true;
    bool cb_butdown = true;
    bool cb_music = false;
    // The player's aids: where announced letters land; banners, the no-path cue and the
    // dimmed Undo.
    bool landing_preview = true;
    bool messages = true;

    // app_dir + a data sub-folder or file of the layout above.
    std::string DataPath(const char* layout_entry) const { return app_dir + layout_entry; }
    std::string DictionaryPath() const {
        return JoinPath(DataPath(dictionaries_folder), dictionary_file);
    }
    std::string ThemePath() const { return JoinPath(DataPath(themes_folder), theme_file); }
    std::string ScoresPath() const { return DataPath(scores_file); }
    std::string SettingsPath() const { return DataPath(settings_file); }
};

} // namespace tilvora
