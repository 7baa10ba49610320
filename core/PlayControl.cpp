/*
 * Applies one timer tick's or one press's changes to a QuandelLogic: letter and explosion frames,
 * target-word order, formed-word ageing, and the window point to board cell mapping.
 * PlayControl::RunFrame calls these in a fixed order. PlayControl keeps two pieces of state.
 * last_cell is the previous press, which becomes the next move's source and is set off the board
 * once a move ends. last_step_clock paces the animation steps by the game's clock.
 */
#include "PlayControl.h"

#include <algorithm>

namespace tilvora {

bool CellFrameStep(cell_t& cell) {
    // Empty cells (0) and codes up to 32 are skipped, and their frames are left as they are.
    if (cell.letter <= 32) {
        return false;
    }
    if (cell.state != csExploding) {
        // A resting frame outside 0..6 is reset, so a 7 set by AnimateSelectedLetter earlier in
        // the same RunFrame becomes 0 before anything is drawn.
        if (cell.frame < 0 || cell.frame > 6) {
            cell.frame = 0;
        }
        return false;
    }
    // Each call advances an explosion by one frame, 0 through 13; the call that finds 14 empties
    // the cell, so an explosion from frame 0 takes 15 calls.
    if (cell.frame >= 14) {
        cell.letter = 0;
        cell.state = csIdle;
        return false;
    }
    bool sound = false;
    // The sound is decided only on the first frame. A value of 0 suppresses it once and re-arms it
    // to 1 for the next explosion; other values neither sound nor re-arm.
    if (cell.frame == 0) {
        sound = cell.explosion_sound == 1;
        if (cell.explosion_sound == 0) {
            cell.explosion_sound = 1;
        }
    }
    ++cell.frame;
    return sound;
}

int32_t BoardFrameStep(QuandelLogic& logic) {
    int32_t sounds = 0;
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            sounds += CellFrameStep(logic.Cell(column, row)) ? 1 : 0;
        }
    }
    return sounds;
}

namespace {

auto DisplayOrder(bool longest_first) {
    return [longest_first](const std::string& a, const std::string& b) {
        // The strict by-length comparison lets stable_sort keep words of equal length in their
        // current order.
        return longest_first ? a.size() > b.size() : a.size() < b.size();
    };
}

} // namespace

void SortTargetWords(QuandelLogic& logic, bool longest_first) {
    std::stable_sort(logic.target_words.begin(), logic.target_words.end(),
                     DisplayOrder(longest_first));
}

int32_t FrameEndStep(QuandelLogic& logic, bool longest_first) {
    const int32_t sounds = BoardFrameStep(logic);
    SortTargetWords(logic, longest_first);
    return sounds;
}

void AnimateSelectedLetter(QuandelLogic& logic) {
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            cell_t& cell = logic.Cell(column, row);
            if (cell.letter <= 32 || cell.state == csExploding) {
                continue;
            }
            if (!logic.IsSelected(column, row)) {
                cell.frame = 1;
            } else {
                // With frames 0..6 after each CellFrameStep, the selected letter shows 1, 2, ...
                // 6, then 7 folded to 0.
                cell.frame = cell.frame >= 7 ? 0 : cell.frame + 1;
            }
        }
    }
}

void AgeDeadWords(QuandelLogic& logic) {
    auto& words = logic.dead_words;
    for (size_t i = 0; i < words.size();) {
        words[i].frame = WrapAdd(words[i].frame, 1);
        // A word entered at frame 0 survives seven steps and is removed on the eighth, when its
        // frame reaches 8.
        if (words[i].frame > 7) {
            // i is not advanced, so the entry that slid into place is examined next.
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

namespace {

// Integer division rounding down, also for a negative divisor.
int64_t FloorDivide(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // Example: -7 / 2 truncates to -3 with remainder -1; the signs differ, so -4.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

std::optional<index_t> CellAtPoint(int32_t x, int32_t y, int32_t grid_left, int32_t grid_top,
                                   int32_t cell_width, int32_t cell_height) {
    // The subtraction is done in 64 bits, so it cannot overflow for any int32 inputs.
    const int64_t dx = int64_t{x} - grid_left;
    const int64_t dy = int64_t{y} - grid_top;
    // A theme with cells of no size has no board to press on.
    if (dx < 0 || dy < 0 || cell_width == 0 || cell_height == 0) {
        return std::nullopt;
    }
    // Example: x 95, grid_left 8, cell_width 40 gives dx 87 and column 2. A negative cell size
    // gives a negative column, which is rejected below.
    const int64_t column = FloorDivide(dx, cell_width);
    const int64_t row = FloorDivide(dy, cell_height);
    if (column < 0 || column >= kBoardSize || row < 0 || row >= kBoardSize) {
        return std::nullopt;
    }
    return index_t{static_cast<int32_t>(column), static_cast<int32_t>(row)};
}

PlayControl::press_result_t PlayControl::BoardPress(QuandelLogic& logic, index_t cell) {
    press_result_t result;
    result.picked = logic.SelectCell(cell.column, cell.row);
    // The previous press is the source. Right after a move ends it is (-1, -1), which MoveLetter
    // refuses, so that press only selects. last_cell is replaced whatever the outcome.
    result.move_result = logic.MoveLetter(last_cell.column, last_cell.row, cell.column, cell.row);
    last_cell = cell;
    return result;
}

TickResult PlayControl::RunTick(QuandelLogic& logic) {
    const TickResult result = logic.Tick();
    if (result == trMoveEnded) {
        last_cell = {-1, -1};
    }
    return result;
}

PlayControl::frame_result_t PlayControl::RunFrame(QuandelLogic& logic, bool longest_first) {
    frame_result_t result;
    result.level_up = logic.level_up;
    // The flag is taken before Tick, so a level_up set during this Tick is reported by the next
    // frame.
    logic.level_up = false;
    AnimateSelectedLetter(logic);
    result.tick_result = RunTick(logic);
    result.animation_step = AnimationStepDue(logic.ReadClock());
    if (result.animation_step) {
        AgeDeadWords(logic);
    }
    result.explosion_sounds = FrameEndStep(logic, longest_first);
    return result;
}

bool PlayControl::AnimationStepDue(int32_t now) {
    // WrapSub keeps the gap correct across a clock wrap. Example: last 1000, now 1034 gives 34,
    // not due; now 1040 is due and becomes the new last. A clock that goes backwards gives a
    // negative gap, which is never due.
    if (WrapSub(now, last_step_clock) < animation_step_ms) {
        return false;
    }
    last_step_clock = now;
    return true;
}

} // namespace tilvora
