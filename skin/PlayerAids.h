// What the main window lays over the game to tell the player what is going on: where the
// announced letters will land, why a move failed, a level change or the end of a game. Aids
// only draw; the game after them is the game without them.
#pragma once

#include "GameTypes.h"
#include "ThemePackage.h"

#include <QPainter>

#include <cstdint>
#include <optional>
#include <string>

namespace tilvora {

// A move refused for want of a free path: the target cell flashes, the letter is marked.
struct no_path_cue_t {
    index_t target;
    index_t letter;
    int32_t frames_left = 0; // the target shows lit while this is even

    bool operator==(const no_path_cue_t&) const = default;
};

struct face_aids_t {
    bool landing_preview = false;         // empty cells show the letters announced for them
    std::optional<no_path_cue_t> no_path; // the last refused move, while its cue runs
    std::string banner;                   // a short message over the board, or none
    std::optional<index_t> cursor;        // the keyboard cursor, while it is shown

    bool operator==(const face_aids_t&) const = default;
};

// The rectangle of a board cell in window pixels, right and bottom edges excluded.
QRect BoardCellRect(const theme_t& theme, index_t cell);

// The announced letter with this glyph row, small and faded in the middle of cell.
void PaintLandingPreview(QPainter& painter, const theme_t& theme, const QRect& cell,
                         int32_t glyph_row);

// The aids drawn over the board: the no-path cue, the banner, then the keyboard cursor.
void PaintBoardAids(QPainter& painter, const theme_t& theme, const face_aids_t& aids);

} // namespace tilvora
