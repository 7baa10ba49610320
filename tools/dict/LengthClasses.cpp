/*
 * Counts each word once for every class in kLengthClasses that holds it, testing each word against
 * each class in turn.
 */
#include "LengthClasses.h"

namespace tilvora {

length_counts_t CountLengthClasses(const std::vector<std::string>& words) {
    length_counts_t counts{};
    for (const std::string& word : words) {
        for (size_t i = 0; i < kLengthClasses.size(); ++i) {
            if (InClass(word, kLengthClasses[i])) {
                ++counts[i];
            }
        }
    }
    return counts;
}

} // namespace tilvora
