// tilvora-dict info and words: read a dictionary file with the game's own reader (the file
// zero-padded to a power of two, deciphered whole and parsed with the game's limits) and
// print what it holds.
#include "BmpHeader.h"
#include "DataEnvelope.h"
#include "DictCommands.h"
#include "DictionaryFile.h"
#include "LengthClasses.h"
#include "TargetWords.h"

namespace tilvora {

namespace {

// Why path is not a dictionary the game can load; empty when it is. A file of 16 bytes or
// less makes the cipher itself refuse it.
std::string LoadDictionary(const std::string& path, dictionary_t& dictionary) {
    // The cipher is keyed the same way RunBuild keys it before enciphering.
    CRijndael cipher;
    KeyDataCipher(cipher);
    try {
        // Deciphering failures arrive as a CipherError exception. Every other problem comes back
        // in the status and is worded by DictionaryRefusal, which gives an empty string for ok.
        dictionary = ReadDictionaryFile(cipher, path);
    } catch (const CipherError& error) {
        return path + " cannot be deciphered: " + error.what();
    }
    return DictionaryRefusal(path, dictionary.status);
}

// Runs print on the dictionary named by the command's one argument.
template <typename Print>
int WithDictionary(std::string_view command, const argument_list_t& args, std::ostream& err,
                   Print print) {
    // Anything other than exactly one argument is a command-line mistake, exit status 2.
    if (args.size() != 1) {
        return UsageError(err, std::string(command) + " needs exactly one FILE");
    }
    dictionary_t dictionary;
    if (std::string problem = LoadDictionary(args[0], dictionary); !problem.empty()) {
        return Refuse(err, problem);
    }
    // Output is printed only after the dictionary has loaded without a problem.
    print(dictionary);
    return 0;
}

void PrintDescription(const std::string& description, std::ostream& out) {
    if (description.empty()) {
        out << "description: none\n";
        return;
    }
    out << "description:\n";
    size_t start = 0;
    // Using <= lets a description that ends with '\n' print a final blank line. For "a\n", the
    // first pass prints "  a", and the second finds no '\n', takes the empty rest and prints an
    // empty line. Empty lines get no indent.
    while (start <= description.size()) {
        const size_t end = std::min(description.find('\n', start), description.size());
        const std::string_view line = std::string_view(description).substr(start, end - start);
        out << (line.empty() ? "" : "  ") << line << '\n';
        start = end + 1;
    }
}

void PrintPicture(const std::vector<uint8_t>& picture, std::ostream& out) {
    out << "picture: ";
    if (picture.empty()) {
        out << "none\n";
        return;
    }
    out << picture.size() << " bytes, ";
    // A picture that is not a BMP is reported in the output rather than refusing the file.
    if (const std::optional<bmp_info_t> bmp = ReadBmpInfo(picture)) {
        out << bmp->width << " x " << bmp->height << " pixels, " << bmp->bits_per_pixel
            << " bits per pixel\n";
    } else {
        out << "not a BMP picture\n";
    }
}

void PrintInfo(const dictionary_t& dictionary, std::ostream& out) {
    out << "name: " << dictionary.info.name << '\n';
    PrintDescription(dictionary.info.description, out);
    PrintPicture(dictionary.info.picture, out);
    // The word count stored in the file and the number of words the reader kept are printed side
    // by side, so any difference shows.
    out << "words: " << dictionary.info.word_count << '\n';
    out << "loadable words: " << dictionary.words.size() << '\n';
    const length_counts_t counts = CountLengthClasses(dictionary.words);
    for (size_t i = 0; i < kLengthClasses.size(); ++i) {
        out << "words of " << ClassLabel(kLengthClasses[i]) << " letters: " << counts[i] << '\n';
    }
    const std::string unplayable = CheckPlayableWords(dictionary.words);
    out << "playable: " << (unplayable.empty() ? "yes" : "no, " + unplayable) << '\n';
}

} // namespace

std::string DictionaryRefusal(const std::string& what, DictionaryStatus status) {
    // The return after the switch covers a status value outside the listed cases.
    switch (status) {
    case DictionaryStatus::ok:
        return {};
    case DictionaryStatus::cannot_read:
        return "cannot read " + what;
    case DictionaryStatus::too_large:
        return what + " is larger than " + std::to_string(kMaxDictionaryFileSize) +
               " bytes, the most the game reads";
    case DictionaryStatus::not_dictionary:
        return what + " is not a dictionary: the magic text is not where its header says";
    case DictionaryStatus::damaged:
        return what + " is a damaged dictionary: its fields run past the data or the magic "
                      "text does not follow the last word";
    case DictionaryStatus::too_many_words:
        return what + " holds more than " + std::to_string(kMaxDictionaryWords) +
               " words that fit the board, more than the game loads";
    }
    return {};
}

int RunInfo(const argument_list_t& args, std::ostream& out, std::ostream& err) {
    // The lambda captures out by reference and runs only after a successful load.
    return WithDictionary("info", args, err,
                          [&](const dictionary_t& dictionary) { PrintInfo(dictionary, out); });
}

int RunWords(const argument_list_t& args, std::ostream& out, std::ostream& err) {
    return WithDictionary("words", args, err, [&](const dictionary_t& dictionary) {
        for (const std::string& word : dictionary.words) {
            out << word << '\n';
        }
    });
}

} // namespace tilvora
