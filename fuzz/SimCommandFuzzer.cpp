// Feeds arbitrary command scripts to tilvora-sim's command reader, one line at a time. Every
// line gets at most one reply, and a reply names its command or is an error. The files the
// commands name lie in a scratch folder of the fuzzer's own that holds one small dictionary;
// lines that could reach outside it ("/" or "..") or run for long ("frame" with three digits
// in a row) are left out, and it is emptied after each input so that every run starts alike.
#include "DataEnvelope.h"
#include "DictionaryFile.h"
#include "Simulator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxLines = 64;
constexpr char kDictionaryName[] = "d.tvd";

void WriteDictionary(const fs::path& path) {
    tilvora::CRijndael cipher;
    tilvora::KeyDataCipher(cipher);
    const std::vector<uint8_t> image = tilvora::BuildDictionaryImage(
        "Fuzz", "", {}, {"cat", "dog", "owl", "horse", "sheep", "giraffe", "buffalo", "eel"});
    const std::vector<uint8_t> file = tilvora::EncipherImage(cipher, image);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
}

// The scratch folder, made once per process and removed when the process ends.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tilvora-sim-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        WriteDictionary(folder / kDictionaryName);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path folder;
};

void EmptyScratchFolder(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != kDictionaryName) {
            fs::remove_all(entry.path());
        }
    }
}

bool HasThreeDigits(std::string_view line) {
    size_t run = 0;
    for (char c : line) {
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        if (run == 3) {
            return true;
        }
    }
    return false;
}

bool Skipped(std::string_view line) {
    if (line.find('/') != std::string_view::npos || line.find("..") != std::string_view::npos) {
        return true;
    }
    return line.find("frame") != std::string_view::npos && HasThreeDigits(line);
}

std::string_view FirstWord(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start);
    return text.substr(0, text.find_first_of(" \t\r"));
}

// A command that names a file takes it inside the scratch folder.
std::string InScratchFolder(std::string_view line, const fs::path& folder) {
    static constexpr std::string_view kFileCommands[] = {"newgame", "save", "load", "scores-load",
                                                         "scores-add"};
    const std::string_view command = FirstWord(line);
    if (std::find(std::begin(kFileCommands), std::end(kFileCommands), command) ==
        std::end(kFileCommands)) {
        return std::string(line);
    }
    const size_t path_start = line.find_first_not_of(" \t", line.find(command) + command.size());
    if (path_start == std::string_view::npos) {
        return std::string(line);
    }
    return std::string(line.substr(0, path_start)) + folder.string() + "/" +
           std::string(line.substr(path_start));
}

// A reply names its command or is an error.
bool WellFormed(std::string_view line, std::string_view reply) {
    return reply.starts_with("error ") || (!reply.empty() && FirstWord(reply) == FirstWord(line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder scratch;
    const fs::path& folder = scratch.folder;
    tilvora::Simulator simulator(size > 0 ? data[0] : 0);
    std::string_view script(reinterpret_cast<const char*>(data), size);
    for (size_t lines = 0; !script.empty() && lines < kMaxLines; ++lines) {
        const size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        if (Skipped(line)) {
            continue;
        }
        const auto reply = simulator.Execute(InScratchFolder(line, folder));
        if (reply && !WellFormed(line, *reply)) {
            __builtin_trap();
        }
    }
    EmptyScratchFolder(folder);
    return 0;
}
