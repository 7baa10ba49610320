// Dictionary loading for NewGame and the header check of the catalogue. A dictionary file is
// read whole into a buffer rounded up to a power of two and deciphered in one call.
#include "QuandelLogic.h"

#include "DataEnvelope.h"
#include "DictionaryFile.h"

namespace tilvora {

std::string QuandelLogic::ReadHeaderName(const std::string& path) {
    return tilvora::ReadHeaderName(cipher, path);
}

// The whole file is read and parsed into a new word list; the word store is replaced only
// when all of it is sound, so a failed load leaves the words of the last good dictionary.
// A cipher error (a file of 16 bytes or less) propagates before anything has changed.
int32_t QuandelLogic::LoadDictionary(const std::string& path) {
    dictionary_t dictionary = ReadDictionaryFile(cipher, path, &dictionary_images);
    if (dictionary.status != DictionaryStatus::ok) {
        return -1;
    }
    words = std::move(dictionary.words);
    return 0;
}

int32_t QuandelLogic::CheckDictionaryHeader(const std::string& path) {
    return CheckDictionaryFile(cipher, path) == DictionaryStatus::ok ? 0 : -1;
}

} // namespace tilvora
