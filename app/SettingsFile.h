// data/settings.ini: read whole, and changed key by key with every other line kept.
#pragma once

#include "AppFolder.h"
#include "IniFile.h"

#include <functional>
#include <string>

namespace tilvora {

// The settings; empty (every key at its default) when the file is missing or unreadable.
IniFile ReadSettings(const app_state_t& app);

// Applies change to the settings as stored and replaces the file whole, so that a crash never
// leaves half a file. Empty when done; otherwise what went wrong, for the player. A file that
// exists but cannot be read is left alone rather than replaced by the changed keys alone.
std::string ChangeSettings(const app_state_t& app, const std::function<void(IniFile&)>& change);

} // namespace tilvora
