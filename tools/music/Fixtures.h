// Short files, about a second long, in each format the game's music can be played from;
// the sound tests open and play them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tilvora {

inline constexpr std::string_view fixture_formats = "wav, ogg, mod, s3m, it, xm";

// The bytes of a fixture in format (one of fixture_formats); nothing for another name.
std::optional<std::vector<uint8_t>> FixtureBytes(std::string_view format);

} // namespace tilvora
