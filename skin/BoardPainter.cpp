#include "BoardPainter.h"

#include "PictureCopy.h"
#include "ThemeColor.h"
#include "ThemeContract.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace tilvora {

namespace {

// The glyph row of a character: "a" is row 0; codes below "a" have none.
int32_t GlyphRow(int code) {
    return code - first_glyph_letter;
}

// Board tile (column, row) of bmp_font, or explosion frame (column) of bmp_exp with row 0.
QRect BoardTile(int64_t column, int64_t row) {
    return EdgeRect(column * board_tile_size, row * board_tile_size, (column + 1) * board_tile_size,
                    (row + 1) * board_tile_size);
}

QRect PanelTile(const theme_t& theme, int64_t column, int64_t row) {
    return EdgeRect(column * theme.cell_width, row * theme.cell_height,
                    (column + 1) * theme.cell_width, (row + 1) * theme.cell_height);
}

// The greeting's look of a cell: its characters are read as signed bytes, a short text ends in
// blanks, and a letter shows in lower case on column 1.
cell_look_t GreetingLook(std::string_view board, int32_t column, int32_t row) {
    const auto index = static_cast<size_t>(CellIndex(column, row));
    const signed char ch = index < board.size() ? board[index] : ' ';
    if (ch == ' ')
        return {};
    const int lower = ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
    return {cell_look_t::glyph, GlyphRow(lower), 1};
}

// A game cell's look: an exploding letter shows on column 1 until its explosion frames begin;
// a resting letter's column is its frame, a frame out of 0..6 showing as 0. An empty cell
// previews the letter announced for it when asked.
cell_look_t BoardLook(const cell_t& cell, bool landing_preview) {
    if (cell.letter <= 32) {
        if (landing_preview && cell.next_letter > 32)
            return {cell_look_t::preview, GlyphRow(cell.next_letter), 0};
        return {};
    }
    const int32_t glyph_row = GlyphRow(cell.letter);
    if (cell.state != csExploding)
        return {cell_look_t::glyph, glyph_row, cell.frame < 0 || cell.frame > 6 ? 0 : cell.frame};
    if (cell.frame < 0)
        return {cell_look_t::glyph, glyph_row, 1};
    return {cell_look_t::explosion, 0, cell.frame};
}

void PaintCells(QPainter& painter, const theme_t& theme, const face_picture_t& picture) {
    const QColor fill = ThemeColor(theme.grid_brush_color);
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            const cell_look_t& look = picture.cells[static_cast<size_t>(CellIndex(column, row))];
            const QRect target = BoardCellRect(theme, {column, row});
            switch (look.kind) {
            case cell_look_t::background:
                painter.fillRect(target, fill);
                break;
            case cell_look_t::glyph:
                CopyRect(painter, target, theme.bmp_font, BoardTile(look.column, look.glyph_row));
                break;
            case cell_look_t::explosion:
                CopyRect(painter, target, theme.bmp_exp, BoardTile(look.column, 0));
                break;
            case cell_look_t::preview:
                painter.fillRect(target, fill);
                PaintLandingPreview(painter, theme, target, look.glyph_row);
                break;
            }
        }
    }
}

// A horizontal or vertical line that covers its start point and stops one pixel short of its
// end point, as the game's lines do.
void DrawLineShortOfEnd(QPainter& painter, const QColor& color, int64_t x0, int64_t y0, int64_t x1,
                        int64_t y1) {
    if ((x0 == x1 && y0 == y1) || !InRange(x0) || !InRange(y0) || !InRange(x1) || !InRange(y1))
        return;
    // Toward a smaller end the line covers the start and everything down to one past the end.
    const auto span = [](int64_t from, int64_t to) {
        return to >= from ? std::pair{from, std::max(to, from + 1)} : std::pair{to + 1, from + 1};
    };
    const auto [left, right] = span(x0, x1);
    const auto [top, bottom] = span(y0, y1);
    FillLine(painter, EdgeRect(left, top, right, bottom), color);
}

void PaintGridLines(QPainter& painter, const theme_t& theme) {
    const QColor color = ThemeColor(theme.grid_pen_color);
    for (int64_t m = 0; m <= kBoardSize; ++m) {
        const int64_t y = theme.grid_top + m * theme.cell_height;
        DrawLineShortOfEnd(painter, color, theme.grid_left, y, theme.grid_right, y);
    }
    for (int64_t n = 0; n <= kBoardSize; ++n) {
        const int64_t x = theme.grid_left + n * theme.cell_width;
        DrawLineShortOfEnd(painter, color, x, theme.grid_top, x, theme.grid_bottom);
    }
}

// One panel letter: its tile of bmp_font, unscaled, and around it an outline in the outline
// colour from (left - 1, top) to (right, bottom), right and bottom excluded.
void PaintPanelLetter(QPainter& painter, const theme_t& theme, const QColor& outline_color,
                      int64_t left, int64_t top, int64_t column, char letter) {
    const int64_t right = left + theme.cell_width;
    const int64_t bottom = top + theme.cell_height;
    CopyRect(painter, EdgeRect(left, top, right, bottom), theme.bmp_font,
             PanelTile(theme, column, GlyphRow(static_cast<signed char>(letter))));
    FillFrame(painter, EdgeRect(left - 1, top, right, bottom), outline_color);
}

// The animation counter of the first formed word with this text, 0 when none is waving.
int32_t WaveOf(const QuandelLogic& logic, const std::string& word) {
    for (const dead_word_t& dead : logic.dead_words) {
        if (dead.word == word)
            return dead.frame;
    }
    return 0;
}

void PaintTargetWords(QPainter& painter, const theme_t& theme,
                      const std::vector<word_look_t>& words) {
    const QColor outline = ThemeColor(theme.words_pen_color);
    const int64_t row_distance = int64_t{theme.cell_width} + theme.words_pitch;
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].word;
        const auto length = static_cast<int64_t>(word.size());
        const int64_t x0 =
            theme.words_centred
                ? theme.grid_left +
                      (int64_t{theme.grid_right} - theme.grid_left - length * theme.cell_width) / 2
                : theme.words_left;
        const int64_t y0 = theme.words_top + static_cast<int64_t>(k) * row_distance;
        const int64_t wave = words[k].wave;
        for (int64_t i = 0; i < length; ++i) {
            // A wave runs along the word: letter i shows column wave + i, folded once.
            int64_t column = wave == 0 ? 0 : wave + i;
            if (column >= panel_glyph_columns)
                column -= panel_glyph_columns;
            PaintPanelLetter(painter, theme, outline, x0 + i * theme.cell_width, y0, column,
                             word[static_cast<size_t>(i)]);
        }
    }
}

void PaintAnnouncedLetters(QPainter& painter, const theme_t& theme, const std::string& letters) {
    const QColor outline = ThemeColor(theme.letters_pen_color);
    for (size_t p = 0; p < letters.size(); ++p) {
        const int64_t left = theme.letters_left + static_cast<int64_t>(p) * theme.cell_width;
        PaintPanelLetter(painter, theme, outline, left, theme.letters_top, 0, letters[p]);
    }
}

// The value in decimal with at least digits digits, padded with leading zeros.
std::string ZeroPadded(int32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

} // namespace

face_picture_t FacePicture(const QuandelLogic& logic, const greeting_view_t& greeting,
                           const face_aids_t& aids) {
    face_picture_t picture;
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            picture.cells[static_cast<size_t>(CellIndex(column, row))] =
                greeting.steps != 0 ? GreetingLook(greeting.board, column, row)
                                    : BoardLook(logic.Cell(column, row), aids.landing_preview);
        }
    }
    picture.words.reserve(logic.target_words.size());
    for (const std::string& word : logic.target_words)
        picture.words.push_back({word, WaveOf(logic, word)});
    picture.announcements = logic.Announcements();
    picture.score = logic.score;
    picture.points_needed = WrapSub(logic.level_goal, logic.level_progress);
    picture.aids = aids;
    // The preview lives in the cells' looks; the flag itself draws nothing.
    picture.aids.landing_preview = false;
    return picture;
}

void PaintFace(QPainter& painter, const theme_t& theme, const face_picture_t& picture) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    PaintCells(painter, theme, picture);
    PaintGridLines(painter, theme);
    PaintBoardAids(painter, theme, picture.aids);
    PaintTargetWords(painter, theme, picture.words);
    PaintAnnouncedLetters(painter, theme, picture.announcements);
    DrawDigits(painter, theme, theme.scores_left, theme.scores_top,
               ZeroPadded(picture.score, score_digits));
    DrawDigits(painter, theme, theme.bank_left, theme.bank_top,
               ZeroPadded(picture.points_needed, bank_digits));
    painter.restore();
}

void PaintBoardAndPanels(QPainter& painter, const theme_t& theme, const QuandelLogic& logic,
                         const greeting_view_t& greeting, const face_aids_t& aids) {
    PaintFace(painter, theme, FacePicture(logic, greeting, aids));
}

void DrawDigits(QPainter& painter, const theme_t& theme, int32_t x, int32_t y,
                std::string_view digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        const int64_t left = x + static_cast<int64_t>(i) * theme.digit_width;
        const int64_t d = digits[i] - '0';
        CopyRect(
            painter, EdgeRect(left, y, left + theme.digit_width, int64_t{y} + theme.digit_height),
            theme.bmp_digits,
            EdgeRect(d * theme.digit_width, 0, (d + 1) * theme.digit_width, theme.digit_height));
    }
}

} // namespace tilvora
