/*
 * Turns a theme_style_t and its fonts into named byte blobs: def.ini text, the window and glyph
 * pictures as BMP at scales 1 and 2, the WAV sounds, the default windows' extras and the
 * application icons. Each picture is painted to a QImage, encoded into memory through a QBuffer,
 * and paired with its member name. ThemeDescriptionIni takes its positions from the same layout
 * namespace the painters use, so the ini and the pictures describe one geometry. Within this file,
 * only WriteMembers touches the disk.
 */
#include "GeneratedThemes.h"

#include "AppIcon.h"
#include "AtomicFile.h"
#include "GlyphPictures.h"
#include "SkinPictures.h"
#include "ThemeLayout.h"
#include "ThemeSounds.h"
#include "WavWriter.h"
#include "WindowPictures.h"

#include <QBuffer>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace tilvora {

namespace {

// Encodes into an in-memory buffer rather than a file, so the result can go straight into a
// package member; a failed save throws, naming the format.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return bytes;
}

QByteArray Wav(const samples_t& samples) {
    // The sounds are written as mono at sound_rate, since the 1 here is the channel count passed
    // to WavBytes.
    const std::vector<uint8_t> bytes = WavBytes({sound_rate, 1, samples});
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A colour as def.ini writes it: 0x00BBGGRR in hexadecimal.
std::string Bgr(const QColor& color) {
    char text[16];
    // Blue is printed first and red last, each as two hex digits after a '$'; for example,
    // QColor(255, 128, 0) becomes "$0080FF".
    std::snprintf(text, sizeof text, "$%02X%02X%02X", color.blue(), color.green(), color.red());
    return text;
}

// The seven pictures at scale device pixels to a theme pixel, named NAME.bmp at 1 and
// NAME@2x.bmp at 2.
std::vector<package_member_t> PictureMembers(const theme_fonts_t& fonts, const theme_style_t& style,
                                             int scale) {
    const std::string suffix = scale == 1 ? ".bmp" : "@2x.bmp";
    const auto member = [&](const char* name, const QImage& image) {
        return package_member_t{name + suffix, Encoded(image, "BMP")};
    };
    // The order of this list sets the order of the members in the package, and the order is the
    // same at both scales.
    return {
        member("mask", PaintWindowMask(scale)),
        member("normal", PaintWindow(ButtonLook::normal, fonts, style, scale)),
        member("over", PaintWindow(ButtonLook::over, fonts, style, scale)),
        member("pressed", PaintWindow(ButtonLook::pressed, fonts, style, scale)),
        member("font", PaintFontPicture(fonts, style, scale)),
        member("digits", PaintDigitsPicture(fonts, style, scale)),
        member("exp", PaintExplosionPicture(style, scale)),
    };
}

} // namespace

std::string ThemeDescriptionIni(const theme_style_t& style) {
    using namespace layout;
    std::ostringstream ini;
    // The grid cells are square, so cell_width and cell_height both take layout::cell.
    ini << "[about]\nname=" << style.title << "\ninfo=" << style.info << "\n\n"
        << "[grid]\ncell_width=" << cell << "\ncell_height=" << cell << "\nleft=" << board.left()
        << "\ntop=" << board.top() << "\npen_color=" << Bgr(style.grid_line)
        << "\nbrush_color=" << Bgr(style.board_fill) << "\ncursor_color=" << Bgr(style.cursor)
        << "\n\n"
        << "[letters]\nleft=" << letters_left << "\ntop=" << letters_top
        << "\npen_color=" << Bgr(style.letters_frame) << "\nbrush_color=" << Bgr(style.board_fill)
        << "\n\n"
        << "[words]\nleft=" << panel_inner_left << "\ntop=" << words_top
        << "\npitch=" << words_pitch << "\norder=0\ncentred=0\npen_color=" << Bgr(style.slot_frame)
        << "\nbrush_color=" << Bgr(style.board_fill) << "\n\n"
        << "[scores]\nscores_left=" << scores_left << "\nscores_top=" << scores_top
        << "\nfont_color=" << Bgr(style.list_text) << "\nback_color=" << Bgr(style.list_back)
        << "\nbank_left=" << bank_left << "\nbank_top=" << bank_top
        << "\ndigit_width=" << digit_width << "\ndigit_height=" << digit_height << "\n\n"
        << "[sysButtons]\n";
    // The [sysButtons] section lists each button name with an empty value; each button's geometry
    // follows in its own [opt_NAME] section.
    for (const button_t& button : buttons)
        ini << button.name << "=\n";
    for (const button_t& button : buttons) {
        const QRect& r = button.rect;
        // QRect::right() and bottom() are the last pixel inside the rect, so x2 and y2 are
        // inclusive: a rect at x 10 with width 80 gives x1=10 and x2=89.
        ini << "\n[opt_" << button.name << "]\nx1=" << r.left() << "\ny1=" << r.top()
            << "\nx2=" << r.right() << "\ny2=" << r.bottom() << "\n";
    }
    return ini.str();
}

std::vector<package_member_t> ThemeMembers(const theme_fonts_t& fonts, const theme_style_t& style) {
    const sound_style_t& sound = style.sound;
    std::vector<package_member_t> members{
        {"def.ini", QByteArray::fromStdString(ThemeDescriptionIni(style))}};
    // All the scale-1 pictures come before all the scale-2 pictures, which is the package order
    // the header promises.
    for (const int scale : {1, 2}) {
        std::vector<package_member_t> pictures = PictureMembers(fonts, style, scale);
        // The encoded bytes are moved out of the temporary vector instead of being copied.
        std::move(pictures.begin(), pictures.end(), std::back_inserter(members));
    }
    members.insert(members.end(), {
                                      {"explosion.wav", Wav(ExplosionSound(sound))},
                                      {"pick.wav", Wav(PickSound(sound))},
                                      {"levelup.wav", Wav(LevelUpSound(sound))},
                                      {"nopath.wav", Wav(NoPathSound(sound))},
                                      {"move.wav", Wav(MoveSound(sound))},
                                      {"butover.wav", Wav(ButtonOverSound(sound))},
                                      {"butdown.wav", Wav(ButtonDownSound(sound))},
                                  });
    return members;
}

std::vector<package_member_t> DefaultWindowExtras(const theme_fonts_t& fonts) {
    return {
        {"name.bmp", Encoded(PaintNameWindowBackground(fonts), "BMP")},
        {"logo.png", Encoded(PaintLogo(fonts), "PNG")},
    };
}

std::vector<package_member_t> AppIconMembers(const theme_fonts_t& fonts) {
    // The shapes are computed once and shared by every PNG size and by the SVG, so all the icons
    // draw the same shapes.
    const std::vector<icon_shape_t> shapes = AppIconShapes(fonts);
    std::vector<package_member_t> members;
    for (const int size : icon_sizes) {
        const std::string side = std::to_string(size);
        // Each size becomes a folder named NxN; for example, a size of 48 gives
        // "48x48/apps/tilvora.png".
        members.push_back(
            {side + "x" + side + "/apps/tilvora.png", Encoded(PaintAppIcon(shapes, size), "PNG")});
    }
    members.push_back({"scalable/apps/tilvora.svg", QByteArray::fromStdString(AppIconSvg(shapes))});
    return members;
}

void WriteMembers(const std::filesystem::path& folder,
                  const std::vector<package_member_t>& members) {
    for (const package_member_t& member : members) {
        const std::filesystem::path path = folder / member.name;
        // Member names can contain slashes (the icon paths do), so each member's parent folders
        // are created before it is written.
        std::filesystem::create_directories(path.parent_path());
        const std::string problem =
            WriteCheckedFile(path.string(), reinterpret_cast<const uint8_t*>(member.bytes.data()),
                             static_cast<size_t>(member.bytes.size()));
        // WriteCheckedFile reports failure as non-empty text; the loop stops at the first failure,
        // and files already written stay on disk.
        if (!problem.empty())
            throw std::runtime_error(problem);
    }
}

} // namespace tilvora
