/*
 * Fills the theme's texts, geometry and colours from def.ini, each key with its own default, and
 * derives the board's right and bottom edges from ten cells. It also replaces the button list with
 * the sysButtons keys, each with the rectangle of its opt_ section. ReadThemeDescription reads
 * keys in a fixed order because one default depends on a value read earlier.
 */
#include "ThemeDescription.h"

#include <utility>

namespace tilvora {

namespace {

// Red because red is the lowest byte in the 0x00BBGGRR form.
constexpr int32_t default_pen_color = 255;        // red
constexpr int32_t default_brush_color = 0xFFFFFF; // white

// left + 10 * size, wrapping like the 32-bit arithmetic of the window code does.
int32_t BoardEdge(int32_t start, int32_t size) {
    // The sum is done in uint32_t so that overflow wraps instead of being undefined; for example,
    // start 10 and size 32 give 330.
    return static_cast<int32_t>(static_cast<uint32_t>(start) + 10u * static_cast<uint32_t>(size));
}

} // namespace

void ReadThemeDescription(const IniFile& ini, theme_t& theme) {
    theme.theme_name = ini.ReadString("about", "name", "");
    theme.theme_info = ini.ReadString("about", "info", "");
    theme.cell_width = ini.ReadInteger("grid", "cell_width", 1);
    theme.cell_height = ini.ReadInteger("grid", "cell_height", 1);
    theme.grid_left = ini.ReadInteger("grid", "left", 1);
    theme.grid_top = ini.ReadInteger("grid", "top", 1);
    // Right and bottom are never read from the file, so the board is always ten cells across and
    // ten down.
    theme.grid_right = BoardEdge(theme.grid_left, theme.cell_width);
    theme.grid_bottom = BoardEdge(theme.grid_top, theme.cell_height);
    theme.letters_left = ini.ReadInteger("letters", "left", 1);
    theme.letters_top = ini.ReadInteger("letters", "top", 1);
    theme.words_left = ini.ReadInteger("words", "left", 1);
    theme.words_top = ini.ReadInteger("words", "top", 1);
    theme.words_pitch = ini.ReadInteger("words", "pitch", 1);
    theme.words_order = ini.ReadBool("words", "order", false);
    theme.words_centred = ini.ReadBool("words", "centred", true);
    theme.grid_pen_color = ini.ReadInteger("grid", "pen_color", default_pen_color);
    theme.grid_brush_color = ini.ReadInteger("grid", "brush_color", default_brush_color);
    theme.letters_pen_color = ini.ReadInteger("letters", "pen_color", default_pen_color);
    theme.letters_brush_color = ini.ReadInteger("letters", "brush_color", default_brush_color);
    // Read before cursor_color, whose default is this value.
    theme.words_pen_color = ini.ReadInteger("words", "pen_color", default_pen_color);
    theme.words_brush_color = ini.ReadInteger("words", "brush_color", default_brush_color);
    // Themes made before the keyboard cursor draw it in their words' colour.
    theme.cursor_color = ini.ReadInteger("grid", "cursor_color", theme.words_pen_color);
    theme.scores_left = ini.ReadInteger("scores", "scores_left", 1);
    theme.scores_top = ini.ReadInteger("scores", "scores_top", 1);
    // The default 0 is black.
    theme.scores_font_color = ini.ReadInteger("scores", "font_color", 0);
    theme.scores_back_color = ini.ReadInteger("scores", "back_color", default_brush_color);
    theme.bank_left = ini.ReadInteger("scores", "bank_left", 1);
    theme.bank_top = ini.ReadInteger("scores", "bank_top", 1);
    theme.digit_width = ini.ReadInteger("scores", "digit_width", 1);
    theme.digit_height = ini.ReadInteger("scores", "digit_height", 1);
}

bool ReadSkinButtons(const IniFile& ini, theme_t& theme) {
    std::vector<std::string> names = ini.ReadSection("sysButtons");
    // The limit is checked before clearing, so a rejected file keeps the buttons already there.
    if (names.size() > max_skin_buttons)
        return false;
    theme.skin_buttons.clear();
    theme.skin_buttons.reserve(names.size());
    // The name builds the opt_ lookup before it is moved into the button list, so that order must
    // stay.
    for (std::string& name : names) {
        const IniFile::Section options = ini.FindSection("opt_" + name);
        // A missing opt_ section or key gives a zero edge.
        const skin_button_t button{options.ReadInteger("x1", 0), options.ReadInteger("y1", 0),
                                   options.ReadInteger("x2", 0), options.ReadInteger("y2", 0),
                                   false};
        theme.skin_buttons.emplace_back(std::move(name), button);
    }
    return true;
}

} // namespace tilvora
