/*
 * Tests the frame-level play control. CellFrameStep and BoardFrameStep advance cell animations and
 * report explosion sounds. The suite also covers the selected-letter cycle, the ageing of formed
 * words, target-word sorting, the Animating check the loop uses to decide whether to sleep, and
 * pixel-to-cell mapping. PlayControl itself is tested for board presses, ticks and animation
 * timing. Fixture tests drive time by writing to the fixture's now value before RunFrame, while
 * the clock test feeds AnimationStepDue its own times.
 */
#include "PlayControl.h"
#include "CoreFixture.h"

#include <functional>
#include <random>

namespace tilvora::test {
namespace {

using PlayControlTest = CoreFixture;

TEST(CellFrameStep, AnExplosionFromMinusThreeRunsItsWholeLife) {
    // Starting at frame -3 with the sound flag set, each call adds one to the frame. Paint 4 takes
    // it from 0 to 1 and is the only call that reports the sound; paint 18 empties the cell and
    // sets it to csIdle.
    cell_t cell{'a', 0, 1, 0, csExploding, -3};
    std::vector<int32_t> frames;
    std::vector<int32_t> sound_paints;
    for (int32_t paint = 1; paint <= 19; ++paint) {
        if (CellFrameStep(cell)) {
            sound_paints.push_back(paint);
        }
        // 99 marks a paint after the letter has gone, since an emptied cell's frame is not
        // checked.
        frames.push_back(cell.letter == 0 ? 99 : cell.frame);
    }
    // The letter shows for two paints, the sound comes on the fourth, the cell empties on
    // the eighteenth.
    EXPECT_EQ(frames[0], -2);
    EXPECT_EQ(frames[1], -1);
    EXPECT_EQ(frames[2], 0);
    EXPECT_EQ(frames[3], 1);
    // frames[16] is paint 17, the last one with a letter, at frame 14.
    EXPECT_EQ(frames[16], 14);
    EXPECT_EQ(frames[17], 99);
    EXPECT_EQ(sound_paints, std::vector<int32_t>{4});
    EXPECT_EQ(cell.state, csIdle);
}

TEST(CellFrameStep, ASilentExplosionRearmsTheSound) {
    // With the sound flag off, the step from 0 to 1 stays silent but sets the flag to 1 for the
    // next explosion.
    cell_t cell{'a', 0, 0, 0, csExploding, 0};
    EXPECT_FALSE(CellFrameStep(cell));
    EXPECT_EQ(cell.explosion_sound, 1);
    EXPECT_EQ(cell.frame, 1);
}

TEST(CellFrameStep, RestingFramesFoldIntoRangeAndBlanksAreLeftAlone) {
    const struct {
        cell_t cell;
        int32_t frame_after;
    } cases[] = {
        {{'a', 0, 1, 0, csIdle, 7}, 0},      {{'a', 0, 1, 0, csPath, -1}, 0},
        {{'a', 0, 1, 0, csIdle, 6}, 6},      {{' ', 0, 1, 0, csExploding, 3}, 3},
        {{0, 0, 1, 0, csExploding, 20}, 20}, {{0xE9, 0, 1, 0, csIdle, 9}, 0},
    };
    for (auto test : cases) {
        EXPECT_FALSE(CellFrameStep(test.cell));
        EXPECT_EQ(test.cell.frame, test.frame_after);
    }
}

TEST_F(PlayControlTest, BoardFrameStepCountsExplosionSounds) {
    // All three cells step from frame 0 to 1, but only the two with the sound flag set are
    // counted.
    logic.Cell(1, 1) = cell_t{'a', 0, 1, 0, csExploding, 0};
    logic.Cell(2, 1) = cell_t{'b', 0, 1, 0, csExploding, 0};
    logic.Cell(3, 1) = cell_t{'c', 0, 0, 0, csExploding, 0};
    EXPECT_EQ(BoardFrameStep(logic), 2);
}

TEST_F(PlayControlTest, SelectedLetterCyclesOthersRestOnFrameOne) {
    logic.Cell(0, 0) = cell_t{'a', 0, 1, 0, csIdle, 6};
    logic.Cell(1, 0) = cell_t{'b', 0, 1, 0, csIdle, 4};
    logic.Cell(2, 0) = cell_t{'c', 0, 1, 0, csExploding, -2};
    // The selected letter advances its frame, other resting letters snap to frame 1, and exploding
    // ones keep their own count.
    logic.SelectCell(0, 0);
    AnimateSelectedLetter(logic);
    EXPECT_EQ(logic.Cell(0, 0).frame, 7);
    EXPECT_EQ(logic.Cell(1, 0).frame, 1);
    EXPECT_EQ(logic.Cell(2, 0).frame, -2);
    // After frame 7 the selected letter wraps to 0.
    AnimateSelectedLetter(logic);
    EXPECT_EQ(logic.Cell(0, 0).frame, 0);
}

TEST_F(PlayControlTest, DeadWordsAgeAndLeaveAfterSeven) {
    // Entries at frame 7 are dropped, even duplicates, each other entry gains one frame, and the
    // survivors keep their order.
    logic.dead_words = {{"cat", 7}, {"cat", 7}, {"horse", 0}, {"dog", 6}};
    AgeDeadWords(logic);
    ASSERT_EQ(logic.dead_words.size(), 2u);
    EXPECT_EQ(logic.dead_words[0].word, "horse");
    EXPECT_EQ(logic.dead_words[0].frame, 1);
    EXPECT_EQ(logic.dead_words[1].frame, 7);
}

TEST_F(PlayControlTest, TargetWordsSortStablyByLength) {
    logic.target_words = {"giraffe", "dog", "horse", "cat"};
    // Equal lengths keep their current order: ascending leaves dog before cat as listed, and
    // descending afterwards still has dog before cat.
    SortTargetWords(logic, false);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"dog", "cat", "horse", "giraffe"}));
    SortTargetWords(logic, true);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"giraffe", "horse", "dog", "cat"}));
}

// The loop sleeps exactly when the game would not change without the player.
TEST_F(PlayControlTest, TheGameAnimatesWhileItChangesWithoutThePlayer) {
    // Returns the logic to a state in which nothing changes by itself: two letters, three target
    // words, no selection, no formed words, no pending level change and no journey. Each case then
    // changes one thing.
    const auto resting = [this] {
        logic.target_words = {"zzz", "yyyyy", "wwwwwww"};
        SetBoard(Rows10({"a.........", "..b......."}));
        logic.SelectCell(-1, -1);
        logic.dead_words.clear();
        logic.level_up = false;
        logic.moving = false;
    };
    const struct {
        const char* what;
        std::function<void()> change;
        bool animating;
    } cases[] = {
        {"a resting board", [] {}, false},
        {"a letter travels", [this] { logic.moving = true; }, true},
        {"a cell explodes", [this] { logic.Cell(0, 0).state = csExploding; }, true},
        {"the selected letter cycles", [this] { logic.SelectCell(2, 1); }, true},
        {"an empty cell is selected", [this] { logic.SelectCell(5, 5); }, false},
        {"a formed word waves",
         [this] {
             logic.dead_words = {{"zzz", 3}};
         },
         true},
        {"a level change waits", [this] { logic.level_up = true; }, true},
        {"an empty board waits for letters", [this] { SetBoard(Rows10({})); }, true},
        {"an empty board without words",
         [this] {
             SetBoard(Rows10({}));
             logic.target_words.clear();
         },
         false},
        {"a full board waits for the game end",
         [this] {
             for (cell_t& cell : logic.board)
                 cell.letter = 'q';
         },
         true},
    };
    for (const auto& test : cases) {
        resting();
        test.change();
        EXPECT_EQ(logic.Animating(), test.animating) << test.what;
    }
}

TEST(CellAtPoint, MapsPixelsToCellsWithinTheGrid) {
    const struct {
        int32_t x, y;
        std::optional<index_t> cell;
    } cases[] = {
        {32, 48, index_t{0, 0}},   {63, 79, index_t{0, 0}},    {64, 80, index_t{1, 1}},
        {351, 367, index_t{9, 9}}, {352, 48, std::nullopt},    {31, 48, std::nullopt},
        {40, 47, std::nullopt},    {-100, -100, std::nullopt},
    };
    for (const auto& test : cases) {
        // The grid starts at (32, 48) with 32-pixel cells, ten per side. x = 351 gives (351 - 32)
        // / 32 = 9, while 352 lies past the grid, as does 47 above its top.
        EXPECT_EQ(CellAtPoint(test.x, test.y, 32, 48, 32, 32), test.cell)
            << test.x << "," << test.y;
    }
    EXPECT_EQ(CellAtPoint(40, 50, 32, 48, 0, 32), std::nullopt) << "cells of no width";
    // Negative cell sizes divide rounding down: only the grid's own corner maps to a cell.
    EXPECT_EQ(CellAtPoint(35, 48, 32, 48, -32, 32), std::nullopt);
    EXPECT_EQ(CellAtPoint(32, 48, 32, 48, -32, 32), (index_t{0, 0}));
}

TEST_F(PlayControlTest, BoardPressesSelectAndMoveFromThePreviousCell) {
    logic.target_words = {"zzz", "yyyyy", "wwwwwww"};
    SetBoard(Rows10({"a.........", "..b......."}));
    PlayControl control;
    // The first press moves from (0, 0), as after start-up.
    auto press = control.BoardPress(logic, {3, 3});
    EXPECT_FALSE(press.picked);
    EXPECT_EQ(press.move_result, 2);
    // Runs ticks until the turn closes with 0; the arrival resets last_cell to (-1, -1).
    while (control.RunTick(logic) != 0) {
    }
    EXPECT_EQ(control.last_cell, (index_t{-1, -1}));
    // From (-1, -1) MoveLetter answers 1, its off-board-source code.
    press = control.BoardPress(logic, {5, 5});
    EXPECT_EQ(press.move_result, 1) << "a press after an arrival only selects";
    // Pressing a letter picks it. The next press on (3, 3), which now holds 'a', picks that letter
    // too, and MoveLetter reports the occupied target with 0.
    press = control.BoardPress(logic, {2, 1});
    EXPECT_TRUE(press.picked);
    press = control.BoardPress(logic, {3, 3});
    EXPECT_TRUE(press.picked);
    EXPECT_EQ(press.move_result, 0) << "a second letter is only selected";
    EXPECT_EQ(control.last_cell, (index_t{3, 3}));
}

TEST_F(PlayControlTest, AFrameTakesTheLevelUpAndAgesWordsOnlyWhenAStepIsDue) {
    logic.target_words = {"zzz", "yyyyy", "wwwwwww"};
    SetBoard(Rows10({"a.........", "..b......."}));
    logic.SelectCell(0, 0);
    logic.dead_words = {{"zzz", 0}};
    logic.level_up = true;
    PlayControl control;
    // The words are reordered after the control is built, to show that RunFrame sorts them.
    logic.target_words = {"zzz", "wwwwwww", "yyyyy"};
    *now = animation_step_ms - 1;
    PlayControl::frame_result_t frame = control.RunFrame(logic, false);
    EXPECT_TRUE(frame.level_up);
    EXPECT_FALSE(logic.level_up) << "the flag is taken once";
    EXPECT_EQ(frame.tick_result, 1);
    EXPECT_FALSE(frame.animation_step);
    // Without a due step, formed words do not age, yet the selected letter still advances.
    EXPECT_EQ(logic.dead_words[0].frame, 0);
    EXPECT_EQ(logic.Cell(0, 0).frame, 1) << "the selected letter animates every tick";
    EXPECT_EQ(logic.Cell(2, 1).frame, 1);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"zzz", "yyyyy", "wwwwwww"}));
    *now += tick_interval_ms;
    frame = control.RunFrame(logic, true);
    EXPECT_FALSE(frame.level_up);
    EXPECT_TRUE(frame.animation_step);
    EXPECT_EQ(logic.dead_words[0].frame, 1);
    EXPECT_EQ(logic.Cell(0, 0).frame, 2);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"wwwwwww", "yyyyy", "zzz"}))
        << "every frame orders the words by the theme's order";
}

// One step per tick: ticks that come a few milliseconds early or late each step, a tick right
// after a step does not.
TEST(PlayControlClock, AnimationStepsComeOncePerTickWhateverTheJitter) {
    PlayControl control;
    // A fixed seed makes the jitter sequence repeat between runs.
    std::mt19937 random(5);
    int32_t now = 0;
    int steps = 0;
    for (int tick = 0; tick < 50; ++tick) {
        now += 37 + static_cast<int32_t>(random() % 7); // 37 to 43 ms
        steps += control.AnimationStepDue(now) ? 1 : 0;
    }
    // Every tick coming 37 to 43 ms after the previous one yields exactly one step.
    EXPECT_EQ(steps, 50);
    EXPECT_FALSE(control.AnimationStepDue(now + 10)) << "a tick 10 ms after the last step";
    EXPECT_FALSE(control.AnimationStepDue(now - 30)) << "a clock behind the last step waits";
    EXPECT_TRUE(control.AnimationStepDue(now + animation_step_ms));
}

} // namespace
} // namespace tilvora::test
