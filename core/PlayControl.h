// What the main window and the board painter do to the game on each tick, paint and press.
// Window-free, so the game window and the headless driver share it.
#pragma once

#include "QuandelLogic.h"

#include <cstdint>
#include <optional>

namespace tilvora {

// One paint's step for one cell: advances an explosion (true when the explosion sound is
// requested) or folds a resting letter's frame into 0..6. Cells of code 32 or less are left.
bool PaintCellStep(cell_t& cell);

// The paint's step over the whole board, rows then columns; returns the explosion sounds
// requested.
int32_t PaintBoardStep(QuandelLogic& logic);

// Orders the target words for display: stable, by length, longest first when asked.
void SortTargetWords(QuandelLogic& logic, bool longest_first);

// The game's part of one paint: the board step, then the target words put in display order.
// Returns the explosion sounds requested.
int32_t PaintStep(QuandelLogic& logic, bool longest_first);

// True when PaintBoardStep would change nothing: no letter explodes and every resting
// letter's frame is already in range.
bool BoardStepIsIdle(const QuandelLogic& logic);

// True when SortTargetWords would leave the target words as they are.
bool TargetWordsInDisplayOrder(const QuandelLogic& logic, bool longest_first);

// The selected letter's frame cycles 0..7; every other resting letter rests on frame 1.
void AnimateSelectedLetter(QuandelLogic& logic);

// One formed-word animation step: each entry's frame grows, entries past 7 are removed.
void AgeDeadWords(QuandelLogic& logic);

// The board cell under a point of the window, if any.
std::optional<index_t> CellAtPoint(int32_t x, int32_t y, int32_t grid_left, int32_t grid_top,
                                   int32_t cell_width, int32_t cell_height);

// The main window's controller state that play depends on.
class PlayControl {
  public:
    struct press_result_t {
        bool picked = false;     // the pressed cell holds a letter: pick sound
        int32_t move_result = 1; // MoveLetter's result: -1 no path, 2 started
    };

    // What one timer tick brought about, for the window's sounds, greeting and game end.
    struct frame_result_t {
        bool level_up = false;        // a level was completed: the level-up sound is due
        int32_t tick_result = 1;      // Tick's result: 0 a move ended, 2 the game is over
        bool animation_step = false;  // the formed words aged: the greeting may advance too
        int32_t explosion_sounds = 0; // requested by the paint, when RunFrame paints
    };

    // The game's part of one 40 ms timer tick, in the window's order: the level-up flag is
    // taken, the selected letter animates, Tick runs, and the formed words age when an
    // animation step is due by the game's clock, read after Tick.
    frame_result_t StepFrame(QuandelLogic& logic);

    // A tick followed by its paint, as a window without a screen runs them.
    frame_result_t RunFrame(QuandelLogic& logic, bool longest_first);

    // A press on board cell (column, row): select it and move the previous cell's letter there.
    press_result_t BoardPress(QuandelLogic& logic, index_t cell);

    // Tick of the core with the window's reaction: a finished move forgets the last click.
    int32_t RunTick(QuandelLogic& logic);

    // True at most once per more than 40 ms of clock: an animation step is due.
    bool AnimationStepDue(int32_t now);

    index_t last_cell{0, 0};
    int32_t last_step_clock = 0;
};

} // namespace tilvora
