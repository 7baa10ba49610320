// The theme package reader: a ZIP archive of def.ini, seven BMP pictures and seven sounds,
// read whole into a theme_t that the skinned window applies. Beside each picture NAME.bmp a
// package may hold NAME@2x.bmp, the same picture drawn at twice the width and height for
// screens of a higher device pixel ratio; def.ini's coordinates always refer to NAME.bmp.
#pragma once

#include "AppFolder.h"
#include "SoundEffect.h"
#include "ZipArchive.h"

#include <QByteArray>
#include <QImage>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilvora {

// One skinned button: all four edges belong to it.
struct skin_button_t {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    bool is_pressed = false;
};

// Everything a theme package holds, with the member names of the skinned window. Colours are
// 0x00BBGGRR. Before any load everything is empty or zero.
struct theme_t {
    std::string theme_name;
    std::string theme_info;
    int32_t cell_width = 0;
    int32_t cell_height = 0;
    int32_t grid_left = 0;
    int32_t grid_top = 0;
    int32_t grid_right = 0;
    int32_t grid_bottom = 0;
    int32_t letters_left = 0;
    int32_t letters_top = 0;
    int32_t words_left = 0;
    int32_t words_top = 0;
    int32_t words_pitch = 0;
    bool words_order = false;
    bool words_centred = false;
    int32_t grid_pen_color = 0;
    int32_t grid_brush_color = 0;
    int32_t letters_pen_color = 0;
    int32_t letters_brush_color = 0;
    int32_t words_pen_color = 0;
    int32_t words_brush_color = 0;
    int32_t cursor_color = 0; // the keyboard cursor's frame on the board
    int32_t scores_left = 0;
    int32_t scores_top = 0;
    int32_t scores_font_color = 0;
    int32_t scores_back_color = 0;
    int32_t bank_left = 0;
    int32_t bank_top = 0;
    int32_t digit_width = 0;
    int32_t digit_height = 0;
    QImage bmp_mask;
    QImage bmp_normal;
    QImage bmp_over;
    QImage bmp_pressed;
    QImage bmp_font;
    QImage bmp_digits;
    QImage bmp_exp;
    // The pictures at twice the size, read only when asked for; empty when the package has
    // none or the one it has is not exactly twice its picture's size.
    QImage bmp_mask_2x;
    QImage bmp_normal_2x;
    QImage bmp_over_2x;
    QImage bmp_pressed_2x;
    QImage bmp_font_2x;
    QImage bmp_digits_2x;
    QImage bmp_exp_2x;
    std::vector<std::pair<std::string, skin_button_t>> skin_buttons; // in sysButtons order
    QByteArray snd_explosion;
    QByteArray snd_pick;
    QByteArray snd_levelup;
    QByteArray snd_nopath;
    QByteArray snd_move;
    QByteArray snd_butover;
    QByteArray snd_butdown;
};

// The members a window's first frame draws (def.ini and the mask, normal, font and digits
// pictures), and the rest: the over, pressed and exp pictures and the sounds, which the
// player sees or hears only once the window is on screen.
enum class theme_part_t { first_frame, rest };

struct theme_picture_t {
    std::string_view member;
    std::string_view field;
    QImage theme_t::*image;
    std::string_view member_2x;
    QImage theme_t::*image_2x;
    theme_part_t part;
};

// One of the seven sound effects, listed once: its code, the package member it comes from,
// the theme's field, its switch in the settings file ([sound] key) and in the game, and the
// caption of that switch in the options window.
struct theme_sound_t {
    SoundEffect effect;
    std::string_view member;
    std::string_view field;
    QByteArray theme_t::*bytes;
    std::string_view settings_key;
    bool app_state_t::*switch_on;
    std::string_view caption;
};
// The pictures and sounds of a package, in the order the loader reads them.
inline constexpr std::array<theme_picture_t, 7> theme_pictures{{
    {"mask.bmp", "bmp_mask", &theme_t::bmp_mask, "mask@2x.bmp", &theme_t::bmp_mask_2x,
     theme_part_t::first_frame},
    {"normal.bmp", "bmp_normal", &theme_t::bmp_normal, "normal@2x.bmp", &theme_t::bmp_normal_2x,
     theme_part_t::first_frame},
    {"over.bmp", "bmp_over", &theme_t::bmp_over, "over@2x.bmp", &theme_t::bmp_over_2x,
     theme_part_t::rest},
    {"pressed.bmp", "bmp_pressed", &theme_t::bmp_pressed, "pressed@2x.bmp",
     &theme_t::bmp_pressed_2x, theme_part_t::rest},
    {"font.bmp", "bmp_font", &theme_t::bmp_font, "font@2x.bmp", &theme_t::bmp_font_2x,
     theme_part_t::first_frame},
    {"digits.bmp", "bmp_digits", &theme_t::bmp_digits, "digits@2x.bmp", &theme_t::bmp_digits_2x,
     theme_part_t::first_frame},
    {"exp.bmp", "bmp_exp", &theme_t::bmp_exp, "exp@2x.bmp", &theme_t::bmp_exp_2x,
     theme_part_t::rest},
}};

// In the order a package lists them and a theme load takes them.
inline constexpr std::array<theme_sound_t, 7> theme_sounds{{
    {seExplosion, "explosion.wav", "snd_explosion", &theme_t::snd_explosion, "exp",
     &app_state_t::cb_exp, "Explosion"},
    {sePick, "pick.wav", "snd_pick", &theme_t::snd_pick, "pick", &app_state_t::cb_pick,
     "Pick letter"},
    {seLevelUp, "levelup.wav", "snd_levelup", &theme_t::snd_levelup, "levelup",
     &app_state_t::cb_levelup, "Next level"},
    {seNoPath, "nopath.wav", "snd_nopath", &theme_t::snd_nopath, "nopath", &app_state_t::cb_nopath,
     "Path not found"},
    {seMove, "move.wav", "snd_move", &theme_t::snd_move, "lettermove", &app_state_t::cb_lettermove,
     "Move letter"},
    {seButtonOver, "butover.wav", "snd_butover", &theme_t::snd_butover, "butover",
     &app_state_t::cb_butover, "Button mouse over"},
    {seButtonDown, "butdown.wav", "snd_butdown", &theme_t::snd_butdown, "butdown",
     &app_state_t::cb_butdown, "Button down"},
}};

// The table's entry of an effect; null for a code outside the seven.
inline const theme_sound_t* ThemeSound(SoundEffect effect) {
    for (const theme_sound_t& sound : theme_sounds) {
        if (sound.effect == effect)
            return &sound;
    }
    return nullptr;
}

inline constexpr std::string_view theme_description_member = "def.ini";

// Limits that keep a hostile package from exhausting memory and time.
inline constexpr uint64_t max_description_bytes = uint64_t{1} << 20;
inline constexpr uint64_t max_picture_bytes = uint64_t{64} << 20;
inline constexpr uint64_t max_sound_bytes = uint64_t{32} << 20;
inline constexpr int max_picture_side = 8192;
inline constexpr int64_t max_theme_pixels = int64_t{32} << 20; // all seven pictures together
// The game needs eight command buttons; the window visits every button on each pointer move.
inline constexpr size_t max_skin_buttons = 1024;

// A package that cannot be read; the message names the package and the problem.
class ThemePackageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Which pictures a load reads: a window at a device pixel ratio of 1 never needs those at
// twice the size, and reading them would cost start-up time and memory for nothing.
enum class picture_set_t { standard, with_2x };

// A package opened for reading in parts, whatever its file name. A missing member is no
// error: it leaves its picture or sound empty, and a missing def.ini gives every key its
// default. A picture at twice the size that cannot be used (not twice its picture's size, not
// a readable BMP) is left out as if the package had none: the picture itself serves.
class ThemePackageReader {
  public:
    // ThemePackageError when the package cannot be opened.
    ThemePackageReader(const std::string& path, picture_set_t pictures);
    // The same from the bytes of a package; package_name only names it in errors.
    ThemePackageReader(const QByteArray& bytes, const std::string& package_name,
                       picture_set_t pictures);

    // Reads the members of part into theme; the first frame's part first, as the rest's
    // pictures share one cap on the pixels of all seven. Throws ThemePackageError, whose
    // message names the package, the member and the problem.
    void Read(theme_part_t part, theme_t& theme);

  private:
    void ReadPictures(theme_part_t part, theme_t& theme);
    void ReadHighResolutionPictures(theme_part_t part, theme_t& theme) const;

    std::string package_name;
    picture_set_t pictures;
    ZipArchive archive;
    int64_t pixels_left = max_theme_pixels;
};

// Reads a whole package: both parts of a ThemePackageReader.
theme_t LoadThemePackage(const std::string& path, picture_set_t pictures = picture_set_t::standard);
theme_t LoadThemePackageFromMemory(const QByteArray& bytes, const std::string& package_name,
                                   picture_set_t pictures = picture_set_t::standard);

// The name of the package's [about] section, read from its def.ini alone; empty when the
// package or its def.ini cannot be read.
std::string ReadThemeName(const std::string& path);

} // namespace tilvora
