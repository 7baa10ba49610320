/*
 * Checks a theme package against what the game expects and collects every problem as a message,
 * rather than stopping at the first. CheckThemePackage loads the package once, then runs each
 * check on the loaded theme in a fixed order; the member and high-resolution checks reopen the
 * archive at the same path. Every check appends to one shared list, so an empty result means no
 * check found anything.
 */
#include "ThemeCheck.h"

#include "SoundCheck.h"
#include "ThemeContract.h"
#include "ThemePackage.h"
#include "ThemePicture.h"
#include "WindowRegion.h"
#include "ZipArchive.h"

#include <QRect>

#include <algorithm>

namespace tilvora {

namespace {

using problems_t = std::vector<std::string>;

std::string Size(const QImage& image) {
    return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

void CheckMembers(const std::string& path, problems_t& problems) {
    const ZipArchive archive = ZipArchive::Open(path);
    // The description member, then every picture and every sound; each one the archive does not
    // find at its root is reported.
    std::vector<std::string_view> members{theme_description_member};
    for (const theme_picture_t& picture : theme_pictures)
        members.push_back(picture.member);
    for (const theme_sound_t& sound : theme_sounds)
        members.push_back(sound.member);
    for (std::string_view member : members) {
        if (!archive.FindRootMember(member))
            problems.push_back("missing member " + std::string(member));
    }
}

void CheckPictures(const theme_t& theme, problems_t& problems) {
    // Three pictures reached through pointers to theme_t members; bmp_normal is the size they are
    // compared against.
    for (const QImage theme_t::*look :
         {&theme_t::bmp_mask, &theme_t::bmp_over, &theme_t::bmp_pressed}) {
        const QImage& image = theme.*look;
        // The matching entry supplies only the member name for the message. The result of find_if
        // is dereferenced without a check, so each of the three members must appear in
        // theme_pictures.
        const auto& picture = *std::find_if(theme_pictures.begin(), theme_pictures.end(),
                                            [&](const auto& p) { return p.image == look; });
        // A null image, one the package left out, passes; only a present picture of a different
        // size is reported.
        if (!image.isNull() && image.size() != theme.bmp_normal.size())
            problems.push_back(std::string(picture.member) + " is " + Size(image) +
                               " but normal.bmp is " + Size(theme.bmp_normal));
    }
    // White is passed as the cut-away colour; a mask from which RegionFromMask makes no region is
    // reported.
    if (!theme.bmp_mask.isNull() && !RegionFromMask(theme.bmp_mask, qRgb(255, 255, 255)))
        problems.push_back("mask.bmp leaves the window unshaped: it cuts away every pixel, or "
                           "its kept pixels form more than " +
                           std::to_string(max_region_runs) + " runs");
}

// Every picture at twice the size the package holds is exactly twice its picture and decodes;
// the game leaves out any other.
void CheckHighResolutionPictures(const std::string& path, const theme_t& theme,
                                 problems_t& problems) {
    const ZipArchive archive = ZipArchive::Open(path);
    for (const theme_picture_t& picture : theme_pictures) {
        try {
            // A ZipError from one picture is recorded and the loop goes on, so every failing
            // picture is listed, not just the first.
            ReadHighResolutionPicture(archive, picture.member_2x, (theme.*picture.image).size());
        } catch (const ZipError& error) {
            problems.push_back(error.what());
        }
    }
}

void CheckGlyphPictures(const theme_t& theme, problems_t& problems) {
    // Sizes in 64 bits: a hostile def.ini must not wrap them into something that fits.
    const int64_t font_width = std::max<int64_t>(board_glyph_columns * board_tile_size,
                                                 panel_glyph_columns * int64_t{theme.cell_width});
    const int64_t font_height =
        std::max<int64_t>(glyph_rows * board_tile_size, glyph_rows * int64_t{theme.cell_height});
    if (theme.bmp_font.width() < font_width || theme.bmp_font.height() < font_height)
        problems.push_back("font.bmp is " + Size(theme.bmp_font) + ", too small for " +
                           std::to_string(glyph_rows) + " rows of letter tiles (at least " +
                           std::to_string(font_width) + "x" + std::to_string(font_height) + ")");
    // The explosion frames stand side by side in one row of square board tiles.
    const int exp_width = explosion_frames * board_tile_size;
    if (theme.bmp_exp.width() < exp_width || theme.bmp_exp.height() < board_tile_size) {
        const std::string tile = std::to_string(board_tile_size);
        problems.push_back("exp.bmp is " + Size(theme.bmp_exp) + ", shorter than " +
                           std::to_string(explosion_frames) + " explosion frames of " + tile + "x" +
                           tile + " (" + std::to_string(exp_width) + "x" + tile + ")");
    }
    // digit_width is widened to 64 bits before multiplying by the glyph count, for the same reason
    // as the font sizes above.
    if (theme.bmp_digits.width() < digit_glyphs * int64_t{theme.digit_width} ||
        theme.bmp_digits.height() < theme.digit_height)
        problems.push_back("digits.bmp is " + Size(theme.bmp_digits) + ", too small for ten " +
                           "digits of " + std::to_string(theme.digit_width) + "x" +
                           std::to_string(theme.digit_height));
}

void CheckButtons(const theme_t& theme, problems_t& problems) {
    const QRect window(QPoint(0, 0), theme.bmp_normal.size());
    const auto& buttons = theme.skin_buttons;
    // Every command the game needs must be named in sysButtons; extra names are not reported here.
    for (std::string_view command : command_buttons) {
        if (std::none_of(buttons.begin(), buttons.end(),
                         [&](const auto& b) { return b.first == command; }))
            problems.push_back("no button " + std::string(command) + " in sysButtons");
    }
    const auto rect = [](const skin_button_t& b) {
        // Built from two corners, so x2 and y2 are inclusive; a button with x2 below x1 gives an
        // invalid rectangle and is reported as outside the window.
        return QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2));
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        const QRect r = rect(buttons[i].second);
        if (!r.isValid() || !window.contains(r))
            problems.push_back("button " + buttons[i].first + " lies outside the window");
        // Each pair is tested once, j starting after i; with inclusive corners, two buttons
        // sharing even one pixel count as overlapping.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            if (r.intersects(rect(buttons[j].second)))
                problems.push_back("buttons " + buttons[i].first + " and " + buttons[j].first +
                                   " overlap");
        }
    }
}

void CheckLayout(const theme_t& theme, problems_t& problems) {
    const QRect window(QPoint(0, 0), theme.bmp_normal.size());
    if (theme.cell_width < 1 || theme.cell_height < 1)
        problems.push_back("cells of " + std::to_string(theme.cell_width) + "x" +
                           std::to_string(theme.cell_height) + " pixels");
    // The board's real extent: grid_right and grid_bottom wrap at 32 bits.
    const auto fits = [](int64_t start, int64_t length, int64_t room) {
        // True when the span starts inside the room, is not empty and ends at or before its edge.
        // Example: a grid_left of 32 with ten 32-pixel cells ends at 352, within a 672-wide
        // window.
        return start >= 0 && length > 0 && start + length <= room;
    };
    // The board is measured as ten cells from grid_left and grid_top; grid_right and grid_bottom
    // appear only in the message.
    if (!fits(theme.grid_left, 10 * int64_t{theme.cell_width}, window.width()) ||
        !fits(theme.grid_top, 10 * int64_t{theme.cell_height}, window.height()))
        problems.push_back("the board (" + std::to_string(theme.grid_left) + " " +
                           std::to_string(theme.grid_top) + " " + std::to_string(theme.grid_right) +
                           " " + std::to_string(theme.grid_bottom) + ") does not fit the window " +
                           Size(theme.bmp_normal));
    // Digits stand in one row: count digits wide and one digit high.
    const auto digits_fit = [&](int32_t left, int32_t top, int count) {
        return fits(left, count * int64_t{theme.digit_width}, window.width()) &&
               fits(top, theme.digit_height, window.height());
    };
    if (!digits_fit(theme.scores_left, theme.scores_top, score_digits))
        problems.push_back("the " + std::to_string(score_digits) +
                           " score digits do not fit the window");
    if (!digits_fit(theme.bank_left, theme.bank_top, bank_digits))
        problems.push_back("the " + std::to_string(bank_digits) +
                           " digits of the points needed do not fit the window");
}

void CheckSounds(const theme_t& theme, problems_t& problems) {
    for (const theme_sound_t& sound : theme_sounds) {
        const QByteArray& bytes = theme.*sound.bytes;
        // An empty sound passes; only bytes that are present yet do not decode are reported.
        if (!bytes.isEmpty() && !SoundDecodes(bytes))
            problems.push_back(std::string(sound.member) + " does not decode as a sound");
    }
}

} // namespace

std::vector<std::string> CheckThemePackage(const std::string& path) {
    theme_t theme;
    try {
        // A package the loader rejects gets no further checks; the loader's message is the whole
        // result.
        theme = LoadThemePackage(path);
    } catch (const ThemePackageError& error) {
        return {error.what()};
    }
    problems_t problems;
    CheckMembers(path, problems);
    CheckPictures(theme, problems);
    CheckHighResolutionPictures(path, theme, problems);
    CheckGlyphPictures(theme, problems);
    CheckButtons(theme, problems);
    CheckLayout(theme, problems);
    CheckSounds(theme, problems);
    return problems;
}

} // namespace tilvora
