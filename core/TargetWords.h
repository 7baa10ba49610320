// The length classes of a level's target words and the rule that decides whether a word
// store can supply them. The game and the dictionary tool share the rule, so the tool refuses
// exactly the word lists the game cannot play.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tilvora {

struct length_class_t {
    size_t shortest;
    size_t longest;
};

// Each level draws one target word of each class, in this order.
inline constexpr std::array<length_class_t, 3> kTargetClasses = {{{3, 4}, {5, 6}, {7, 8}}};
// Fewest words a game can start with.
constexpr size_t kMinGameWords = 4;

bool InClass(const std::string& word, const length_class_t& length_class);

// "3-4" for the class {3, 4}.
std::string ClassLabel(const length_class_t& length_class);

// Why a game cannot start with these words: fewer than 4 of them, or a target class without
// a word among the first 32768, the only ones the generator's draws reach. Empty when it can.
std::string CheckPlayableWords(const std::vector<std::string>& words);

} // namespace tilvora
