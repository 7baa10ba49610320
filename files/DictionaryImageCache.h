// The plain image of the last dictionary the dictionary list read whole, kept for the game
// that loads the same file next: at start-up the list shows the current dictionary and the
// first game then loads it, and deciphering a file whole is the costly part of both reads.
#pragma once

#include "CRijndael.h"

#include <cstdint>
#include <vector>

namespace tilvora {

class DictionaryImageCache {
  public:
    // Deciphers enciphered and keeps the plain image for the next Take.
    std::vector<uint8_t> DecipherAndKeep(CRijndael& cipher, const std::vector<uint8_t>& enciphered);
    // The plain image of enciphered: the kept one when it came from the same bytes, so that a
    // file changed in between is deciphered anew. Empties the cache either way.
    std::vector<uint8_t> Take(CRijndael& cipher, const std::vector<uint8_t>& enciphered);
    bool Empty() const { return kept_enciphered.empty(); }

  private:
    std::vector<uint8_t> kept_enciphered;
    std::vector<uint8_t> kept_plain;
};

} // namespace tilvora
