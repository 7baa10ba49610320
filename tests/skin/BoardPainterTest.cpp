// The board and panel painter, drawing game states with the shipped default theme into images
// and comparing the drawn pixels with the theme's glyph pixels and the colours it was made with.
// The painter only reads the game; the frame steps that change it run beside it here as the
// game loop runs them.
#include "BoardPainter.h"
#include "PlayControl.h"
#include "ThemeLayout.h"
#include "ThemePackage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

namespace tilvora {
namespace {

// Appears nowhere in the theme: a pixel still of this colour was not drawn.
constexpr QRgb untouched = qRgb(255, 0, 255);

// Loads the default theme once for the whole test program. Each fixture copies it, so a test can
// change fields without affecting others.
const theme_t& ShippedTheme() {
    static const theme_t theme = LoadThemePackage(TILVORA_DEFAULT_THEME);
    return theme;
}

// Converting to RGB32 makes copies compare by pixels alone, whatever the source images' formats.
QImage Pixels(const QImage& image, const QRect& rect) {
    return image.copy(rect).convertToFormat(QImage::Format_RGB32);
}

// Bottom and right are inclusive, matching QRect's bottom() and right().
bool AllOf(const QImage& image, const QRect& rect, QRgb color) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != color)
                return false;
    return true;
}

class BoardPainter : public ::testing::Test {
  protected:
    // Paints once over an untouched canvas of the window's size, checking that the paint
    // leaves the game as it was.
    void Paint(const face_aids_t& aids = {}) {
        // The canvas takes bmp_normal's size and starts in the untouched colour.
        canvas = QImage(theme.bmp_normal.size(), QImage::Format_RGB32);
        canvas.fill(untouched);
        // Copies taken before painting, compared afterwards to show the painter only reads the
        // game.
        const board_t board = logic.board;
        const std::vector<std::string> words = logic.target_words;
        {
            // The painter lives in its own block so it ends before the checks read the canvas.
            QPainter painter(&canvas);
            PaintBoardAndPanels(painter, theme, logic, {greeting_steps, greeting_board}, aids);
        }
        EXPECT_EQ(logic.board, board) << "the paint changed the board";
        EXPECT_EQ(logic.target_words, words) << "the paint changed the target words";
    }

    // Column c, row r from the grid's corner. For example, cell (1, 2) starts one cell_width right
    // and two cell_heights down.
    QRect Cell(int c, int r) const {
        return {theme.grid_left + c * theme.cell_width, theme.grid_top + r * theme.cell_height,
                theme.cell_width, theme.cell_height};
    }
    // The grid lines cover a cell's top row and left column.
    static QRect CellInside(const QRect& rect) { return rect.adjusted(1, 1, 0, 0); }
    // A panel letter's outline covers the tile's top and bottom rows and its right column.
    static QRect SlotInside(const QRect& rect) { return rect.adjusted(0, 1, -1, -1); }

    // Whether the board cell shows the source rectangle of picture inside its grid lines.
    bool CellShows(int c, int r, const QImage& picture, const QRect& source) const {
        return Pixels(canvas, CellInside(Cell(c, r))) == Pixels(picture, CellInside(source));
    }
    bool CellShowsLetter(int c, int r, int column, char letter) const {
        // Font tiles are 32 by 32: the column picks a look and the row picks the letter. For
        // example, 'q' in column 4 sits at (128, 512).
        return CellShows(c, r, theme.bmp_font, QRect(32 * column, 32 * (letter - 'a'), 32, 32));
    }
    bool CellShowsFrame(int c, int r, int frame) const {
        // Explosion frames lie side by side along the top row of bmp_exp.
        return CellShows(c, r, theme.bmp_exp, QRect(32 * frame, 0, 32, 32));
    }
    bool CellFilled(int c, int r) const {
        return AllOf(canvas, CellInside(Cell(c, r)), layout::board_fill.rgb());
    }
    bool CellUntouched(int c, int r) const {
        return AllOf(canvas, CellInside(Cell(c, r)), untouched);
    }

    // Whether the panel slot at (left, top) shows panel tile (column, letter) inside its outline.
    bool SlotShows(int left, int top, int column, char letter) const {
        const QRect slot(left, top, theme.cell_width, theme.cell_height);
        const QRect tile(column * theme.cell_width, (letter - 'a') * theme.cell_height,
                         theme.cell_width, theme.cell_height);
        // Panel tiles use the theme's cell size, and only pixels inside the outline are compared.
        return Pixels(canvas, SlotInside(slot)) == Pixels(theme.bmp_font, SlotInside(tile));
    }

    void SetCell(int c, int r, uint8_t letter, int32_t state, int32_t frame) {
        cell_t& cell = logic.Cell(c, r);
        cell.letter = letter;
        cell.state = state;
        cell.frame = frame;
    }

    // A copy of the shipped theme that tests may change field by field.
    theme_t theme = ShippedTheme();
    QuandelLogic logic{[] { return 0; }, 1u};
    int32_t greeting_steps = 0;
    // Indexed column * 10 + row, so index 2 * 10 + 3 is cell (2, 3).
    std::string greeting_board = std::string(100, ' ');
    QImage canvas;
};

TEST_F(BoardPainter, EachCellShowsItsLook) {
    // fill is the board colour, letter is a font tile, and nothing is the untouched canvas.
    enum class Look { fill, letter, nothing };
    struct Case {
        uint8_t letter;
        int32_t frame;
        Look look;
        int column; // of the letter's tile
    };
    // Letter 0 and a blank are empty cells. For 'q', frames 1 and 4 pick those tile columns, while
    // frames 7 and -1 fall back to column 0. The characters '`' and '{', just outside a to z, and
    // 200 draw nothing.
    const std::vector<Case> cases{
        {0, 1, Look::fill, 1},      {' ', 1, Look::fill, 1},    {'q', 1, Look::letter, 1},
        {'q', 4, Look::letter, 4},  {'q', 7, Look::letter, 0},  {'q', -1, Look::letter, 0},
        {'`', 1, Look::nothing, 1}, {'{', 1, Look::nothing, 1}, {200, 1, Look::nothing, 1},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        SetCell(static_cast<int>(i), 2, cases[i].letter, csIdle, cases[i].frame);
    Paint();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        const int c = static_cast<int>(i);
        SCOPED_TRACE(::testing::Message()
                     << "letter " << int(test.letter) << " frame " << test.frame);
        const bool shown = test.look == Look::fill ? CellFilled(c, 2)
                           : test.look == Look::nothing
                               ? CellUntouched(c, 2)
                               : CellShowsLetter(c, 2, test.column, char(test.letter));
        EXPECT_TRUE(shown);
    }
    // A cell no case touched shows the board fill.
    EXPECT_TRUE(CellFilled(9, 9));
}

TEST_F(BoardPainter, AnExplosionShowsItsFramesOnePerFrameAndEndsInAnEmptyCell) {
    // Runs with and without the sound flag. SetCell resets the cell at the start of each pass.
    for (const uint8_t sound : {1, 0}) {
        SCOPED_TRACE(::testing::Message() << "explosion_sound " << int(sound));
        // Starting at frame -3, the cell shows its letter for two steps. Steps 3 to 17 show
        // explosion frames 0 to 14, and from step 18 the cell is empty.
        SetCell(4, 6, 'x', csExploding, -3);
        logic.Cell(4, 6).explosion_sound = sound;
        int32_t sounds = 0;
        for (int frame = 1; frame <= 19; ++frame) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame);
            const int32_t requested = BoardFrameStep(logic);
            Paint();
            // A sound is requested only on step 4 and only if explosion_sound is set, so each pass
            // requests it at most once.
            EXPECT_EQ(requested, frame == 4 ? sound : 0);
            sounds += requested;
            const bool shown = frame <= 2    ? CellShowsLetter(4, 6, 1, 'x')
                               : frame <= 17 ? CellShowsFrame(4, 6, frame - 3)
                                             : CellFilled(4, 6);
            EXPECT_TRUE(shown);
        }
        EXPECT_EQ(sounds, sound);
        // The cell ends empty and idle.
        EXPECT_EQ(logic.Cell(4, 6).letter, 0);
        EXPECT_EQ(logic.Cell(4, 6).state, csIdle);
    }
}

TEST_F(BoardPainter, TheGreetingReplacesTheBoard) {
    SetCell(2, 3, 'z', csIdle, 1);
    SetCell(5, 5, 'k', csExploding, 0);
    // Nonzero greeting steps replace the board's letters with greeting_board. 'W' is drawn as
    // lowercase w, the digit 1 leaves its cell untouched, and the exploding k at (5, 5) is hidden
    // under the board fill.
    greeting_steps = 3;
    greeting_board[2 * 10 + 3] = 'W';
    greeting_board[3 * 10 + 3] = 'e';
    greeting_board[4 * 10 + 3] = '1';
    Paint();
    EXPECT_TRUE(CellShowsLetter(2, 3, 1, 'w'));
    EXPECT_TRUE(CellShowsLetter(3, 3, 1, 'e'));
    EXPECT_TRUE(CellUntouched(4, 3));
    EXPECT_TRUE(CellFilled(5, 5));
    // Grid and digits are drawn as usual.
    EXPECT_EQ(canvas.pixel(theme.grid_left, theme.grid_top), layout::grid_line.rgb());
    // A score of 0 puts digit 0 in the first 20 by 30 score slot.
    EXPECT_EQ(Pixels(canvas, QRect(theme.scores_left, theme.scores_top, 20, 30)),
              Pixels(theme.bmp_digits, QRect(0, 0, 20, 30)));
}

TEST_F(BoardPainter, GridLinesStopOnePixelShortOfTheirEnds) {
    Paint();
    const QRgb pen = layout::grid_line.rgb();
    const int left = theme.grid_left, top = theme.grid_top;
    const int right = theme.grid_right, bottom = theme.grid_bottom;
    // The outer lines meet at three corners, but the bottom-right pixel stays untouched. The right
    // line ends at bottom - 1 and the bottom line at right - 1. The point (left + 33, top + 32)
    // lies on the first inner row line.
    EXPECT_EQ(canvas.pixel(left, top), pen);
    EXPECT_EQ(canvas.pixel(right - 1, top), pen);
    EXPECT_EQ(canvas.pixel(right, top), pen);
    EXPECT_EQ(canvas.pixel(right, bottom - 1), pen);
    EXPECT_EQ(canvas.pixel(right - 1, bottom), pen);
    EXPECT_EQ(canvas.pixel(left, bottom), pen);
    EXPECT_EQ(canvas.pixel(left + 33, top + 32), pen);
    EXPECT_EQ(canvas.pixel(right, bottom), untouched);
    EXPECT_EQ(canvas.pixel(right + 1, top), untouched);
    EXPECT_EQ(canvas.pixel(left, bottom + 1), untouched);
    EXPECT_EQ(canvas.pixel(left - 1, top), untouched);
    EXPECT_EQ(canvas.pixel(left, top - 1), untouched);
}

TEST_F(BoardPainter, TargetWordsStandInOrderAtTheirPlaces) {
    struct Case {
        bool longest_first;
        bool centred;
        int cell_height;
        std::vector<std::string> order;
        std::vector<int> lefts;
    };
    // Rows stand cell_width + words_pitch apart, even when cells are not square.
    const std::vector<Case> cases{
        {false, false, 32, {"lion", "planet", "elephant"}, {384, 384, 384}},
        {true, true, 32, {"elephant", "planet", "lion"}, {64, 96, 128}},
        {false, false, 30, {"lion", "planet", "elephant"}, {384, 384, 384}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << "longest first " << test.longest_first << " centred "
                                          << test.centred << " cell height " << test.cell_height);
        theme.words_order = test.longest_first;
        theme.words_centred = test.centred;
        theme.cell_height = test.cell_height;
        // Keeps the grid ten cells tall when the cell height changes.
        theme.grid_bottom = theme.grid_top + 10 * test.cell_height;
        logic.target_words = {"planet", "elephant", "lion"};
        // Sorting is a game step run beside the painter, and the painter draws target_words in
        // whatever order they stand.
        SortTargetWords(logic, theme.words_order);
        Paint();
        EXPECT_EQ(logic.target_words, test.order);
        for (size_t k = 0; k < test.order.size(); ++k) {
            const std::string& word = test.order[k];
            // Rows are 32 + words_pitch apart, whatever the case's cell height.
            const int top = theme.words_top + static_cast<int>(k) * (32 + theme.words_pitch);
            for (size_t i = 0; i < word.size(); ++i)
                EXPECT_TRUE(SlotShows(test.lefts[k] + 32 * static_cast<int>(i), top, 0, word[i]))
                    << word << " letter " << i;
        }
    }
}

TEST_F(BoardPainter, AFormedWordWavesAlongItsLetters) {
    struct Case {
        std::vector<dead_word_t> dead_words;
        std::vector<int> columns;
    };
    // Only a dead word with the same text as the target moves its tiles, so plane does nothing.
    // The first matching entry gives the first letter's column, and each later letter steps one
    // column on, wrapping after 7. For example, starting at 3, letter 5 shows column (3 + 5) mod 8
    // = 0.
    const std::vector<Case> cases{
        {{}, {0, 0, 0, 0, 0, 0, 0}},
        {{{"plane", 3}}, {0, 0, 0, 0, 0, 0, 0}},
        {{{"plane", 5}, {"planets", 3}}, {3, 4, 5, 6, 7, 0, 1}},
        {{{"planets", 6}, {"planets", 2}}, {6, 7, 0, 1, 2, 3, 4}},
    };
    const std::string word = "planets";
    for (const Case& test : cases) {
        logic.target_words = {word};
        logic.dead_words = test.dead_words;
        Paint();
        for (size_t i = 0; i < word.size(); ++i)
            EXPECT_TRUE(SlotShows(theme.words_left + 32 * static_cast<int>(i), theme.words_top,
                                  test.columns[i], word[i]))
                << "letter " << i << " column " << test.columns[i];
    }
}

TEST_F(BoardPainter, ATilePartlyOutsideTheFontDrawsOnlyItsPartInside) {
    // Cuts the font to seven and a half tile columns, 7 * 32 + 16 pixels wide.
    theme.bmp_font = theme.bmp_font.copy(0, 0, 7 * 32 + 16, theme.bmp_font.height());
    logic.target_words = {"planets"};
    logic.dead_words = {{"planets", 1}}; // the "s" shows column 7, half of it in the picture
    Paint();
    // The s is letter 6, so it starts 6 * 32 to the right. Its left 16 columns are compared
    // without the outline rows, and its next 15 columns must stay untouched.
    const int left = theme.words_left + 6 * 32;
    const int top = theme.words_top;
    const int row = 's' - 'a';
    EXPECT_EQ(Pixels(canvas, QRect(left, top + 1, 16, 30)),
              Pixels(theme.bmp_font, QRect(7 * 32, row * 32 + 1, 16, 30)));
    EXPECT_TRUE(AllOf(canvas, QRect(left + 16, top + 1, 15, 30), untouched));
}

TEST_F(BoardPainter, AnnouncedLettersStandInOutlinedSlots) {
    // The letter panel, including the outline column left of the first slot.
    const QRect panel(theme.letters_left - 1, theme.letters_top, 4 * 32 + 1, 32);
    Paint();
    EXPECT_TRUE(AllOf(canvas, panel, untouched)) << "no letters, no outlines";

    const std::string letters = "road";
    for (size_t p = 0; p < letters.size(); ++p)
        logic.board[11 + 29 * p].next_letter = static_cast<uint8_t>(letters[p]);
    Paint();
    const QRgb pen = layout::letters_frame.rgb();
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(::testing::Message() << "slot " << p);
        const int l = theme.letters_left + 32 * p, t = theme.letters_top;
        const int r = l + 32, b = t + 32;
        EXPECT_TRUE(SlotShows(l, t, 0, letters[static_cast<size_t>(p)]));
        // The outline runs from (l - 1, t) to (r, b), right and bottom excluded.
        for (const QPoint& point :
             {QPoint(l - 1, t), QPoint(l + 9, t), QPoint(r - 1, t), QPoint(l - 1, b - 1),
              QPoint(l + 9, b - 1), QPoint(r - 1, b - 1), QPoint(l - 1, t + 9),
              QPoint(r - 1, t + 9)})
            EXPECT_EQ(canvas.pixel(point), pen) << point.x() << "," << point.y();
        // The outline's bottom edge is row b - 1, so row b stays untouched.
        EXPECT_EQ(canvas.pixel(l - 1, b), untouched);
        EXPECT_EQ(canvas.pixel(r - 1, b), untouched);
    }
    // Nothing is drawn left of the first outline or right of the last.
    EXPECT_EQ(canvas.pixel(theme.letters_left - 2, theme.letters_top), untouched);
    EXPECT_EQ(canvas.pixel(theme.letters_left + 4 * 32, theme.letters_top), untouched);
}

TEST_F(BoardPainter, DigitFieldsShowScoreAndPointsStillNeeded) {
    struct Case {
        int32_t score;
        int32_t goal;
        int32_t progress;
        std::string score_text;
        std::string bank_text;
    };
    // The bank shows goal minus progress in four places: 60 - 15 = 45 gives 0045, and 10 - 15 = -5
    // gives -005. The score is zero-padded to eight places, and a longer score shows all its
    // digits.
    const std::vector<Case> cases{
        {123, 60, 15, "00000123", "0045"},
        {123456789, 60, 0, "123456789", "0060"},
        {0, 10, 15, "00000000", "-005"}, // a "-" has no glyph: its place stays empty
    };
    const auto shows = [&](int x, int y, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const QRect slot(x + 20 * static_cast<int>(i), y, 20, 30);
            const bool glyph = text[i] != '-';
            // A digit's glyph is the 20 by 30 block at x = 20 * digit in bmp_digits.
            const bool drawn =
                glyph ? Pixels(canvas, slot) ==
                            Pixels(theme.bmp_digits, QRect(20 * (text[i] - '0'), 0, 20, 30))
                      : AllOf(canvas, slot, untouched);
            if (!drawn)
                return ::testing::AssertionFailure() << text << " at place " << i;
        }
        return ::testing::AssertionSuccess();
    };
    for (const Case& test : cases) {
        logic.score = test.score;
        logic.level_goal = test.goal;
        logic.level_progress = test.progress;
        Paint();
        EXPECT_TRUE(shows(theme.scores_left, theme.scores_top, test.score_text));
        EXPECT_TRUE(shows(theme.bank_left, theme.bank_top, test.bank_text));
    }
}

// An empty cell with an announced letter previews it, smaller than a tile: its rim keeps the
// board's colour. A letter moved onto such a cell hides the preview; without the aid the
// cell is plain.
TEST_F(BoardPainter, AnnouncedLettersPreviewWhereTheyWillLand) {
    // Cell (3, 4) is empty with k announced. Cell (5, 4) holds m with k announced too.
    logic.Cell(3, 4).next_letter = 'k';
    logic.Cell(5, 4) = cell_t{'m', 'k', 1, 0, csIdle, 1};
    Paint();
    EXPECT_TRUE(CellFilled(3, 4)) << "no preview without the aid";
    face_aids_t aids;
    aids.landing_preview = true;
    Paint(aids);
    const QRect cell = CellInside(Cell(3, 4));
    // The top five rows inside the grid lines keep the board colour. The middle, inset eight
    // pixels on each side, holds preview pixels.
    EXPECT_TRUE(
        AllOf(canvas, QRect(cell.left(), cell.top(), cell.width(), 5), layout::board_fill.rgb()))
        << "the preview leaves a rim";
    const QImage inside = Pixels(canvas, cell.adjusted(8, 8, -8, -8));
    EXPECT_FALSE(AllOf(inside, inside.rect(), layout::board_fill.rgb())) << "no preview";
    EXPECT_TRUE(CellShowsLetter(5, 4, 1, 'm')) << "a moved letter covers the announcement";
}

// The no-path cue lights the target on even frames and frames the letter that stayed.
TEST_F(BoardPainter, AMoveWithoutAPathFlashesItsTargetAndMarksItsLetter) {
    logic.Cell(1, 1).letter = 'q';
    Paint();
    const QImage plain = canvas;
    face_aids_t aids;
    // An even frame changes the target (6, 6) and an odd frame leaves it plain. The marked letter
    // at (1, 1) changes on both frames, and the uninvolved cell (3, 3) on neither.
    for (const int32_t frame : {8, 7}) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        aids.no_path = no_path_cue_t{{6, 6}, {1, 1}, frame};
        Paint(aids);
        const QRect target = CellInside(Cell(6, 6));
        EXPECT_EQ(Pixels(canvas, target) != Pixels(plain, target), frame % 2 == 0);
        const QRect letter = CellInside(Cell(1, 1));
        EXPECT_NE(Pixels(canvas, letter), Pixels(plain, letter));
        EXPECT_EQ(Pixels(canvas, CellInside(Cell(3, 3))), Pixels(plain, CellInside(Cell(3, 3))));
    }
}

// A banner lies across the middle of the board and nowhere else.
TEST_F(BoardPainter, ABannerCoversTheMiddleOfTheBoardOnly) {
    Paint();
    const QImage plain = canvas;
    face_aids_t aids;
    aids.banner = "Next level!";
    Paint(aids);
    // The middle is the top of board row 5, and the band reaches 20 pixels above and below it
    // across the ten columns.
    const int middle = theme.grid_top + 5 * theme.cell_height;
    const QRect band(theme.grid_left, middle - 20, 10 * theme.cell_width, 40);
    EXPECT_NE(Pixels(canvas, band), Pixels(plain, band));
    // Everything from the canvas top down to just above board row 4 stays as painted without the
    // banner.
    const QRect top_rows(0, 0, canvas.width(), middle - theme.cell_height - 1);
    EXPECT_EQ(Pixels(canvas, top_rows), Pixels(plain, top_rows));
}

} // namespace
} // namespace tilvora
