#include "BoardPainter.h"

#include "PictureCopy.h"
#include "PlayControl.h"
#include "ThemeColor.h"
#include "ThemeContract.h"

#include <cstdio>
#include <string>

namespace tilvora {

namespace {

// The glyph row of a character: "a" is row 0; codes below "a" have none.
int64_t GlyphRow(int code) {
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

QRect CellRect(const theme_t& theme, int32_t column, int32_t row) {
    const int64_t left = theme.grid_left + int64_t{column} * theme.cell_width;
    const int64_t top = theme.grid_top + int64_t{row} * theme.cell_height;
    return EdgeRect(left, top, left + theme.cell_width, top + theme.cell_height);
}

void PaintGreeting(QPainter& painter, const theme_t& theme, std::string_view board) {
    const QColor fill = ThemeColor(theme.grid_brush_color);
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            const auto index = static_cast<size_t>(CellIndex(column, row));
            // The greeting reads its characters as signed bytes; a short text ends in blanks.
            const signed char ch = index < board.size() ? board[index] : ' ';
            const QRect cell = CellRect(theme, column, row);
            if (ch == ' ') {
                painter.fillRect(cell, fill);
            } else {
                const int lower = ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
                CopyRect(painter, cell, theme.bmp_font, BoardTile(1, GlyphRow(lower)));
            }
        }
    }
}

// The game board; each cell's look is decided before its paint step, and an exploding cell
// shows the frame the step left, so the paint that empties a cell still shows frame 14.
int32_t PaintBoard(QPainter& painter, const theme_t& theme, QuandelLogic& logic) {
    const QColor fill = ThemeColor(theme.grid_brush_color);
    int32_t sounds = 0;
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            cell_t& cell = logic.Cell(column, row);
            const QRect target = CellRect(theme, column, row);
            if (cell.letter <= 32) {
                painter.fillRect(target, fill);
                continue;
            }
            const bool exploding = cell.state == csExploding;
            const int64_t glyph_row = GlyphRow(cell.letter);
            sounds += PaintCellStep(cell) ? 1 : 0;
            if (!exploding)
                CopyRect(painter, target, theme.bmp_font, BoardTile(cell.frame, glyph_row));
            else if (cell.frame < 0)
                CopyRect(painter, target, theme.bmp_font, BoardTile(1, glyph_row));
            else
                CopyRect(painter, target, theme.bmp_exp, BoardTile(cell.frame, 0));
        }
    }
    return sounds;
}

// A horizontal or vertical line that covers its start point and stops one pixel short of its
// end point, as the game's lines do; Qt's lines cover both ends.
void DrawLineShortOfEnd(QPainter& painter, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    if ((x0 == x1 && y0 == y1) || !InRange(x0) || !InRange(y0) || !InRange(x1) || !InRange(y1))
        return;
    const auto toward = [](int64_t from, int64_t to) { return (to > from) - (to < from); };
    painter.drawLine(static_cast<int>(x0), static_cast<int>(y0),
                     static_cast<int>(x1 - toward(x0, x1)), static_cast<int>(y1 - toward(y0, y1)));
}

void PaintGridLines(QPainter& painter, const theme_t& theme) {
    painter.setPen(QPen(ThemeColor(theme.grid_pen_color), 1));
    for (int64_t m = 0; m <= kBoardSize; ++m) {
        const int64_t y = theme.grid_top + m * theme.cell_height;
        DrawLineShortOfEnd(painter, theme.grid_left, y, theme.grid_right, y);
    }
    for (int64_t n = 0; n <= kBoardSize; ++n) {
        const int64_t x = theme.grid_left + n * theme.cell_width;
        DrawLineShortOfEnd(painter, x, theme.grid_top, x, theme.grid_bottom);
    }
}

// One panel letter: its tile of bmp_font, unscaled, and around it an outline in the current
// pen from (left - 1, top) to (right, bottom), right and bottom excluded. Qt's drawRect(x, y,
// w, h) covers x to x + w and y to y + h, both ends included.
void PaintPanelLetter(QPainter& painter, const theme_t& theme, int64_t left, int64_t top,
                      int64_t column, char letter) {
    const int64_t right = left + theme.cell_width;
    const int64_t bottom = top + theme.cell_height;
    CopyRect(painter, EdgeRect(left, top, right, bottom), theme.bmp_font,
             PanelTile(theme, column, GlyphRow(static_cast<signed char>(letter))));
    const QRect outline = EdgeRect(left - 1, top, right, bottom);
    if (!outline.isEmpty())
        painter.drawRect(outline.x(), outline.y(), outline.width() - 1, outline.height() - 1);
}

// The animation counter of the formed word with this text, 0 when none is waving.
int32_t WaveOf(const QuandelLogic& logic, const std::string& word) {
    for (const dead_word_t& dead : logic.dead_words) {
        if (dead.word == word)
            return dead.frame;
    }
    return 0;
}

void PaintTargetWords(QPainter& painter, const theme_t& theme, const QuandelLogic& logic) {
    painter.setPen(QPen(ThemeColor(theme.words_pen_color), 1));
    painter.setBrush(Qt::NoBrush);
    const int64_t row_distance = int64_t{theme.cell_width} + theme.words_pitch;
    for (size_t k = 0; k < logic.target_words.size(); ++k) {
        const std::string& word = logic.target_words[k];
        const auto length = static_cast<int64_t>(word.size());
        const int64_t x0 =
            theme.words_centred
                ? theme.grid_left +
                      (int64_t{theme.grid_right} - theme.grid_left - length * theme.cell_width) / 2
                : theme.words_left;
        const int64_t y0 = theme.words_top + static_cast<int64_t>(k) * row_distance;
        const int64_t wave = WaveOf(logic, word);
        for (int64_t i = 0; i < length; ++i) {
            // A wave runs along the word: letter i shows column wave + i, folded once.
            int64_t column = wave == 0 ? 0 : wave + i;
            if (column >= panel_glyph_columns)
                column -= panel_glyph_columns;
            PaintPanelLetter(painter, theme, x0 + i * theme.cell_width, y0, column,
                             word[static_cast<size_t>(i)]);
        }
    }
}

void PaintAnnouncedLetters(QPainter& painter, const theme_t& theme, const std::string& letters) {
    painter.setPen(QPen(ThemeColor(theme.letters_pen_color), 1));
    painter.setBrush(Qt::NoBrush);
    for (size_t p = 0; p < letters.size(); ++p) {
        const int64_t left = theme.letters_left + static_cast<int64_t>(p) * theme.cell_width;
        PaintPanelLetter(painter, theme, left, theme.letters_top, 0, letters[p]);
    }
}

// The value in decimal with at least digits digits, padded with leading zeros.
std::string ZeroPadded(int32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

} // namespace

int32_t PaintBoardAndPanels(QPainter& painter, const theme_t& theme, QuandelLogic& logic,
                            const greeting_view_t& greeting) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    int32_t sounds = 0;
    if (greeting.steps != 0)
        PaintGreeting(painter, theme, greeting.board);
    else
        sounds = PaintBoard(painter, theme, logic);
    PaintGridLines(painter, theme);
    SortTargetWords(logic, theme.words_order);
    PaintTargetWords(painter, theme, logic);
    PaintAnnouncedLetters(painter, theme, logic.Announcements());
    DrawDigits(painter, theme, theme.scores_left, theme.scores_top,
               ZeroPadded(logic.score, score_digits));
    DrawDigits(painter, theme, theme.bank_left, theme.bank_top,
               ZeroPadded(WrapSub(logic.level_goal, logic.level_progress), bank_digits));
    painter.restore();
    return sounds;
}

painted_state_t PaintedState(const QuandelLogic& logic, const greeting_view_t& greeting) {
    return {logic.board,           logic.target_words,  logic.dead_words,
            logic.Announcements(), logic.score,         logic.level_goal,
            logic.level_progress,  greeting.steps != 0, std::string(greeting.board)};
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
