// tilvora-music: writes the game's background music and short audio files for the tests.
#include "AtomicFile.h"
#include "Fixtures.h"
#include "Tracks.h"
#include "VorbisWriter.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tilvora;
using arguments_t = std::vector<std::string>;

// Every track is rendered at this sample rate before it is encoded.
constexpr int track_rate = 22050;
constexpr float track_quality = 0.3f; // about 40 kbit/s for stereo at this rate

const std::string usage =
    "usage: tilvora-music tracks OUT_DIR\n"
    "       tilvora-music fixture FORMAT OUT_FILE\n"
    "  tracks: writes TilvoraNights.ogg and TilvoraDaybreak.ogg into OUT_DIR\n"
    "  FORMAT: one of " +
    std::string(fixture_formats) + "\n";

// Turns a non-empty problem text from WriteCheckedFile into an exception, which main reports with
// exit status 1.
void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (const std::string problem = WriteCheckedFile(path.string(), bytes.data(), bytes.size());
        !problem.empty())
        throw std::runtime_error(problem);
}

void Tracks(const std::filesystem::path& folder) {
    // Creates OUT_DIR and any missing parents first; if that fails it throws, and the run ends
    // with status 1.
    std::filesystem::create_directories(folder);
    // Each song is rendered at track_rate, encoded at track_quality under its own title and
    // written under its file name.
    for (const auto& [name, song] :
         {std::pair{"TilvoraNights.ogg", NightsSong()}, {"TilvoraDaybreak.ogg", DaybreakSong()}})
        Write(folder / name, VorbisBytes(RenderSong(song, track_rate), track_quality, song.title));
}

// The exit status; std::invalid_argument for a wrong command line.
int Run(const arguments_t& args) {
    // Each command needs exactly its argument count, so "tracks" with an extra argument falls
    // through to the unknown-command error.
    if (args.size() == 2 && args[0] == "tracks") {
        Tracks(args[1]);
        return 0;
    }
    if (args.size() == 3 && args[0] == "fixture") {
        const auto bytes = FixtureBytes(args[1]);
        // FixtureBytes gives nothing for a format it does not know.
        if (!bytes)
            throw std::invalid_argument("no fixture format " + args[1]);
        Write(args[2], *bytes);
        return 0;
    }
    throw std::invalid_argument("unknown command line");
}

} // namespace

int main(int argc, char** argv) {
    const arguments_t args(argv + 1, argv + argc);
    // Help is recognised only as the first argument.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usage;
        return 0;
    }
    // std::invalid_argument is caught before its base std::exception, so command-line mistakes
    // print the usage and exit 2 while every other failure exits 1.
    try {
        return Run(args);
    } catch (const std::invalid_argument& error) {
        std::cerr << "tilvora-music: " << error.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tilvora-music: " << error.what() << '\n';
        return 1;
    }
}
