/*
 * Keeps one deciphered dictionary image beside the enciphered bytes it came from. DecipherAndKeep
 * fills both, and the next Take returns the kept image only when those bytes match, deciphering
 * anew otherwise.
 */
#include "DictionaryImageCache.h"

#include "DataEnvelope.h"

#include <utility>

namespace tilvora {

std::vector<uint8_t> DictionaryImageCache::DecipherAndKeep(CRijndael& cipher,
                                                           const std::vector<uint8_t>& enciphered) {
    *this = {}; // nothing stale is kept when deciphering throws
    kept_plain = DecipherImage(cipher, enciphered);
    kept_enciphered = enciphered;
    return kept_plain;
}

std::vector<uint8_t> DictionaryImageCache::Take(CRijndael& cipher,
                                                const std::vector<uint8_t>& enciphered) {
    // Moving out leaves the members empty.
    const std::vector<uint8_t> from = std::move(kept_enciphered);
    std::vector<uint8_t> plain = std::move(kept_plain);
    // An empty kept copy never counts as a match, so an empty cache always deciphers.
    if (!from.empty() && from == enciphered)
        return plain;
    return DecipherImage(cipher, enciphered);
}

} // namespace tilvora
