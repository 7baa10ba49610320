// What the main window needs of the options window. Until the options window exists the main
// window has none: its options command does nothing, and a saved game that was played with
// another dictionary is not loaded.
#pragma once

#include <optional>
#include <string>

namespace tilvora {

class OptionsWindow {
  public:
    virtual ~OptionsWindow() = default;
    // Shows the options window modally.
    virtual void ShowModal() = 0;
    // The file name of the first installed dictionary with this display name.
    virtual std::optional<std::string> InstalledDictionaryFile(const std::string& name) = 0;
    // The options window's OK: writes every setting and closes the window.
    virtual void bt_okClick() = 0;
};

} // namespace tilvora
