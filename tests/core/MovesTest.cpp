/*
 * Tests the path search and letter moves of QuandelLogic on boards built from text rows by the
 * fixture. FindPath is checked for the cells it lays, their csPath marks and an emptied search
 * queue. MoveLetter is checked for its refusal codes and for the undo snapshot it takes before
 * searching. Tick is checked for carrying the letter one cell per call and for closing the turn on
 * arrival. Each case resets the board with SetBoard before calling the logic.
 */
#include "CoreFixture.h"

namespace tilvora::test {
namespace {

using MovesTest = CoreFixture;

// Copies the path into a vector so gtest can compare it with a case's expected cells.
std::vector<index_t> PathOf(const QuandelLogic& logic) {
    return {logic.path.begin(), logic.path.end()};
}

struct path_case_t {
    const char* name;
    std::vector<std::string> rows; // 'a' is the source, '*' the target, 'x' a blocking letter
    // result is the code FindPath must return; expected is the path from source to target
    // inclusive, empty when no path is found.
    int32_t result;
    std::vector<index_t> expected;
};

// Scans exactly ten rows of ten characters, so the rows must be padded to that size; returns the
// first match as {column, row}, or {-1, -1} when the character is absent.
index_t Find(const std::vector<std::string>& rows, char ch) {
    for (int32_t r = 0; r < 10; ++r) {
        for (int32_t c = 0; c < 10; ++c) {
            if (rows[r][c] == ch) {
                return {c, r};
            }
        }
    }
    return {-1, -1};
}

TEST_F(MovesTest, ShortestPathsFollowTheNeighbourOrder) {
    // In the first case both (1, 0) and (1, 1) reach (2, 1) in two steps; the path through (1, 0)
    // is expected because right is explored before down-right. A walled-in source gives 1 and an
    // empty path.
    const std::vector<path_case_t> cases = {
        {"right first, then down-right",
         Rows10({"a.........", "..*......."}),
         0,
         {{0, 0}, {1, 0}, {2, 1}}},
        {"left is tried before down-left",
         Rows10({"..........", "..........", "..........", ".....a....", "...*......"}),
         0,
         {{5, 3}, {4, 3}, {3, 4}}},
        {"squeeze between letters touching at a corner",
         Rows10({".x........", "xax.......", ".x........", "...*......"}),
         0,
         {{1, 1}, {2, 2}, {3, 3}}},
        {"walled in on all eight sides", Rows10({"xxx.......", "xax.......", "xxx....*.."}), 1, {}},
        {"around a wall",
         Rows10({"..........", "..x.......", "a.x.*.....", "..x......."}),
         0,
         {{0, 2}, {1, 3}, {2, 4}, {3, 3}, {4, 2}}},
    };
    for (const path_case_t& test : cases) {
        SCOPED_TRACE(test.name);
        // The case is copied so the target mark can be cleared, since FindPath answers 2 when the
        // target holds a letter.
        std::vector<std::string> rows = test.rows;
        const index_t source = Find(rows, 'a');
        const index_t target = Find(rows, '*');
        rows[target.row][target.column] = '.';
        SetBoard(rows);
        // Code 0 means a path was found; it includes the source, so its length is one more than
        // the number of steps.
        EXPECT_EQ(logic.FindPath(source.column, source.row, target.column, target.row),
                  test.result);
        EXPECT_EQ(PathOf(logic), test.expected);
        // Every path cell is marked csPath, source included, and no other cell is.
        EXPECT_EQ(CountState(csPath), static_cast<int32_t>(test.expected.size()));
        // The search must drain its queue so that the next call starts empty.
        EXPECT_TRUE(logic.search_queue.empty());
    }
}

TEST_F(MovesTest, FindPathCodes) {
    SetBoard({"ab........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", ".........."});
    // Code 2 covers a letter on the target; with source equal to target, the cell's letter still
    // gives 2, while the same empty cell gives 3.
    EXPECT_EQ(logic.FindPath(0, 0, 1, 0), 2) << "target holds a letter";
    EXPECT_EQ(logic.FindPath(0, 0, 0, 0), 2) << "the source holds a letter";
    EXPECT_EQ(logic.FindPath(5, 5, 5, 5), 3) << "same empty cell";
    // Refused searches leave no path and no csPath marks behind.
    EXPECT_TRUE(logic.path.empty());
    EXPECT_EQ(CountState(csPath), 0);
}

TEST_F(MovesTest, MoveLetterRefusalsAndTheirSideEffects) {
    // Row 9 is walls in columns 0 to 8, and (9, 8) and (8, 8) are walled below, so the corner (9,
    // 9) has no empty neighbour and a move there gives -1.
    SetBoard({"ab........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", "xxxxxxxxx."});
    logic.Cell(9, 8).letter = 'x';
    logic.Cell(8, 8).letter = 'x';
    // Code 1 is returned before anything else happens, so no undo snapshot exists yet.
    EXPECT_EQ(logic.MoveLetter(5, 5, 6, 6), 1) << "empty source";
    EXPECT_EQ(logic.MoveLetter(-1, -1, 6, 6), 1) << "source off the board";
    EXPECT_FALSE(logic.HasUndoSnapshot());
    // Code 0 for an occupied target, yet the snapshot is already taken.
    EXPECT_EQ(logic.MoveLetter(0, 0, 1, 0), 0) << "occupied target";
    EXPECT_FALSE(logic.moving);
    EXPECT_TRUE(logic.HasUndoSnapshot()) << "the snapshot is taken before the search";
    EXPECT_EQ(logic.MoveLetter(0, 0, 9, 9), -1) << "walled-in corner";
    EXPECT_FALSE(logic.moving);
    EXPECT_EQ(CountState(csPath), 0);
    // Code 2 starts the journey and sets moving.
    EXPECT_EQ(logic.MoveLetter(0, 0, 3, 3), 2);
    EXPECT_TRUE(logic.moving);
    EXPECT_EQ(logic.MoveLetter(1, 0, 4, 4), 1) << "a letter is travelling";
    // Clearing moving is not enough: an exploding source cell also refuses with 1.
    logic.moving = false;
    logic.Cell(1, 0).state = csExploding;
    EXPECT_EQ(logic.MoveLetter(1, 0, 4, 4), 1) << "a letter is exploding";
}

TEST_F(MovesTest, TheLetterTravelsOneCellPerTickAndArrivesOnTheNthTick) {
    logic.target_words = {"zzz", "yyyyy", "wwwwwww"};
    SetBoard({"a.........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", ".........."});
    // The path holds four cells, source included, so three ticks carry the letter and the fourth
    // closes the turn.
    ASSERT_EQ(logic.MoveLetter(0, 0, 3, 0), 2);
    EXPECT_EQ(logic.path.size(), 4u);
    EXPECT_EQ(logic.Tick(), 1);
    EXPECT_EQ(Row(0), ".a........");
    EXPECT_EQ(logic.Tick(), 1);
    EXPECT_EQ(logic.Tick(), 1);
    EXPECT_EQ(Row(0), "...a......");
    // A selection made during the journey is cleared on arrival.
    logic.SelectCell(3, 0);
    const int32_t before = logic.elapsed_ms;
    *now += 1000;
    EXPECT_EQ(logic.Tick(), 0);
    EXPECT_FALSE(logic.moving);
    EXPECT_EQ(logic.selected_column, -1);
    EXPECT_EQ(logic.elapsed_ms, before) << "the arrival tick does not count time";
    EXPECT_EQ(logic.Announcements().size(), 4u) << "a turn without a word brings letters";
}

TEST_F(MovesTest, OnlyTheLetterTravels) {
    logic.target_words = {"zzz", "yyyyy", "wwwwwww"};
    SetBoard(kEmptyRows);
    // The source gets frame 5 and a zero sound flag (third field), and the destination gets an
    // announced letter, to see which fields move with the letter.
    logic.Cell(0, 0) = cell_t{'a', 0, 0, 0, 0, 5};
    logic.Cell(1, 0).next_letter = 'q';
    ASSERT_EQ(logic.MoveLetter(0, 0, 1, 0), 2);
    logic.Tick();
    // Only the letter value moves: the destination keeps its announcement, and the source keeps
    // its sound flag and frame.
    EXPECT_EQ(logic.Cell(1, 0).letter, 'a');
    EXPECT_EQ(logic.Cell(1, 0).next_letter, 'q');
    EXPECT_EQ(logic.Cell(0, 0).explosion_sound, 0);
    EXPECT_EQ(logic.Cell(0, 0).frame, 5);
}

} // namespace
} // namespace tilvora::test
