/*
 * Parses the seed variable and the command line, and builds the audio device's rest timer on a Qt
 * event loop.
 */
#include "StartUp.h"

#include <QFile>
#include <QStringList>
#include <QTimer>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace tilvora {

std::optional<uint32_t> SeedFromEnvironment() {
    const char* text = std::getenv("TILVORA_SEED");
    if (text == nullptr)
        return std::nullopt;
    const std::string_view value(text);
    uint32_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // Trailing characters, an empty value or overflow reject the seed: "42" gives 42, but "42x"
    // stops at x, and "4294967296" is out of range.
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return std::nullopt;
    return seed;
}

const char* const usage_text =
    "usage: tilvora [FILE]\n"
    "  Starts the game. A dictionary (FILE.tvd) or theme package (FILE.tvt) given as FILE is\n"
    "  installed into the game's data folder first.\n"
    "  --help     prints this text\n"
    "  --version  prints the version\n";
const char* const version_number = TILVORA_VERSION;

command_t ReadCommand(const QStringList& arguments) {
    if (arguments.size() <= 1)
        return command_t::play;
    const QString& first = arguments[1];
    if (arguments.size() == 2 && (first == "--help" || first == "-h"))
        return command_t::help;
    if (arguments.size() == 2 && first == "--version")
        return command_t::version;
    // "tilvora a.tvd b.tvd" has three entries and is wrong, as is "tilvora -x" or "--help" with a
    // second argument; "tilvora a.tvd" plays.
    if (arguments.size() > 2 || first.startsWith('-'))
        return command_t::wrong;
    return command_t::play;
}

std::string FirstArgument(const QStringList& arguments) {
    // The name is converted with the platform's file-name encoding.
    return arguments.size() < 2 ? std::string() : QFile::encodeName(arguments[1]).toStdString();
}

AudioDevice::rest_timer_t RestTimerOf(QObject& context, AudioDevice& device) {
    return [&context, &device](std::chrono::milliseconds delay) {
        // Each call schedules one check after the delay; Qt drops it if context is destroyed
        // first.
        QTimer::singleShot(delay, &context,
                           [&device] { device.RestIfSilent(AudioDevice::clock_t::now()); });
    };
}

} // namespace tilvora
