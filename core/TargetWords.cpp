/*
 * Decides whether a word list can start a game: it needs at least kMinGameWords words, and each
 * length class in kTargetClasses needs a word within the part of the list the random generator can
 * reach. An empty result means the list is playable; otherwise the text says why. InClass is the
 * inclusive length test also used when target words are drawn.
 */
#include "TargetWords.h"

#include "RandomGenerator.h"

#include <algorithm>

namespace tilvora {

bool InClass(const std::string& word, const length_class_t& length_class) {
    // Both bounds are inclusive: the class {3, 4} takes "cat" and "bird" but not "horse".
    return word.size() >= length_class.shortest && word.size() <= length_class.longest;
}

std::string ClassLabel(const length_class_t& length_class) {
    return std::to_string(length_class.shortest) + "-" + std::to_string(length_class.longest);
}

std::string CheckPlayableWords(const std::vector<std::string>& words) {
    if (words.size() < kMinGameWords) {
        return "only " + std::to_string(words.size()) +
               " words fit the board; a game needs at least " + std::to_string(kMinGameWords);
    }
    // Below takes Next() modulo the count, and Next stays below kRange. With 40000 words, a class
    // whose only words sit at index 32768 or later fails here.
    constexpr auto kDrawable = static_cast<size_t>(RandomGenerator::kRange);
    const auto drawable =
        words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), kDrawable));
    for (const length_class_t& length_class : kTargetClasses) {
        if (std::none_of(words.begin(), drawable,
                         [&](const std::string& word) { return InClass(word, length_class); })) {
            return "no word of " + ClassLabel(length_class) + " letters among the first " +
                   std::to_string(kDrawable) +
                   " words that fit the board; each level draws a target word of 3-4, 5-6 "
                   "and 7-8 letters from those";
        }
    }
    return {};
}

} // namespace tilvora
