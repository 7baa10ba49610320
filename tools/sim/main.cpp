// tilvora-sim: plays the game without a window, one command per input line.
#include "Simulator.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr const char* usage =
    "usage: tilvora-sim [--seed N]\n"
    "  N: unsigned 32-bit seed of the game's random generator (default 0).\n"
    "  Reads commands from standard input, one per line; answers each with one line.\n";

// from_chars into an unsigned type refuses a sign, a value above 32 bits and any trailing text;
// empty text is refused too.
bool ParseSeed(const std::string& text, uint32_t& seed) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seed);
    return !text.empty() && error == std::errc() && end == last;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << usage;
        return 0;
    }
    uint32_t seed = 0;
    // Both "--seed N" and "--seed=N" are accepted, and a later one overrides an earlier one. Any
    // other argument prints the usage to standard error and exits with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc && ParseSeed(argv[i + 1], seed)) {
            ++i;
        } else if (arg.rfind("--seed=", 0) == 0 && ParseSeed(arg.substr(7), seed)) {
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    // Unsyncing is done before either standard stream is used.
    std::ios::sync_with_stdio(false);
    tilvora::Simulator simulator(seed);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (const auto reply = simulator.Execute(line)) {
            // Flushing after each reply lets a process at the other end of a pipe read it before
            // it sends the next command.
            std::cout << *reply << '\n' << std::flush;
        }
    }
    return 0;
}
