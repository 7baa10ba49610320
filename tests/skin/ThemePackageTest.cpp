/*
 * Builds theme packages in memory with the fixture's archive writer and loads them, mostly through
 * LoadThemePackageFromMemory, then checks the theme_t that comes back. The def.ini description
 * supplies names, geometry, colours and buttons, while root members such as normal.bmp or pick.wav
 * supply pictures and sounds; all of them are found without regard to case. Pictures at twice the
 * size are read only when picture_set_t::with_2x is passed, and only when each is exactly twice
 * its standard picture. LoadThemePackage reads a package from disk and throws ThemePackageError
 * naming the path when the file is missing.
 */
#include "ThemePackage.h"
#include "PackageFixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tilvora {
namespace {

using testing::BmpBytes;
using testing::PackageBytes;
using testing::SolidPicture;

// Tests how lenient the parser is: sections match whatever their case ([About], [OPT_BTNEXIT]) and
// spaces around = are dropped. Integers may be decimal, 0x hex or $ hex, so 0x20 and $20 both read
// as 32 and $00FF8040 reads as 0xFF8040. The values of sysButtons keys play no part; each key
// names a button, and the button's rectangle comes from the matching opt_ section.
const char* const full_description = R"([About]
Name = Night Sky
info=A dark theme
[grid]
cell_width=0x20
cell_height=$20
left=32
top=80
pen_color=$00FF8040
brush_color=1234
[letters]
left=400
top=300
pen_color=5
brush_color=6
[words]
left=380
top=100
pitch=8
order=1
centred=0
pen_color=7
brush_color=8
[scores]
scores_left=400
scores_top=350
font_color=9
back_color=10
bank_left=500
bank_top=360
digit_width=20
digit_height=32
[sysButtons]
btnExit=
btnNew=anything
btnSecret=1
[opt_btnNew]
x1=10
y1=20
x2=0x30
y2=40
[OPT_BTNEXIT]
x1=600
y1=5
x2=630
y2=25px
)";

TEST(ThemePackage, ReadsEveryKeyOfTheDescription) {
    const theme_t theme =
        LoadThemePackageFromMemory(PackageBytes({{"def.ini", full_description}}), "full.tvt");
    EXPECT_EQ(theme.theme_name, "Night Sky");
    EXPECT_EQ(theme.theme_info, "A dark theme");
    // The grid spans ten cells in each direction. The right edge is left + 10 * cell_width = 32 +
    // 320 = 352, and the bottom edge is 80 + 10 * 32 = 400.
    EXPECT_EQ(std::tie(theme.cell_width, theme.cell_height, theme.grid_left, theme.grid_top,
                       theme.grid_right, theme.grid_bottom),
              std::make_tuple(32, 32, 32, 80, 352, 400));
    EXPECT_EQ(std::tie(theme.letters_left, theme.letters_top, theme.words_left, theme.words_top,
                       theme.words_pitch),
              std::make_tuple(400, 300, 380, 100, 8));
    // order=1 reads as true and centred=0 as false.
    EXPECT_TRUE(theme.words_order);
    EXPECT_FALSE(theme.words_centred);
    EXPECT_EQ(std::tie(theme.grid_pen_color, theme.grid_brush_color, theme.letters_pen_color,
                       theme.letters_brush_color, theme.words_pen_color, theme.words_brush_color,
                       theme.scores_font_color, theme.scores_back_color),
              std::make_tuple(0xFF8040, 1234, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(std::tie(theme.scores_left, theme.scores_top, theme.bank_left, theme.bank_top,
                       theme.digit_width, theme.digit_height),
              std::make_tuple(400, 350, 500, 360, 20, 32));
    // File order; a button without its opt_ section is the point (0, 0); "25px" is no integer.
    ASSERT_EQ(theme.skin_buttons.size(), 3u);
    const auto rectangle = [&](size_t i) {
        const skin_button_t& b = theme.skin_buttons[i].second;
        return std::make_tuple(theme.skin_buttons[i].first, b.x1, b.y1, b.x2, b.y2, b.is_pressed);
    };
    // btnExit finds [OPT_BTNEXIT] although the case differs, so opt_ sections match without regard
    // to case.
    EXPECT_EQ(rectangle(0), std::make_tuple("btnExit", 600, 5, 630, 0, false));
    // x2=0x30 reads as 48, so hex works inside button sections too.
    EXPECT_EQ(rectangle(1), std::make_tuple("btnNew", 10, 20, 48, 40, false));
    EXPECT_EQ(rectangle(2), std::make_tuple("btnSecret", 0, 0, 0, 0, false));
}

// Without def.ini every value takes its default. Cells are 1x1 at (1, 1), so the ten-cell grid
// ends at 1 + 10 = 11, and words are centred rather than ordered.
TEST(ThemePackage, MissingMembersGiveDefaultsAndEmptyPictures) {
    const theme_t theme = LoadThemePackageFromMemory(
        PackageBytes({{"normal.bmp", BmpBytes(SolidPicture(40, 30, Qt::blue))}}), "bare.tvt");
    EXPECT_EQ(theme.theme_name, "");
    EXPECT_EQ(std::tie(theme.cell_width, theme.cell_height, theme.grid_left, theme.grid_top,
                       theme.grid_right, theme.grid_bottom),
              std::make_tuple(1, 1, 1, 1, 11, 11));
    EXPECT_FALSE(theme.words_order);
    EXPECT_TRUE(theme.words_centred);
    EXPECT_EQ(std::tie(theme.grid_pen_color, theme.grid_brush_color, theme.scores_font_color,
                       theme.scores_back_color),
              std::make_tuple(255, 0xFFFFFF, 0, 0xFFFFFF));
    EXPECT_TRUE(theme.skin_buttons.empty());
    // normal.bmp still loads on its own, so a missing def.ini does not make the load refuse the
    // package.
    EXPECT_EQ(theme.bmp_normal.size(), QSize(40, 30));
    // Absent members give a null image or an empty byte array rather than an error.
    EXPECT_TRUE(theme.bmp_mask.isNull());
    EXPECT_TRUE(theme.snd_move.isEmpty());
}

// max_skin_buttons keys, all named a, are kept with their duplicates, and each takes the one
// [opt_a] rectangle. The section still applies although it comes before [sysButtons].
TEST(ThemePackage, ButtonsUpToTheLimitLoadAndShareTheirRectangle) {
    const QByteArray description = "[opt_a]\nx1=1\ny1=2\nx2=3\ny2=4\n[sysButtons]\n" +
                                   QByteArray("a=\n").repeated(max_skin_buttons);
    const theme_t theme =
        LoadThemePackageFromMemory(PackageBytes({{"def.ini", description}}), "buttons.tvt");
    ASSERT_EQ(theme.skin_buttons.size(), max_skin_buttons);
    EXPECT_EQ(theme.skin_buttons.back().first, "a");
    EXPECT_EQ(theme.skin_buttons.back().second.y2, 4);
}

// Only root members count. pictures/over.bmp and sounds/move.wav leave their slots empty, and the
// directory entry sub/ is passed over without error.
TEST(ThemePackage, FindsMembersAtTheRootOnlyWithoutRegardToCase) {
    const QByteArray pick = "RIFF pick";
    const theme_t theme = LoadThemePackageFromMemory(
        PackageBytes({{"DEF.INI", "[about]\nname=Upper\n"},
                      {"NORMAL.BMP", BmpBytes(SolidPicture(12, 10, Qt::red))},
                      {"pictures/over.bmp", BmpBytes(SolidPicture(12, 10, Qt::green))},
                      {"sub/", {}},
                      {"Pick.Wav", pick},
                      {"sounds/move.wav", "RIFF move"}}),
        "case.tvt");
    EXPECT_EQ(theme.theme_name, "Upper");
    EXPECT_EQ(theme.bmp_normal.size(), QSize(12, 10));
    EXPECT_TRUE(theme.bmp_over.isNull());
    // Sounds keep the member's raw bytes: "RIFF pick" is no complete wave, yet it comes back
    // unchanged.
    EXPECT_EQ(theme.snd_pick, pick);
    EXPECT_TRUE(theme.snd_move.isEmpty());
}

// An 8-bit indexed picture is converted to Format_RGB32. The corner pixel (15, 7) shows that the
// colour survives the palette lookup.
TEST(ThemePackage, IndexedPicturesAreDrawnFromCopiesInTheScreensFormat) {
    const QImage indexed =
        SolidPicture(16, 8, Qt::darkCyan).convertToFormat(QImage::Format_Indexed8);
    const QByteArray bytes = BmpBytes(indexed);
    const theme_t theme = LoadThemePackageFromMemory(
        PackageBytes({{"font.bmp", bytes}, {"mask.bmp", bytes}}), "indexed.tvt");
    EXPECT_EQ(theme.bmp_font.format(), QImage::Format_RGB32);
    EXPECT_EQ(theme.bmp_font.pixel(15, 7), QColor(Qt::darkCyan).rgb());
    // The window region reads an indexed mask through its colour table.
    EXPECT_EQ(theme.bmp_mask.format(), QImage::Format_Indexed8);
}

TEST(ThemePackage, PicturesAtTwiceTheSizeAreReadWhenAskedForAndOnlyWhenTheyFit) {
    const QByteArray picture = BmpBytes(SolidPicture(16, 8, Qt::gray));
    const QByteArray twice =
        BmpBytes(SolidPicture(32, 16, Qt::darkCyan).convertToFormat(QImage::Format_Indexed8));
    const QByteArray package = PackageBytes({
        {"normal.bmp", picture},
        {"NORMAL@2X.BMP", twice},
        {"font.bmp", picture},
        {"font@2x.bmp", BmpBytes(SolidPicture(32, 15, Qt::gray))}, // not twice
        {"exp.bmp", picture},
        {"exp@2x.bmp", "BM but no picture"},
        {"digits@2x.bmp", twice}, // beside no picture
    });
    const theme_t standard = LoadThemePackageFromMemory(package, "hidpi.tvt");
    // theme_pictures pairs each picture with a pointer to its 2x member, so this loop checks that
    // every 2x slot stays null in a standard load.
    for (const theme_picture_t& member : theme_pictures)
        EXPECT_TRUE((standard.*member.image_2x).isNull()) << member.member_2x;
    const theme_t theme = LoadThemePackageFromMemory(package, "hidpi.tvt", picture_set_t::with_2x);
    EXPECT_EQ(theme.bmp_normal_2x.size(), QSize(32, 16));
    EXPECT_EQ(theme.bmp_normal_2x.format(), QImage::Format_RGB32);
    EXPECT_EQ(theme.bmp_normal_2x.pixel(31, 15), QColor(Qt::darkCyan).rgb());
    EXPECT_TRUE(theme.bmp_font_2x.isNull());
    EXPECT_TRUE(theme.bmp_exp_2x.isNull());
    EXPECT_TRUE(theme.bmp_digits_2x.isNull());
    // Rejecting a 2x partner leaves the standard picture as a standard load gives it.
    EXPECT_EQ(theme.bmp_font, standard.bmp_font) << "the picture itself serves";
}

// The loader opens a path ending in .zip just as it opens a .tvt name.
TEST(ThemePackage, OpensAFileWhateverItsExtension) {
    const std::string path = ::testing::TempDir() + "tilvora_theme_test.zip";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PackageBytes({{"def.ini", "[about]\nname=Zipped\n"}}));
    file.close();
    EXPECT_EQ(LoadThemePackage(path).theme_name, "Zipped");
    file.remove();
    // The inner catch checks the message and then rethrows, so EXPECT_THROW can still confirm the
    // exception type. The message quotes the path exactly as given.
    EXPECT_THROW(
        {
            try {
                LoadThemePackage(path);
            } catch (const ThemePackageError& error) {
                EXPECT_STREQ(error.what(),
                             ("Theme package \"" + path + "\": the file does not exist").c_str());
                throw;
            }
        },
        ThemePackageError);
}

} // namespace
} // namespace tilvora
