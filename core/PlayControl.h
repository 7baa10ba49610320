// What the main window does to the game on each tick and press. Window-free, so the game
// window and the headless driver share it; drawing only reads the game.
#pragma once

#include "QuandelLogic.h"

#include <cstdint>
#include <optional>

namespace tilvora {

// One frame's step for one cell: advances an explosion (true when the explosion sound is
// requested) or folds a resting letter's frame into 0..6. Cells of code 32 or less are left.
bool CellFrameStep(cell_t& cell);

// The frame's step over the whole board, rows then columns; returns the explosion sounds
// requested.
int32_t BoardFrameStep(QuandelLogic& logic);

// Orders the target words for display: stable, by length, longest first when asked.
void SortTargetWords(QuandelLogic& logic, bool longest_first);

// The end of one frame: the board step, then the target words put in display order. Returns
// the explosion sounds requested.
int32_t FrameEndStep(QuandelLogic& logic, bool longest_first);

// The selected letter's frame cycles 0..7; every other resting letter rests on frame 1.
void AnimateSelectedLetter(QuandelLogic& logic);

// One formed-word animation step: each entry's frame grows, entries past 7 are removed.
void AgeDeadWords(QuandelLogic& logic);

// The board cell under a point of the window, if any.
std::optional<index_t> CellAtPoint(int32_t x, int32_t y, int32_t grid_left, int32_t grid_top,
                                   int32_t cell_width, int32_t cell_height);

// The period of the game's timer.
inline constexpr int32_t tick_interval_ms = 40;

// The time an animation step waits at least for the one before: a little less than a tick, so
// that ticks which come a few milliseconds early still step, and a tick right after another
// does not.
inline constexpr int32_t animation_step_ms = 35;

// The main window's controller state that play depends on.
class PlayControl {
  public:
    struct press_result_t {
        bool picked = false;                // the pressed cell holds a letter: pick sound
        MoveResult move_result = mrRefused; // the no-path or the move sound
    };

    // What one timer tick brought about, for the window's sounds, greeting and game end.
    struct frame_result_t {
        bool level_up = false;              // a level was completed: the level-up sound is due
        TickResult tick_result = trPlaying; // a move ended, or the game is over
        bool animation_step = false;        // the formed words aged: the greeting may advance
        int32_t explosion_sounds = 0;       // explosions that began with their sound
    };

    // Everything one timer tick changes in the game, in this order: the level-up flag is
    // taken, the selected letter animates, Tick runs, the formed words age when an animation
    // step is due by the game's clock (read after Tick), every exploding cell advances one
    // frame (emptied when its explosion has ended) and the target words are put in the
    // theme's display order. The only change a tick makes; drawing reads the result.
    frame_result_t RunFrame(QuandelLogic& logic, bool longest_first);

    // A press on board cell (column, row): select it and move the previous cell's letter there.
    press_result_t BoardPress(QuandelLogic& logic, index_t cell);

    // Tick of the core with the window's reaction: a finished move forgets the last click.
    TickResult RunTick(QuandelLogic& logic);

    // True when animation_step_ms have passed since the last step: an animation step is due.
    bool AnimationStepDue(int32_t now);

    index_t last_cell{0, 0};
    int32_t last_step_clock = 0;
};

} // namespace tilvora
