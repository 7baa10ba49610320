// The colours and the character of each theme the generator draws. All themes share the
// layout of ThemeLayout.h; a style says how its window, tiles, buttons, explosion and sounds
// look and sound.
#pragma once

#include <QColor>
#include <QPointF>

#include <array>
#include <string_view>

namespace tilvora {

// The window's background and its fixed parts: frame, title, the wells of board and panel.
struct backdrop_style_t {
    std::array<QColor, 3> sky; // top, middle and bottom of the window's gradient
    QColor bloom;              // a soft light from the top left; transparent for none
    QPointF bloom_centre;
    double bloom_radius = 0;
    QColor fleck; // stars or paper grain, alpha taken from the range below
    int flecks = 0;
    int fleck_alpha = 0;       // the least alpha of a fleck
    int fleck_alpha_range = 0; // added times a random number from 0 to 1
    double fleck_size = 0;     // the largest fleck's radius, less the smallest (0.5)
    QColor frame_outer;
    QColor frame_inner;
    std::array<QColor, 3> title; // top, middle and bottom of the title's fill
    QColor title_outline;
    QColor title_shadow;
    QColor well_shadow;
    QColor well_edge;
    QColor board_well;
    QColor panel_fill;
    int slot_alpha = 0; // of the dotted frames of empty letter slots
    double slot_width = 1;
};

// A letter tile. Its glow runs from 0 (resting) to 1 (most lit).
struct tile_style_t {
    QColor face_top, face_bottom, border, ink;
    QColor lit_face_top, lit_face_bottom, lit_border, lit_ink;
    // True: a glow of one half or more takes the lit colours whole, so every frame keeps the
    // contrast of one of the two sets; false: the colours blend with the glow.
    bool switches = false;
    double border_width = 1;
    double ring_growth = 0; // added to the border's width times the glow
    QColor halo;            // light around a glowing tile; transparent for none
    QColor shadow;
    QColor highlight; // a thin line along the tile's top edge
    int letter_size = 19;
};

// The colours of one tile at one glow, as the painter draws them.
struct tile_look_t {
    QColor face_top, face_bottom, border, ink;
    double border_width;
};

tile_look_t TileLook(const tile_style_t& style, double glow);

struct plate_style_t {
    QColor top, bottom, border, text;
};

struct button_style_t {
    plate_style_t normal, over, pressed;
    plate_style_t exit_over; // a warning for the one button that ends the game
    QColor glow;             // rings around a button under the pointer
    double border_width = 1.4;
    QColor sheen;         // a line along the top of a raised plate
    QColor pressed_sheen; // the same line of a pressed plate
    QColor caption_shadow;
};

struct explosion_style_t {
    std::array<QColor, 4> fire; // from the core outwards
    std::array<QColor, 3> rays; // from the centre outwards
    QColor ring, smoke, spark;
    double ring_width = 2; // at the start; the ring thins by one pixel until it fades
};

// Every frequency is multiplied by pitch, the upper partials' levels by overtones and the
// decay times by decay. A pitch that is a whole multiple of 1/44 keeps the move sound's
// partials whole cycles long, so its loop joins without a click.
struct sound_style_t {
    double pitch = 1;
    double overtones = 1;
    double decay = 1;
};

struct theme_style_t {
    std::string_view name; // the generate command's --style value
    std::string_view title;
    std::string_view info;
    QColor board_fill, grid_line, slot_frame, letters_frame;
    QColor cursor; // the keyboard cursor's frame
    QColor label;  // the panels' headings and the title's line
    QColor display_fill, digit;
    int digit_ghost_alpha = 0; // a faint "8" behind every digit
    int digit_glow_alpha = 0;
    QColor list_text, list_back; // the Top-10 list and the name window
    backdrop_style_t backdrop;
    tile_style_t tile;
    button_style_t buttons;
    explosion_style_t explosion;
    sound_style_t sound;
};

extern const theme_style_t night_style;
extern const theme_style_t daylight_style;
extern const theme_style_t high_contrast_style;
inline const std::array<const theme_style_t*, 3> theme_styles{&night_style, &daylight_style,
                                                              &high_contrast_style};

// The style of that name, or nullptr.
const theme_style_t* FindThemeStyle(std::string_view name);

} // namespace tilvora
