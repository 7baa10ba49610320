/*
 * Tests the theme packages generated for each style: that each passes the package check and loads
 * with its title, a shaped window, eight buttons with three distinct looks, pictures redrawn at
 * twice the size and a pulsing letter animation. Other tests check that the default package is
 * byte-identical from one write to the next, that no two styles share a member, and that the info
 * lines list the loaded values. The parameterised fixture writes each style's package once into a
 * static set shared by the whole suite. The suite's teardown removes every written file and
 * empties that set.
 */
#include "GeneratedThemes.h"
#include "PackageFixture.h"
#include "ThemeCheck.h"
#include "ThemeInfo.h"
#include "ThemePackage.h"
#include "ThemeTestFonts.h"
#include "WindowPictures.h"
#include "WindowRegion.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <set>

namespace tilvora {
namespace {

using testing::ScratchPath;

// The whole contents of the file at path, so that two written packages can be compared byte for
// byte.
QByteArray FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Each style's package, written once for the whole suite.
class GeneratedTheme : public ::testing::TestWithParam<const theme_style_t*> {
  protected:
    // The set's insert reports true only for a path it did not hold, so only the first test of a
    // style writes the package. Later tests of that style, each with a new fixture, reuse the
    // file. For example, the night style's second test finds its path already in the set and only
    // returns it.
    static std::string Package(const theme_style_t& style) {
        const std::string path = ScratchPath(std::string(style.name) + ".tvt");
        if (written.insert(path).second)
            WritePackage(path, ThemeMembers(testing::Fonts(), style));
        return path;
    }
    // Runs once after the suite's last test. Emptying the set matters as well as removing the
    // files: a repeated run (--gtest_repeat) would otherwise find every path still recorded and
    // never write the removed packages again.
    static void TearDownTestSuite() {
        for (const std::string& path : written)
            QFile::remove(QString::fromStdString(path));
        written.clear();
    }
    // Members are initialised in declaration order, so style must stay above package, which reads
    // it.
    const theme_style_t& style = *GetParam();
    const std::string package = Package(style);

  private:
    // Shared by every parameter's fixture, which is how Package knows what an earlier test has
    // written.
    static inline std::set<std::string> written;
};

// Test names may hold only letters, digits and underscores, so the generator erases hyphens: a
// style named "a-b" would run as Styles/GeneratedTheme.ab.
INSTANTIATE_TEST_SUITE_P(Styles, GeneratedTheme, ::testing::ValuesIn(theme_styles),
                         [](const auto& info) {
                             std::string name(info.param->name);
                             std::erase(name, '-');
                             return name;
                         });

// A valid package yields an empty list of problems, so any problem is printed in the failure.
TEST_P(GeneratedTheme, PassesTheCheckAndCarriesItsName) {
    EXPECT_EQ(CheckThemePackage(package), std::vector<std::string>{});
    EXPECT_EQ(LoadThemePackage(package).theme_name, style.title);
}

// Both writes use the same style and fonts. Equal bytes mean that nothing varying between writes,
// such as a time, gets into the package.
TEST(GeneratedThemes, DefaultThemeIsTheSameFromBuildToBuild) {
    const std::string first = ScratchPath("default_first.tvt");
    const std::string again = ScratchPath("default_again.tvt");
    WritePackage(first, ThemeMembers(testing::Fonts(), night_style));
    WritePackage(again, ThemeMembers(testing::Fonts(), night_style));
    EXPECT_EQ(FileBytes(again), FileBytes(first));
    QFile::remove(QString::fromStdString(first));
    QFile::remove(QString::fromStdString(again));
}

// The set is as large as the count only if no two members of any styles share their bytes. If two
// styles wrote the same pick.wav, the set would end up one short. Each style's name must also lead
// back to that very entry, and an unknown name must find none.
TEST(GeneratedThemes, StylesLookAndSoundTheirOwn) {
    std::set<QByteArray> members;
    size_t count = 0;
    for (const theme_style_t* style : theme_styles) {
        EXPECT_EQ(FindThemeStyle(style->name), style);
        for (const package_member_t& member : ThemeMembers(testing::Fonts(), *style)) {
            // The comma operator runs both the insert and the count only for members that are
            // kept.
            if (!member.name.starts_with("mask")) // all share the window's shape
                members.insert(member.bytes), ++count;
        }
    }
    EXPECT_EQ(members.size(), count);
    EXPECT_EQ(FindThemeStyle("dusk"), nullptr);
}

TEST_P(GeneratedTheme, HasAShapedWindowAndEveryCommandButton) {
    const theme_t theme = LoadThemePackage(package);
    // Asserted, so that an empty result stops the test before region is dereferenced below.
    const auto region = RegionFromMask(theme.bmp_mask, qRgb(255, 255, 255));
    ASSERT_TRUE(region);
    // The two top corners lie outside the shape while the middle of the top edge lies inside, so
    // the mask cuts the corners.
    EXPECT_FALSE(region->contains(QPoint(0, 0)));
    EXPECT_FALSE(region->contains(QPoint(theme.bmp_normal.width() - 1, 0)));
    EXPECT_TRUE(region->contains(QPoint(theme.bmp_normal.width() / 2, 0)));
    std::vector<std::string> names;
    for (const auto& [name, button] : theme.skin_buttons) {
        names.push_back(name);
        // A QRect made from two corner points includes both, so x2 and y2 are the button's last
        // pixels.
        const QRect rect(QPoint(button.x1, button.y1), QPoint(button.x2, button.y2));
        // Each button's three looks differ, so hover and press show.
        const QImage normal = theme.bmp_normal.copy(rect);
        EXPECT_NE(normal, theme.bmp_over.copy(rect)) << name;
        EXPECT_NE(normal, theme.bmp_pressed.copy(rect)) << name;
        EXPECT_NE(theme.bmp_over.copy(rect), theme.bmp_pressed.copy(rect)) << name;
    }
    // Comparing with this list checks which buttons exist and also the order in which the loader
    // yields them.
    EXPECT_EQ(names,
              (std::vector<std::string>{"btnNew", "btnUndo", "btnSave", "btnLoad", "btnScores",
                                        "btnOptions", "btnMinimize", "btnExit"}));
    // Rows 60 to 419 across the full 672 width, which lies above btnNew at y 422 in the info
    // lines.
    EXPECT_EQ(theme.bmp_normal.copy(0, 60, 672, 360), theme.bmp_over.copy(0, 60, 672, 360))
        << "outside the buttons the three pictures agree";
}

// Each picture at twice the size is the same art drawn anew at that size: brought down to the
// picture's size it looks like the picture (letters and digits land a little apart, as fonts
// place them anew), and it is not the picture enlarged pixel by pixel.
TEST_P(GeneratedTheme, DrawsEveryPictureAgainAtTwiceTheSize) {
    // with_2x also loads each picture's double-size counterpart. theme_pictures pairs the two
    // through member pointers into theme_t.
    const theme_t theme = LoadThemePackage(package, picture_set_t::with_2x);
    for (const theme_picture_t& picture : theme_pictures) {
        const QImage& standard = theme.*picture.image;
        const QImage& twice = theme.*picture.image_2x;
        ASSERT_EQ(twice.size(), standard.size() * 2) << picture.member_2x;
        if (picture.image == &theme_t::bmp_mask)
            continue; // black and white: only its size can tell
        const QImage rgb = standard.convertToFormat(QImage::Format_RGB32);
        // The default scaling of QImage is the fast pixel-repeating one. Being unequal to it shows
        // that the large picture was not made by enlarging the small one.
        EXPECT_NE(twice, rgb.scaled(twice.size())) << picture.member_2x;
        const QImage reduced =
            twice.scaled(standard.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        // The mean absolute difference in grey level, truncated by integer division, must stay
        // below 12. For a 672x480 picture (322560 pixels), the total must stay under 3870720.
        int64_t difference = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                difference += std::abs(qGray(reduced.pixel(x, y)) - qGray(rgb.pixel(x, y)));
        EXPECT_LT(difference / (int64_t{rgb.width()} * rgb.height()), 12) << picture.member_2x;
    }
}

// font.bmp holds 32x32 tiles, eight columns and one row per letter. Column 0 equals column 1,
// columns 2 to 7 each differ from it, and each row's column 1 differs from the next row's. The
// modulo compares row 25 with row 0.
TEST_P(GeneratedTheme, SelectedLetterPulsesAndRestsInColumnOne) {
    const theme_t theme = LoadThemePackage(package);
    const auto tile = [&](int column, int row) {
        return theme.bmp_font.copy(column * 32, row * 32, 32, 32);
    };
    for (int row = 0; row < 26; ++row) {
        EXPECT_EQ(tile(0, row), tile(1, row));
        for (int column = 2; column <= 7; ++column)
            EXPECT_NE(tile(column, row), tile(1, row)) << column << "," << row;
        EXPECT_NE(tile(1, row), tile(1, (row + 1) % 26));
    }
}

// The file is removed before the assertions, so a failing ASSERT cannot leave it behind.
TEST(GeneratedThemes, InfoListsEveryValueTheLoaderReads) {
    const std::string package = ScratchPath("default_info.tvt");
    WritePackage(package, ThemeMembers(testing::Fonts(), night_style));
    const std::vector<std::string> lines =
        ThemeInfoLines(LoadThemePackage(package, picture_set_t::with_2x));
    const std::vector<std::string> standard = ThemeInfoLines(LoadThemePackage(package));
    QFile::remove(QString::fromStdString(package));
    // The pictures at twice the size add lines of their own after the ones read before them.
    ASSERT_EQ(lines.size(), standard.size() + theme_pictures.size());
    EXPECT_TRUE(std::equal(standard.begin(), standard.end(), lines.begin()));
    for (const char* expected :
         {"theme_name = Tilvora Night", "cell_width = 32", "grid_right = 352", "words_order = 0",
          "words_centred = 0", "button btnNew = 32 422 127 461", "bmp_normal = 672x480",
          "bmp_font = 256x832", "bmp_exp = 480x32", "bmp_normal@2x = 1344x960"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    // A default theme_t still lists every value, with zero sizes such as 0x0 and 0 bytes.
    const std::vector<std::string> empty = ThemeInfoLines(theme_t{});
    EXPECT_NE(std::find(empty.begin(), empty.end(), "bmp_mask = 0x0"), empty.end());
    EXPECT_NE(std::find(empty.begin(), empty.end(), "snd_move = 0 bytes"), empty.end());
}

// The background is 229x225. Its centre pixel carries the transparent key colour, and the pixel
// near the corner does not, so the frame is drawn and the middle shows through.
TEST(WindowPictures, NameWindowBackgroundShowsTheWindowColourThrough) {
    const QImage background = PaintNameWindowBackground(testing::Fonts());
    EXPECT_EQ(background.size(), QSize(229, 225));
    EXPECT_EQ(background.pixel(114, 100), name_window_transparent);
    EXPECT_NE(background.pixel(2, 2), name_window_transparent);
}

} // namespace
} // namespace tilvora
