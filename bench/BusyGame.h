// A busy game for the paint benchmarks.
#pragma once

#include "QuandelLogic.h"

namespace tilvora {

// Every cell holds a letter, a few explode, three target words, one formed word waves and
// four letters are announced.
inline QuandelLogic BusyGame() {
    QuandelLogic logic{[] { return 0; }, 1u};
    for (int32_t i = 0; i < kCellCount; ++i) {
        cell_t& cell = logic.board[static_cast<size_t>(i)];
        cell.letter = static_cast<uint8_t>('a' + i % 26);
        cell.frame = 1;
    }
    for (const int32_t i : {12, 13, 14, 15, 16}) {
        logic.board[static_cast<size_t>(i)].state = csExploding;
        logic.board[static_cast<size_t>(i)].frame = i - 14;
    }
    logic.board[0].frame = 4; // the selected letter
    for (const int32_t i : {7, 31, 58, 90})
        logic.board[static_cast<size_t>(i)].next_letter = 'e';
    logic.target_words = {"painter", "glyph", "ink"};
    logic.dead_words = {{"glyph", 3}};
    logic.score = 12345;
    logic.level_progress = 25;
    return logic;
}

} // namespace tilvora
