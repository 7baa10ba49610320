// The game's two background music pieces.
#pragma once

#include "Song.h"

namespace tilvora {

// A calm night piece in D minor at 84 beats a minute: 24 bars, about 69 seconds.
song_t NightsSong();
// A brighter, faster piece in G major at 116 beats a minute: 32 bars, about 66 seconds.
song_t DaybreakSong();

} // namespace tilvora
