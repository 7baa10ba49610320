#include "StartUp.h"

#include "BackgroundMusic.h"
#include "IniFile.h"
#include "Main_form.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tilvora {

std::optional<uint32_t> SeedFromEnvironment() {
    const char* text = std::getenv("TILVORA_SEED");
    if (text == nullptr)
        return std::nullopt;
    const std::string_view value(text);
    uint32_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return std::nullopt;
    return seed;
}

bool StartGame(app_state_t& app, Tf_main& f_main, Dialogs& dialogs, BackgroundMusic* music) {
    const IniFile settings = IniFile::LoadFile(app.SettingsPath()).value_or(IniFile());
    app.dictionary_file = settings.ReadString("game", "dictionary", app.dictionary_file);
    app.theme_file = settings.ReadString("view", "theme", app.theme_file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(app.ThemePath(), error)) {
        dialogs.ShowMessage(nullptr, QStringLiteral("Failed to load skin"));
        return false;
    }
    if (music != nullptr)
        StartMusic(settings, app, *music);
    if (!f_main.LoadTheme(app.ThemePath()))
        return false;
    f_main.StartNewGame();
    f_main.StartLoop();
    return true;
}

void StartMusic(const IniFile& settings, app_state_t& app, BackgroundMusic& music) {
    music_controls_t& controls = music.controls;
    app.music_file = settings.ReadString("music", "file", app.music_file);
    controls.cb_loop = settings.ReadBool("music", "loop", false);
    if (controls.cb_loop)
        controls.EnableForMode(true);
    controls.cb_loop_all = settings.ReadBool("music", "loop_all", true);
    if (controls.cb_loop_all) {
        controls.EnableForMode(false);
        app.cb_music = true;
    }
    if (music.playlist.empty())
        music.ScanMusicFolder();
    std::error_code error;
    if (controls.cb_loop_all && music.music_stream == nullptr) {
        music.PlayNextTrack();
    } else if (!app.music_file.empty() && !app.cb_music && music.music_stream == nullptr &&
               std::filesystem::is_regular_file(app.music_file, error)) {
        const bool opened = music.OpenMusic(app.music_file);
        controls.lb_music = std::filesystem::path(app.music_file).filename().string();
        controls.cb_loop_enabled = true;
        controls.cb_music_enabled = true;
        if (opened) {
            music.music_stream->setRepeat(controls.cb_loop);
            if (settings.ReadBool("music", "playing", false)) {
                music.music_stream->play();
                app.cb_music = true;
            }
        }
    }
}

} // namespace tilvora
