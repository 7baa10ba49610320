// What the game asks of every theme: the buttons it gives commands to and the glyphs it draws.
// The game window draws from these numbers, and tilvora-theme checks packages against them.
#pragma once

#include <array>
#include <string_view>

namespace tilvora {

// Buttons of sysButtons that run a command of the main window; any other button only shows
// its looks and plays its sounds.
inline constexpr std::string_view button_new = "btnNew";
inline constexpr std::string_view button_undo = "btnUndo";
inline constexpr std::string_view button_save = "btnSave";
inline constexpr std::string_view button_load = "btnLoad";
inline constexpr std::string_view button_scores = "btnScores";
inline constexpr std::string_view button_options = "btnOptions";
inline constexpr std::string_view button_minimize = "btnMinimize";
inline constexpr std::string_view button_exit = "btnExit";
inline constexpr std::array<std::string_view, 8> command_buttons{
    button_new,    button_undo,    button_save,     button_load,
    button_scores, button_options, button_minimize, button_exit};

// The board copies letter tiles of font.bmp and explosion frames of exp.bmp at this size,
// scaled to the cell; the panels copy tiles of the cell's size unscaled.
inline constexpr int board_tile_size = 32;

// font.bmp: one row per letter, "a" in row 0 to "z" in row 25.
inline constexpr char first_glyph_letter = 'a';
inline constexpr int glyph_rows = 26;
// On the board columns 0 to 6 animate the selected letter (column 1 is also every resting
// letter); in the target-words panel a formed word's wave runs through columns 0 to 7.
inline constexpr int board_glyph_columns = 7;
inline constexpr int panel_glyph_columns = 8;

// exp.bmp: one row of frames, 0 to 14, one shown per paint.
inline constexpr int explosion_frames = 15;

// digits.bmp: the glyphs of "0" to "9" in one row.
inline constexpr int digit_glyphs = 10;
// The score shows at least 8 digits ("%08d"), the points still needed for the next level at
// least 4 ("%04d"), both padded with leading zeros.
inline constexpr int score_digits = 8;
inline constexpr int bank_digits = 4;

} // namespace tilvora
