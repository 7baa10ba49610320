/*
 * Plays whole games through PlayControl with a stepped clock and a seeded random player, recording
 * every board. The tests check that a game is fully determined by its seeds, that games end, and
 * that levels change. Each frame also checks that only letters of kWords appear on the board.
 */
#include "PlayControl.h"
#include "QuandelLogic.h"

#include <gtest/gtest.h>

#include <random>

namespace tilvora::test {
namespace {

// Fifteen words of 3 to 8 letters, so each target length class (3-4, 5-6, 7-8) has candidates.
const std::vector<std::string> kWords = {"cat",   "dog",    "ant",     "bee",     "horse",
                                         "sheep", "camel",  "giraffe", "buffalo", "antelope",
                                         "eel",   "donkey", "hamster", "mule",    "weasel"};

struct game_record_t {
    std::vector<board_t> boards;
    int32_t score = 0;
    int32_t level_ups = 0;
    bool over = false;
};

// Plays a whole game as the window would: presses on random cells, 40 ms ticks with a paint
// each, until the game ends or the turn budget runs out.
game_record_t PlayGame(uint32_t seed, uint32_t player_seed) {
    int32_t now = 0;
    // The game's clock reads the local now, so time advances only by the 40 ms that the loop adds.
    QuandelLogic logic([&now] { return now; }, seed);
    logic.words = kWords;
    logic.NewGame("no-such-dictionary");
    PlayControl control;
    std::mt19937 player(player_seed);
    game_record_t record;
    // The 20000-step budget bounds a game that never ends; a press on a random cell comes every
    // third step.
    for (int32_t step = 0; step < 20000 && !record.over; ++step) {
        if (step % 3 == 0) {
            const index_t cell{static_cast<int32_t>(player() % 10),
                               static_cast<int32_t>(player() % 10)};
            control.BoardPress(logic, cell);
        }
        now += 40;
        const PlayControl::frame_result_t frame = control.RunFrame(logic, false);
        record.level_ups += frame.level_up ? 1 : 0;
        record.boards.push_back(logic.board);
        // Tick code 2 ends the game.
        record.over = frame.tick_result == 2;
        // The string is all the words' letters run together, so any letter outside them fails.
        for (const cell_t& cell : logic.board) {
            if (cell.letter != 0) {
                EXPECT_NE(std::string("catdoganthorsesheepcamelgiraffebuffaloantelopebeeeel"
                                      "donkeyhamstermuleweasel")
                              .find(static_cast<char>(cell.letter)),
                          std::string::npos);
            }
        }
    }
    record.score = logic.score;
    return record;
}

TEST(ReplayTest, AGameReplaysExactlyFromItsSeed) {
    const game_record_t first = PlayGame(7, 1);
    const game_record_t second = PlayGame(7, 1);
    EXPECT_TRUE(first.over);
    EXPECT_GT(first.score, 0);
    // The same game and player seeds give identical board histories, while changing only the game
    // seed changes them.
    EXPECT_EQ(first.boards, second.boards);
    EXPECT_NE(PlayGame(8, 1).boards, first.boards);
}

TEST(ReplayTest, LongGamesChangeLevelsAndEnd) {
    int32_t level_ups = 0;
    // The player seed follows the game seed, so each of the 20 games differs.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const game_record_t game = PlayGame(seed, seed * 31);
        EXPECT_TRUE(game.over) << "seed " << seed;
        level_ups += game.level_ups;
    }
    // Level changes only need to occur in at least one of the games.
    EXPECT_GT(level_ups, 0);
}

} // namespace
} // namespace tilvora::test
