// tilvora-dict build: checks the name, description, picture and word list, then writes the
// dictionary's plain image enciphered as the game reads it.
#include "AtomicFile.h"
#include "BmpHeader.h"
#include "DataEnvelope.h"
#include "DictCommands.h"
#include "DictionaryFile.h"
#include "TargetWords.h"
#include "WordList.h"

#include <map>
#include <optional>

namespace tilvora {

namespace {

// Each field stays empty until its option or the word list appears on the command line.
// ParseBuildOptions insists on output, name and word_list, so later code dereferences those three
// without checking.
struct build_options_t {
    std::optional<std::string> output;
    std::optional<std::string> name;
    std::optional<std::string> description_file;
    std::optional<std::string> picture_file;
    std::optional<std::string> word_list;
};

// The description and picture stay empty when their options are absent, and they go to
// BuildDictionaryImage in that state.
struct dictionary_source_t {
    std::string description;
    std::vector<uint8_t> picture;
    std::vector<std::string> words;
};

// What is wrong with the command line; empty when nothing is.
std::string ParseBuildOptions(const argument_list_t& args, build_options_t& options) {
    using option_field_t = std::optional<std::string> build_options_t::*;
    // Maps each option that takes a value to the member it fills, so adding such an option needs
    // only a row here. A repeated option keeps its last value.
    static const std::map<std::string_view, option_field_t> valued_options = {
        {"-o", &build_options_t::output},
        {"--name", &build_options_t::name},
        {"--description-file", &build_options_t::description_file},
        {"--picture", &build_options_t::picture_file},
    };
    // Any argument that is neither a listed option nor starts with '-' is taken as the word list,
    // and only one is allowed. A lone "-" starts with '-' and is reported as an unknown option.
    for (size_t i = 0; i < args.size(); ++i) {
        const auto option = valued_options.find(args[i]);
        if (option != valued_options.end()) {
            // An option given as the last argument has no value, so {"-o"} gives "-o needs a
            // value". Otherwise the next argument is taken as the value even if it starts with
            // '-', so "--name -x" names the dictionary "-x".
            if (i + 1 == args.size()) {
                return args[i] + " needs a value";
            }
            options.*(option->second) = args[++i];
        } else if (args[i].starts_with('-')) {
            return "unknown option " + args[i];
        } else if (options.word_list) {
            return "more than one word list given";
        } else {
            options.word_list = args[i];
        }
    }
    // This check runs only after the whole list is read, so an unknown option or a second word
    // list is reported ahead of a missing required one.
    if (!options.output || !options.name || !options.word_list) {
        return "build needs -o OUT, --name NAME and a WORDLIST";
    }
    return {};
}

std::string ReadInput(const std::string& path, std::vector<uint8_t>& bytes) {
    // Reading is capped at kMaxDictionaryFileSize. A file over the cap is told apart from one that
    // cannot be read at all.
    file_bytes_t file = ReadWholeFile(path, kMaxDictionaryFileSize, BufferRule::file_size);
    if (file.status == ReadStatus::too_large) {
        return path + " is too large";
    }
    if (file.status != ReadStatus::ok) {
        return "cannot read " + path;
    }
    bytes = std::move(file.bytes);
    return {};
}

std::string TooLong(std::string_view what, size_t length, size_t limit) {
    return std::string(what) + " is " + std::to_string(length) + " bytes long; at most " +
           std::to_string(limit) + " are allowed";
}

std::string CheckName(const std::string& name) {
    if (name.empty()) {
        return "the name is empty; the game marks a dictionary without a name as corrupted";
    }
    // A name exactly kDictionaryNameField bytes long is refused as well, which is why the limit
    // reported is one less than the field.
    if (name.size() >= kDictionaryNameField) {
        return TooLong("the name", name.size(), kDictionaryNameField - 1);
    }
    return {};
}

// The file's text without its final line ends, which would show as empty lines.
std::string ReadDescription(const std::string& path, std::string& description) {
    std::vector<uint8_t> bytes;
    if (std::string problem = ReadInput(path, bytes); !problem.empty()) {
        return problem;
    }
    description.assign(bytes.begin(), bytes.end());
    // Only trailing '\r' and '\n' are removed, so "Hi\r\n\n" becomes "Hi" and inner line ends
    // stay. For an empty text or one made only of line ends, find_last_not_of gives npos, npos + 1
    // wraps to 0, and the whole string is erased.
    description.erase(description.find_last_not_of("\r\n") + 1);
    if (description.find('\0') != std::string::npos) {
        return "the description holds a zero byte";
    }
    // The length is measured after trimming, so trailing line ends do not count against
    // kMaxFileTextLength.
    if (description.size() > kMaxFileTextLength) {
        return TooLong("the description", description.size(), kMaxFileTextLength);
    }
    return {};
}

std::string ReadPicture(const std::string& path, std::vector<uint8_t>& picture) {
    if (std::string problem = ReadInput(path, picture); !problem.empty()) {
        return problem;
    }
    // Only the BMP header is checked here. The picture's bytes are kept whole, exactly as read.
    if (!ReadBmpInfo(picture)) {
        return path + " is not a BMP picture";
    }
    return {};
}

// Refuses words the file cannot hold; reports, and keeps, words the board cannot hold.
std::string ReadWords(const std::string& path, std::vector<std::string>& words, std::ostream& err) {
    std::vector<uint8_t> bytes;
    if (std::string problem = ReadInput(path, bytes); !problem.empty()) {
        return problem;
    }
    // The word list is parsed straight from the file bytes, viewed as characters without copying,
    // and each word's text is moved out of the parsed list.
    for (listed_word_t& word : ParseWordList(
             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        // The first word the file format cannot hold ends the read and the build, and the message
        // is prefixed with the list's path.
        if (std::string refusal = WordRefusal(word); !refusal.empty()) {
            return path + ", " + refusal;
        }
        // A word too long for the board only draws a warning with its line number. It still goes
        // into the dictionary and is counted in the final report.
        if (IsTooLongForBoard(word)) {
            err << "tilvora-dict: " << path << ", line " << word.line << ": \"" << word.text
                << "\" has more than " << kMaxWordLength
                << " letters; it is kept, but the game skips it\n";
        }
        words.push_back(std::move(word.text));
    }
    return {};
}

std::string ReadSource(const build_options_t& options, dictionary_source_t& source,
                       std::ostream& err) {
    // The order is name, description, picture, then words, and the first problem stops the rest. A
    // bad name is therefore reported before any file is opened.
    std::string problem = CheckName(*options.name);
    if (problem.empty() && options.description_file) {
        problem = ReadDescription(*options.description_file, source.description);
    }
    if (problem.empty() && options.picture_file) {
        problem = ReadPicture(*options.picture_file, source.picture);
    }
    if (problem.empty()) {
        problem = ReadWords(*options.word_list, source.words, err);
    }
    return problem;
}

// Why the game would refuse the dictionary made from image, by the limits and the rule it
// applies when it loads it and starts a game; empty when it would play it.
std::string CheckPlayable(const std::vector<uint8_t>& image) {
    // The size of the plain image is checked after rounding it up to a power of two, the form in
    // which it is compared with the game's limit.
    if (RoundUpPow2(image.size()) > kMaxDictionaryFileSize) {
        return DictionaryRefusal("the dictionary", DictionaryStatus::too_large);
    }
    // The built image is parsed back, so the check covers the bytes that will be written and not
    // just the inputs.
    const dictionary_t dictionary = ParseDictionaryImage(image);
    if (dictionary.status != DictionaryStatus::ok) {
        return DictionaryRefusal("the dictionary", dictionary.status);
    }
    return CheckPlayableWords(dictionary.words);
}

} // namespace

int RunBuild(const argument_list_t& args, std::ostream& out, std::ostream& err) {
    build_options_t options;
    // Command-line mistakes return kExitUsage and print the usage text. Bad input returns
    // kExitRefused with only the reason.
    if (std::string problem = ParseBuildOptions(args, options); !problem.empty()) {
        return UsageError(err, problem);
    }
    dictionary_source_t source;
    if (std::string refusal = ReadSource(options, source, err); !refusal.empty()) {
        return Refuse(err, refusal);
    }
    const std::vector<uint8_t> image =
        BuildDictionaryImage(*options.name, source.description, source.picture, source.words);
    if (std::string refusal = CheckPlayable(image); !refusal.empty()) {
        return Refuse(err, *options.word_list + ": " + refusal);
    }
    // All checks run on the plain image before it is enciphered, so nothing is written for a
    // dictionary the game would refuse. The cipher must be keyed by KeyDataCipher before
    // EncipherImage uses it.
    CRijndael cipher;
    KeyDataCipher(cipher);
    const std::vector<uint8_t> file = EncipherImage(cipher, image);
    // The output file is written only after every check has passed.
    if (std::string problem = WriteCheckedFile(*options.output, file.data(), file.size());
        !problem.empty()) {
        return Refuse(err, problem);
    }
    // The count includes words kept despite being too long for the board.
    out << "wrote " << *options.output << ": \"" << *options.name << "\", " << source.words.size()
        << " words\n";
    return 0;
}

} // namespace tilvora
