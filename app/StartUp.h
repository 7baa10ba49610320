// What the game takes from its environment at start-up.
#pragma once

#include "AudioDevice.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

class QObject;

namespace tilvora {

// The seed of the game's generator from TILVORA_SEED, when it holds an unsigned 32-bit
// integer; otherwise the game seeds from the clock.
std::optional<uint32_t> SeedFromEnvironment();

// What the command line asks for: play (with at most one file to install), print the usage or
// the version, or nothing of that, when it is wrong.
enum class command_t { play, help, version, wrong };
// arguments as the program got them, its own name first. Options other than --help (-h) and
// --version, and more than one argument, are wrong.
command_t ReadCommand(const QStringList& arguments);
// The usage, for --help and for a wrong command line.
extern const char* const usage_text;
// The version number, the one that --version, the About tab, the manual pages and the
// metainfo show.
extern const char* const version_number;

// The first command-line argument (a dictionary or theme to install), or empty.
std::string FirstArgument(const QStringList& arguments);

// A rest timer that runs the device's rest check on context's event loop, for as long as
// context lives.
AudioDevice::rest_timer_t RestTimerOf(QObject& context, AudioDevice& device);

} // namespace tilvora
