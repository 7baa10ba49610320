// The main window's face drawn over its skin: the board (or the greeting), the grid lines, the
// target words, the announced letters and the two digit fields. Draws into any QPainter, so a
// test can paint a game state into a QImage.
#pragma once

#include "QuandelLogic.h"
#include "ThemePackage.h"

#include <QPainter>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora {

// The greeting the main window lays on the board at start-up; the window owns it.
struct greeting_view_t {
    int32_t steps = 0;      // not 0 while the greeting is shown in place of the board
    std::string_view board; // 100 characters, column c and row r at c * 10 + r
};

// Everything the board and panels are drawn from: equal states give the same picture.
struct painted_state_t {
    board_t board;
    std::vector<std::string> target_words;
    std::vector<dead_word_t> dead_words;
    std::string announcements;
    int32_t score = 0;
    int32_t level_goal = 0;
    int32_t level_progress = 0;
    bool greeting_shown = false;
    std::string greeting_board;

    bool operator==(const painted_state_t&) const = default;
};

painted_state_t PaintedState(const QuandelLogic& logic, const greeting_view_t& greeting);

// Everything a paint draws after the skin. Like the game's paint it also plays its part of the
// game: each exploding cell advances one frame and is emptied when its explosion has ended,
// resting letters' frames are folded into range (both through PaintCellStep; not while the
// greeting is shown), and the target words are put in display order. Returns the explosion
// sounds requested, for the caller to play.
int32_t PaintBoardAndPanels(QPainter& painter, const theme_t& theme, QuandelLogic& logic,
                            const greeting_view_t& greeting);

// Draws a text of the characters "0" to "9" with the glyphs of bmp_digits, one digit_width
// apart, its top left corner at (x, y). A character without a glyph ("-") leaves its place
// empty.
void DrawDigits(QPainter& painter, const theme_t& theme, int32_t x, int32_t y,
                std::string_view digits);

} // namespace tilvora
