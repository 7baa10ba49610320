// What the main window needs of the options window. A main window without one (in tests) has
// no options command and loads no game saved with another dictionary.
#pragma once

#include <optional>
#include <string>

namespace tilvora {

class OptionsWindow {
  public:
    virtual ~OptionsWindow() = default;
    // Shows the options window modally.
    virtual void ShowModal() = 0;
    // The file of the first dictionary in the list with this display name.
    virtual std::optional<std::string> InstalledDictionaryFile(const std::string& name) const = 0;
    // The options window's OK: writes every setting and closes the window.
    virtual void bt_okClick() = 0;
};

} // namespace tilvora
