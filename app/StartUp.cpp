#include "StartUp.h"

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

bool StartGame(app_state_t& app, Tf_main& f_main, Dialogs& dialogs) {
    const IniFile settings = IniFile::LoadFile(app.SettingsPath()).value_or(IniFile());
    app.dictionary_file = settings.ReadString("game", "dictionary", app.dictionary_file);
    app.theme_file = settings.ReadString("view", "theme", app.theme_file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(app.ThemePath(), error)) {
        dialogs.ShowMessage(nullptr, QStringLiteral("Failed to load skin"));
        return false;
    }
    if (!f_main.LoadTheme(app.ThemePath()))
        return false;
    f_main.StartNewGame();
    f_main.StartLoop();
    return true;
}

} // namespace tilvora
