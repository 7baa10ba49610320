// Start-up of the game until the options window takes it over: the current dictionary and
// theme from the settings file, the theme loaded, the first game started, the loop on.
#pragma once

#include "AppFolder.h"

#include <cstdint>
#include <optional>

namespace tilvora {

class BackgroundMusic;
class Dialogs;
class IniFile;
class Tf_main;

// The seed of the game's generator from TILVORA_SEED, when it holds an unsigned 32-bit
// integer; otherwise the game seeds from the clock.
std::optional<uint32_t> SeedFromEnvironment();

// Reads [game] dictionary and [view] theme, starts the music (when there is a player for
// it), loads the theme into the main window, starts a new game and enables the timer.
// Returns false when the game cannot start: the theme file is missing ("Failed to load skin")
// or cannot be read; the player has been told.
bool StartGame(app_state_t& app, Tf_main& f_main, Dialogs& dialogs,
               BackgroundMusic* music = nullptr);

// The music as the settings leave it: the playlist of data/music in "Loop throw available
// tracks" mode (which switches the music on), or the chosen file, playing if it was.
void StartMusic(const IniFile& settings, app_state_t& app, BackgroundMusic& music);

} // namespace tilvora
