// The main window's face drawn over its skin: the board (or the greeting), the grid lines, the
// target words, the announced letters and the two digit fields. Draws into any QPainter, so a
// test can paint a game state into a QImage.
#pragma once

#include "PlayerAids.h"
#include "QuandelLogic.h"
#include "ThemePackage.h"

#include <QPainter>

#include <array>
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

// What one board cell shows: the background, a glyph of bmp_font, a frame of bmp_exp, or the
// background with the small preview of the letter announced for the cell.
struct cell_look_t {
    enum kind_t : uint8_t { background, glyph, explosion, preview };
    kind_t kind = background;
    int32_t glyph_row = 0; // of a glyph or preview: the character's row of bmp_font
    int32_t column = 0;    // of a glyph: its column; of an explosion: its frame

    bool operator==(const cell_look_t&) const = default;
};

// A target word as the panel shows it: its letters and the wave running along them.
struct word_look_t {
    std::string word;
    int32_t wave = 0;

    bool operator==(const word_look_t&) const = default;
};

// Everything drawn over the skin, derived from the game and the window's aids alone: equal
// pictures are equal pixels, so the window repaints exactly when the picture of the current
// game differs from the one it drew last.
struct face_picture_t {
    std::array<cell_look_t, kCellCount> cells{}; // indexed like the board
    std::vector<word_look_t> words;              // in the order of the game's list
    std::string announcements;
    int32_t score = 0;
    int32_t points_needed = 0;
    face_aids_t aids;

    bool operator==(const face_picture_t&) const = default;
};

face_picture_t FacePicture(const QuandelLogic& logic, const greeting_view_t& greeting,
                           const face_aids_t& aids = {});

// Draws a picture over the skin: the cells, the grid lines, the aids over the board, the
// target words, the announced letters and the two digit fields.
void PaintFace(QPainter& painter, const theme_t& theme, const face_picture_t& picture);

// Draws the face of the current game (or the greeting); reads the game, changes nothing.
void PaintBoardAndPanels(QPainter& painter, const theme_t& theme, const QuandelLogic& logic,
                         const greeting_view_t& greeting, const face_aids_t& aids = {});

// Draws a text of the characters "0" to "9" with the glyphs of bmp_digits, one digit_width
// apart, its top left corner at (x, y). A character without a glyph ("-") leaves its place
// empty.
void DrawDigits(QPainter& painter, const theme_t& theme, int32_t x, int32_t y,
                std::string_view digits);

} // namespace tilvora
