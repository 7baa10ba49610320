// Minimal tracker modules in the four formats tracker players read: ProTracker MOD,
// Scream Tracker 3 S3M, Impulse Tracker IT and FastTracker 2 XM. Each holds one looped
// sample and one pattern that plays a C major arpeggio for about a second, then ends.
#pragma once

#include <cstdint>
#include <vector>

namespace tilvora {

std::vector<uint8_t> ModBytes();
std::vector<uint8_t> S3mBytes();
std::vector<uint8_t> ItBytes();
std::vector<uint8_t> XmBytes();

} // namespace tilvora
