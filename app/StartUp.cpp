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
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return std::nullopt;
    return seed;
}

std::string FirstArgument(const QStringList& arguments) {
    return arguments.size() < 2 ? std::string() : QFile::encodeName(arguments[1]).toStdString();
}

AudioDevice::rest_timer_t RestTimerOf(QObject& context, AudioDevice& device) {
    return [&context, &device](std::chrono::milliseconds delay) {
        QTimer::singleShot(delay, &context,
                           [&device] { device.RestIfSilent(AudioDevice::clock_t::now()); });
    };
}

} // namespace tilvora
