// Contrast ratios of the generated themes by the WCAG formula of relative luminance: the High
// Contrast theme keeps 7:1 (level AAA) for everything a player reads.
#include "GlyphPictures.h"
#include "SkinPictures.h"
#include "ThemeLayout.h"
#include "ThemeStyle.h"
#include "ThemeTestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tilvora {
namespace {

double Luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST(ThemeContrast, FollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(Contrast(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    EXPECT_NEAR(Contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// The lowest ratio of each thing a player reads or tells apart.
struct contrast_figures_t {
    double letters = 21; // letter against its tile, every animation column
    double tiles = 21;   // tile's outline against the board
    double digits = 21;
    double panel_text = 21; // panel headings against the panel as drawn
    double captions = 21;   // button captions and icons against their plates, every look
};

contrast_figures_t Figures(const theme_style_t& style) {
    contrast_figures_t figures;
    const auto lower = [](double& figure, double ratio) { figure = std::min(figure, ratio); };
    for (const double glow : letter_glow) {
        const tile_look_t look = TileLook(style.tile, glow);
        lower(figures.letters, Contrast(look.ink, look.face_top));
        lower(figures.letters, Contrast(look.ink, look.face_bottom));
        lower(figures.tiles, Contrast(look.border, style.board_fill));
    }
    figures.digits = Contrast(style.digit, style.display_fill);
    const QImage window = PaintWindow(ButtonLook::normal, testing::Fonts(), style);
    // A point just left of each heading, at the height of its letters.
    for (const QPoint beside : {QPoint(layout::panel_inner_left - 3, layout::words_top - 14),
                                QPoint(layout::panel_inner_left - 3, layout::letters_top - 16),
                                QPoint(layout::scores_left - 7, layout::scores_top - 16),
                                QPoint(layout::bank_left - 7, layout::bank_top - 16)})
        lower(figures.panel_text, Contrast(style.label, window.pixelColor(beside)));
    const button_style_t& buttons = style.buttons;
    for (const plate_style_t& plate :
         {buttons.normal, buttons.over, buttons.pressed, buttons.exit_over}) {
        lower(figures.captions, Contrast(plate.text, plate.top));
        lower(figures.captions, Contrast(plate.text, plate.bottom));
    }
    return figures;
}

// The figures go into the test report (--gtest_output=xml) as properties.
void Record(const contrast_figures_t& figures) {
    const auto record = [](const char* key, double ratio) {
        ::testing::Test::RecordProperty(key, QString::number(ratio, 'f', 2).toStdString());
    };
    record("letters", figures.letters);
    record("tiles", figures.tiles);
    record("digits", figures.digits);
    record("panel_text", figures.panel_text);
    record("captions", figures.captions);
}

TEST(ThemeContrast, HighContrastKeepsSevenToOne) {
    const contrast_figures_t figures = Figures(high_contrast_style);
    Record(figures);
    EXPECT_GE(figures.letters, 7.0);
    EXPECT_GE(figures.tiles, 7.0);
    EXPECT_GE(figures.digits, 7.0);
    EXPECT_GE(figures.panel_text, 7.0);
    EXPECT_GE(figures.captions, 7.0);
}

// The light theme still reads well: 4.5:1 (level AA) for every text.
TEST(ThemeContrast, DaylightKeepsFourAndAHalfToOne) {
    const contrast_figures_t figures = Figures(daylight_style);
    Record(figures);
    EXPECT_GE(figures.letters, 4.5);
    EXPECT_GE(figures.digits, 4.5);
    EXPECT_GE(figures.panel_text, 4.5);
    EXPECT_GE(figures.captions, 4.5);
}

// The colours above are the ones drawn: a resting and a selected tile in font.bmp show the
// faces TileLook gives (beside the top of the letter, inside the rounded corner).
TEST(ThemeContrast, FontPictureShowsTheTileLooks) {
    const QImage font = PaintFontPicture(testing::Fonts(), high_contrast_style);
    for (const int column : {1, 4}) {
        const QColor face = TileLook(high_contrast_style.tile, letter_glow[column]).face_top;
        EXPECT_EQ(font.pixelColor(column * board_tile_size + 8, 5), face) << column;
    }
    const QImage digits = PaintDigitsPicture(testing::Fonts(), high_contrast_style);
    EXPECT_EQ(digits.pixelColor(1, 1), high_contrast_style.display_fill);
}

} // namespace
} // namespace tilvora
