/*
 * Tests CheckThemePackage on a copy of the night theme with many mistakes, on sizes in def.ini too
 * large for 32 bits, and on a file that does not exist. SortedProblems writes the members to a
 * scratch package, checks it, removes it and sorts the problems. This is why each expected list is
 * in alphabetical order and does not depend on the order in which the checker reports.
 */
#include "ThemeCheck.h"
#include "GeneratedThemes.h"
#include "IniFile.h"
#include "PackageFixture.h"
#include "ThemeTestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tilvora {
namespace {

using testing::ScratchPath;

// A solid grey BMP of the given size, to replace a picture with one of the wrong size.
QByteArray Bmp(int width, int height) {
    return testing::BmpBytes(testing::SolidPicture(width, height, Qt::gray));
}

// The problems the checker finds in a package of members, sorted.
std::vector<std::string> SortedProblems(const std::string& name,
                                        const std::vector<package_member_t>& members) {
    const std::string path = ScratchPath(name);
    WritePackage(path, members);
    std::vector<std::string> problems = CheckThemePackage(path);
    std::filesystem::remove(path);
    std::sort(problems.begin(), problems.end());
    return problems;
}

// The default theme with the mistakes theme authors make (an all-white mask among them). The
// pictures made smaller lose their pictures at twice the size, which no longer match; normal.bmp's
// is drawn at its own size.
std::vector<package_member_t> FaultyTheme() {
    std::string description = ThemeDescriptionIni(night_style);
    // The searched text is ten characters long, and replacing it with one newline drops the
    // btnExit line. The night description must contain that line: if find returns npos, replace
    // throws std::out_of_range.
    description.replace(description.find("\nbtnExit=\n"), 10, "\n");
    IniFile ini = IniFile::Parse(description);
    // btnNew spans x 32 to 127, so starting btnUndo at 100 makes the two overlap.
    ini.WriteInteger("opt_btnUndo", "x1", 100);    // into btnNew
    ini.WriteInteger("opt_btnOptions", "x2", 700); // past the right edge
    // The board keeps its width of 320, so a left edge of 400 gives the right edge 720, past the
    // window's 672.
    ini.WriteInteger("grid", "left", 400);         // board past the right edge
    std::vector<package_member_t> members;
    for (package_member_t& member : ThemeMembers(testing::Fonts(), night_style)) {
        if (member.name == "def.ini")
            member.bytes = QByteArray::fromStdString(ini.Text());
        else if (member.name == "mask.bmp")
            member.bytes = testing::BmpBytes(testing::SolidPicture(672, 480, Qt::white));
        else if (member.name == "over.bmp")
            member.bytes = Bmp(100, 100);
        else if (member.name == "font.bmp")
            member.bytes = Bmp(256, 100);
        else if (member.name == "exp.bmp")
            member.bytes = Bmp(320, 32);
        else if (member.name == "normal@2x.bmp")
            member.bytes = Bmp(672, 480);
        else if (member.name == "butdown.wav")
            member.bytes = "RIFF\x10\0\0\0WAVEjunk and more junk";
        // Dropping pick.wav yields the one missing member. The expected list holds no problem for
        // the three dropped double-size pictures.
        if (member.name != "pick.wav" && member.name != "over@2x.bmp" &&
            member.name != "font@2x.bmp" && member.name != "exp@2x.bmp")
            members.push_back(member);
    }
    return members;
}

// The lists must be equal, so the test fails on any extra problem as well as on any missing one.
TEST(ThemeCheck, ListsEveryMistake) {
    EXPECT_EQ(SortedProblems("faulty.tvt", FaultyTheme()),
              (std::vector<std::string>{
                  "butdown.wav does not decode as a sound",
                  "button btnOptions lies outside the window",
                  "buttons btnNew and btnUndo overlap",
                  "exp.bmp is 320x32, shorter than 15 explosion frames of 32x32 (480x32)",
                  "font.bmp is 256x100, too small for 26 rows of letter tiles (at least 256x832)",
                  "mask.bmp leaves the window unshaped: it cuts away every pixel, or its kept "
                  "pixels form more than 65536 runs",
                  "missing member pick.wav",
                  "no button btnExit in sysButtons",
                  "normal@2x.bmp is 672x480, not twice the size of its picture (1344x960)",
                  "over.bmp is 100x100 but normal.bmp is 672x480",
                  "the board (400 80 720 400) does not fit the window 672x480",
              }));
}

TEST(ThemeCheck, SizesThatWrapAt32BitsDoNotFit) {
    // 10 x $1999999A wraps to 4 in 32 bits: a board and digit row that seemed to fit.
    IniFile ini = IniFile::Parse(ThemeDescriptionIni(night_style));
    // WriteString stores the value as text, so the loader's own parsing of numbers reads it. The
    // expected sizes show that the products were kept at full width and then found not to fit.
    ini.WriteString("grid", "cell_width", "$1999999A");
    ini.WriteString("scores", "digit_width", "$1999999A");
    std::vector<package_member_t> members = ThemeMembers(testing::Fonts(), night_style);
    for (package_member_t& member : members) {
        if (member.name == "def.ini")
            member.bytes = QByteArray::fromStdString(ini.Text());
    }
    EXPECT_EQ(SortedProblems("wrapping.tvt", members),
              (std::vector<std::string>{
                  "digits.bmp is 200x30, too small for ten digits of 429496730x30",
                  "font.bmp is 256x832, too small for 26 rows of letter tiles (at least "
                  "3435973840x832)",
                  "the 4 digits of the points needed do not fit the window",
                  "the 8 score digits do not fit the window",
                  "the board (32 80 36 400) does not fit the window 672x480",
              }));
}

// A missing file gives one problem that quotes its path, and no check of any member follows.
TEST(ThemeCheck, ReportsAnUnreadablePackageAlone) {
    const std::string path = ScratchPath("missing.tvt");
    EXPECT_EQ(CheckThemePackage(path),
              std::vector<std::string>{"Theme package \"" + path + "\": the file does not exist"});
}

} // namespace
} // namespace tilvora
