/*
 * Renders a loaded theme as text lines in a fixed order: name and info, the integer values from
 * the table, the two flags, each skin button, each picture's size, each sound's byte count, and
 * last the sizes of the high-resolution pictures that are present. The order follows the tables
 * and the theme's own button list, so the outputs of two packages can be compared line by line.
 */
#include "ThemeInfo.h"

#include <array>
#include <utility>

namespace tilvora {

namespace {

// The order of these entries is the order of the output lines; colours print here as plain
// integers like every other value.
const std::array<std::pair<const char*, int32_t theme_t::*>, 26> integer_members{{
    {"cell_width", &theme_t::cell_width},
    {"cell_height", &theme_t::cell_height},
    {"grid_left", &theme_t::grid_left},
    {"grid_top", &theme_t::grid_top},
    {"grid_right", &theme_t::grid_right},
    {"grid_bottom", &theme_t::grid_bottom},
    {"letters_left", &theme_t::letters_left},
    {"letters_top", &theme_t::letters_top},
    {"words_left", &theme_t::words_left},
    {"words_top", &theme_t::words_top},
    {"words_pitch", &theme_t::words_pitch},
    {"grid_pen_color", &theme_t::grid_pen_color},
    {"grid_brush_color", &theme_t::grid_brush_color},
    {"letters_pen_color", &theme_t::letters_pen_color},
    {"letters_brush_color", &theme_t::letters_brush_color},
    {"words_pen_color", &theme_t::words_pen_color},
    {"words_brush_color", &theme_t::words_brush_color},
    {"scores_left", &theme_t::scores_left},
    {"scores_top", &theme_t::scores_top},
    {"scores_font_color", &theme_t::scores_font_color},
    {"scores_back_color", &theme_t::scores_back_color},
    {"bank_left", &theme_t::bank_left},
    {"bank_top", &theme_t::bank_top},
    {"digit_width", &theme_t::digit_width},
    {"digit_height", &theme_t::digit_height},
    {"cursor_color", &theme_t::cursor_color},
}};

std::string Line(const std::string& member, const std::string& value) {
    // Example: Line("cell_width", "32") gives "cell_width = 32".
    return member + " = " + value;
}

std::string Size(const QImage& image) {
    return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

} // namespace

std::vector<std::string> ThemeInfoLines(const theme_t& theme) {
    std::vector<std::string> lines{Line("theme_name", theme.theme_name),
                                   Line("theme_info", theme.theme_info)};
    for (const auto& [name, member] : integer_members)
        lines.push_back(Line(name, std::to_string(theme.*member)));
    // Flags print as 1 or 0, not as true or false.
    lines.push_back(Line("words_order", theme.words_order ? "1" : "0"));
    lines.push_back(Line("words_centred", theme.words_centred ? "1" : "0"));
    // Buttons in the order the theme holds them, each as its two corners x1 y1 x2 y2.
    for (const auto& [name, button] : theme.skin_buttons)
        lines.push_back(Line("button " + name,
                             std::to_string(button.x1) + " " + std::to_string(button.y1) + " " +
                                 std::to_string(button.x2) + " " + std::to_string(button.y2)));
    for (const theme_picture_t& picture : theme_pictures) {
        const QImage& image = theme.*picture.image;
        // A picture the package left out is a null image and prints as 0x0, so this line is
        // written for every picture.
        lines.push_back(Line(std::string(picture.field), Size(image)));
    }
    for (const theme_sound_t& sound : theme_sounds)
        lines.push_back(
            Line(std::string(sound.field), std::to_string((theme.*sound.bytes).size()) + " bytes"));
    // The pictures at twice the size come last, only those the package holds, so the lines
    // above stay as they are for every package.
    for (const theme_picture_t& picture : theme_pictures) {
        const QImage& image = theme.*picture.image_2x;
        if (!image.isNull())
            lines.push_back(Line(std::string(picture.field) + "@2x", Size(image)));
    }
    return lines;
}

} // namespace tilvora
