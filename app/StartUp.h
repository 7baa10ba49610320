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

// The first command-line argument (a dictionary or theme to install), or empty.
std::string FirstArgument(const QStringList& arguments);

// A rest timer that runs the device's rest check on context's event loop, for as long as
// context lives.
AudioDevice::rest_timer_t RestTimerOf(QObject& context, AudioDevice& device);

} // namespace tilvora
