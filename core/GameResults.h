// The named results of the game's operations; the numbers are the ones the game has always
// used, so replies of the headless driver and stored scenarios keep them.
#pragma once

#include <cstdint>
#include <string>

namespace tilvora {

// NewGame.
enum NewGameResult : int32_t {
    ngStarted = 0,       // a game is on the board
    ngNoDictionary = -1, // the dictionary could not be loaded; the old game stays as it was
};

// MoveLetter.
enum MoveResult : int32_t {
    mrNoPath = -1,  // the target is empty but no free path leads to it
    mrNotMoved = 0, // the target holds a letter, or target and source are the same cell
    mrRefused = 1,  // refused before any search: a letter travels or explodes, or the source
                    // is off the board or empty
    mrStarted = 2,  // a path exists and the letter travels from the next tick on
};

// FindPath.
enum PathResult : int32_t {
    prFound = 0,       // path filled and its cells marked
    prNoPath = 1,      // no free path
    prTargetTaken = 2, // the target cell holds a letter (or lies off the board)
    prSameCell = 3,    // target and source are the same cell
};

// Tick.
enum TickResult : int32_t {
    trMoveEnded = 0, // the travelling letter arrived this tick
    trPlaying = 1,   // the game goes on
    trGameOver = 2,  // every cell holds a letter and none explodes
};

// LoadGame: the game was loaded, the file could not be read (the game may have been reset),
// or it was saved with another dictionary, named in dictionary; nothing was changed then.
struct load_game_result_t {
    enum status_t { loaded, failed, other_dictionary };
    status_t status = failed;
    std::string dictionary;

    bool operator==(const load_game_result_t&) const = default;
};

} // namespace tilvora
