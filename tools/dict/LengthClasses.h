// Words counted by length class, for the dictionary report. The game draws each level's
// target words from the classes of 3-4, 5-6 and 7-8 letters.
#pragma once

#include "TargetWords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tilvora {

// Every length the game loads (0 to 10 bytes) falls in exactly one class.
inline constexpr std::array<length_class_t, 5> kLengthClasses = {{
    {0, 2},
    kTargetClasses[0],
    kTargetClasses[1],
    kTargetClasses[2],
    {9, 10},
}};

using length_counts_t = std::array<int32_t, kLengthClasses.size()>;

// Counts loaded words (at most 10 bytes each) per class of kLengthClasses.
length_counts_t CountLengthClasses(const std::vector<std::string>& words);

} // namespace tilvora
