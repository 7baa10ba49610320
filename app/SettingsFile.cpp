/*
 * Reads the settings file, and rewrites it whole after applying a change to the loaded keys.
 */
#include "SettingsFile.h"

#include "AtomicFile.h"

#include <filesystem>

namespace tilvora {

IniFile ReadSettings(const app_state_t& app) {
    return IniFile::LoadFile(app.SettingsPath()).value_or(IniFile());
}

std::string ChangeSettings(const app_state_t& app, const std::function<void(IniFile&)>& change) {
    const std::string path = app.SettingsPath();
    std::error_code error;
    std::optional<IniFile> settings = IniFile::LoadFile(path);
    if (!settings) {
        // A missing file starts from empty settings; one that exists but failed to load ends here
        // with a message.
        if (std::filesystem::exists(path, error))
            return "\"" + path + "\" cannot be read";
        settings.emplace();
    }
    change(*settings);
    const std::string text = settings->Text();
    return WriteCheckedFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace tilvora
