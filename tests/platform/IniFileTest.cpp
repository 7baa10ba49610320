/*
 * Pins IniFile's rules. Parse and LoadFile build it, Read functions look up a section and key
 * without regard to case and fall back to a default, and Write functions edit the text in place.
 * Text() then gives back the file with only the touched lines altered. Each test parses a small
 * literal and checks the values read or the whole rewritten text.
 */
#include "IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tilvora {
namespace {

// One parameter: the text put after cell_width= and what ReadInteger should return, with 1 as the
// default.
struct integer_case_t {
    const char* value;
    int32_t expected;
};

// Names each case after its value in test listings.
void PrintTo(const integer_case_t& test, std::ostream* out) {
    *out << '[' << test.value << ']';
}

class ProfileInteger : public testing::TestWithParam<integer_case_t> {};

TEST_P(ProfileInteger, ReadsLikeTheProfileFunctions) {
    const auto& [value, expected] = GetParam();
    const IniFile ini = IniFile::Parse(std::string("[grid]\ncell_width=") + value + "\n");
    EXPECT_EQ(ini.ReadInteger("grid", "cell_width", 1), expected) << "value \"" << value << "\"";
}

// Hexadecimal takes all 32 bits and is read as signed, so 0xFFFFFFFF is -1 and $80000000 is
// INT32_MIN. Decimal must fit the signed range, so 2147483648 gives the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileInteger,
    testing::Values(
        integer_case_t{"32", 32}, integer_case_t{"0x20", 32}, integer_case_t{"0X20", 32},
        integer_case_t{"$20", 32}, integer_case_t{"$ff", 255}, integer_case_t{"  32  ", 32},
        integer_case_t{"-7", -7}, integer_case_t{"+7", 7}, integer_case_t{"2147483647", 2147483647},
        integer_case_t{"-2147483648", INT32_MIN}, integer_case_t{"0xFFFFFFFF", -1},
        integer_case_t{"$80000000", INT32_MIN},
        // Anything that is not a whole 32-bit integer gives the default.
        integer_case_t{"32px", 1}, integer_case_t{"", 1}, integer_case_t{"0x", 1},
        integer_case_t{"$", 1}, integer_case_t{"2147483648", 1}, integer_case_t{"-2147483649", 1},
        integer_case_t{"0x100000000", 1}, integer_case_t{"3 2", 1}, integer_case_t{"1e3", 1},
        integer_case_t{"-", 1}, integer_case_t{"0x-1", 1}, integer_case_t{"twelve", 1},
        // Hexadecimal only when the value begins with "$", "0x" or "0X".
        integer_case_t{"-$10", 1}, integer_case_t{"-0x10", 1}, integer_case_t{"+$10", 1},
        integer_case_t{"$+10", 1}, integer_case_t{"x10", 1}));

TEST(IniFile, MatchesSectionsAndKeysWithoutRegardToCase) {
    // Blanks around section names, keys and values are trimmed, and CRLF line ends are accepted.
    const IniFile ini =
        IniFile::Parse("[ About ]\r\n  NAME =  Night Sky  \r\n[GRID]\r\nLeft=$10\r\n");
    EXPECT_EQ(ini.ReadString("about", "name", "-"), "Night Sky");
    EXPECT_EQ(ini.ReadInteger("grid", "LEFT", 1), 16);
    EXPECT_EQ(ini.ReadString("about", "info", "none"), "none");
    EXPECT_EQ(ini.ReadString("missing", "name", "none"), "none");
}

TEST(IniFile, FirstSectionAndFirstKeyOfAName) {
    // The second k in [a] and the whole repeated [A] section are ignored, so j, which exists only
    // there, reads as missing.
    const IniFile ini = IniFile::Parse("[a]\nk=1\nk=2\n[b]\nk=3\n[A]\nk=4\nj=5\n");
    EXPECT_EQ(ini.ReadInteger("a", "k", 0), 1);
    EXPECT_EQ(ini.ReadInteger("a", "j", 0), 0);
}

TEST(IniFile, BooleansAreIntegers) {
    // ReadBool reads an integer: any nonzero value is true, and a non-integer such as yes gives
    // the default.
    const IniFile ini = IniFile::Parse("[words]\norder=1\ncentred=0\nx=-3\ny=yes\n");
    EXPECT_TRUE(ini.ReadBool("words", "order", false));
    EXPECT_FALSE(ini.ReadBool("words", "centred", true));
    EXPECT_TRUE(ini.ReadBool("words", "x", false));
    EXPECT_TRUE(ini.ReadBool("words", "y", true));
    EXPECT_FALSE(ini.ReadBool("words", "missing", false));
}

TEST(IniFile, CutsValuesTo2047Characters) {
    const std::string long_value(3000, 'x');
    const IniFile ini = IniFile::Parse("[about]\ninfo=" + long_value + "\n");
    EXPECT_EQ(ini.ReadString("about", "info", ""), long_value.substr(0, 2047));
}

TEST(IniFile, ReadsAnIntegerFromTheValueCutTo2047Characters) {
    // The padding spaces show that trimming happens before the cut to 2047 characters. For
    // example, 2047 zeros followed by 9 lose the 9 and read as 0.
    const auto read = [](const std::string& value) {
        return IniFile::Parse("[grid]\nleft= " + value + " \n").ReadInteger("grid", "left", 1);
    };
    EXPECT_EQ(read(std::string(2047, '0') + "9"), 0);
    // Trimmed first, then cut: what is left ends in blanks and is no integer.
    EXPECT_EQ(read("7" + std::string(2046, ' ') + "8"), 1);
}

TEST(IniFile, ListsTheKeysOfASectionInFileOrder) {
    // Only lines with an equals sign and a nonempty key are listed, so comments, blank lines,
    // btnUndo and =orphan are skipped. Keys with empty values, such as btnExit=, still count.
    const IniFile ini = IniFile::Parse("; buttons\n[sysButtons]\nbtnExit=\n; comment\n\nbtnNew=1\n"
                                       "btnUndo\n=orphan\nbtnLoad = \n[opt_btnExit]\nx1=5\n");
    EXPECT_EQ(ini.ReadSection("SYSBUTTONS"),
              (std::vector<std::string>{"btnExit", "btnNew", "btnLoad"}));
    EXPECT_TRUE(ini.ReadSection("opt_btnNew").empty());
}

TEST(IniFile, ALineWithoutEqualsSignIsNoEntry) {
    const IniFile ini = IniFile::Parse("[view]\ntheme\nalpha\n");
    EXPECT_EQ(ini.ReadString("view", "theme", "current.tvt"), "current.tvt");
    EXPECT_EQ(ini.ReadInteger("view", "alpha", 7), 7);
    EXPECT_TRUE(ini.ReadSection("view").empty());
}

TEST(IniFile, ReadsAByteOrderMarkAsNoPartOfTheFirstSection) {
    const IniFile ini = IniFile::Parse("\xEF\xBB\xBF[about]\nname=Bom\n");
    EXPECT_EQ(ini.ReadString("about", "name", ""), "Bom");
    EXPECT_EQ(ini.Text(), "\xEF\xBB\xBF[about]\nname=Bom\n");
}

TEST(IniFile, WritingOneKeyKeepsTheRestOfTheFile) {
    // A rewritten line keeps the key as spelled in the file but loses the blanks around the equals
    // sign. A new key goes after the section's last entry and before its blank line. A new section
    // is appended after a blank line, and added lines use the file's CRLF ends.
    IniFile ini = IniFile::Parse("; Tilvora\r\n[view]\r\nTheme = old.tvt\r\nalpha=1\r\n\r\n"
                                 "[sound]\r\nexp=1\r\n");
    ini.WriteString("VIEW", "theme", "new.tvt");
    ini.WriteInteger("view", "alpha_value", 200);
    ini.WriteBool("music", "loop", true);
    EXPECT_EQ(ini.Text(), "; Tilvora\r\n[view]\r\nTheme=new.tvt\r\nalpha=1\r\nalpha_value=200\r\n"
                          "\r\n[sound]\r\nexp=1\r\n\r\n[music]\r\nloop=1\r\n");
}

TEST(IniFile, WritesIntoAnEmptyFileAndReadsBack) {
    // An empty IniFile writes LF line ends. A second write to the same key replaces its line, and
    // a line break in a value becomes a space.
    IniFile ini;
    ini.WriteString("game", "dictionary", "English.tvd");
    ini.WriteString("game", "dictionary", "Other.tvd");
    ini.WriteString("view", "theme", "line\nbreak");
    EXPECT_EQ(ini.Text(), "[game]\ndictionary=Other.tvd\n\n[view]\ntheme=line break\n");
    EXPECT_EQ(IniFile::Parse(ini.Text()).ReadString("view", "theme", ""), "line break");
}

TEST(IniFile, ASectionNamedAgainIsNeitherReadNorWritten) {
    // Only the first [View] counts. Its first Theme is read and replaced, and alpha is appended
    // there even though the later [VIEW] has one.
    IniFile ini = IniFile::Parse("[View]\nTheme=first.tvt\nTHEME=second.tvt\n[sound]\nexp=1\n"
                                 "[VIEW]\ntheme=third.tvt\nalpha=1\n");
    EXPECT_EQ(ini.ReadString("view", "theme", ""), "first.tvt");
    EXPECT_EQ(ini.ReadInteger("view", "alpha", 0), 0);
    EXPECT_EQ(ini.ReadSection("VIEW"), (std::vector<std::string>{"Theme", "THEME"}));
    ini.WriteString("view", "theme", "new.tvt");
    ini.WriteInteger("view", "alpha", 1);
    EXPECT_EQ(ini.Text(), "[View]\nTheme=new.tvt\nTHEME=second.tvt\nalpha=1\n[sound]\nexp=1\n"
                          "[VIEW]\ntheme=third.tvt\nalpha=1\n");
}

TEST(IniFile, ReadsWhatWasWrittenAndTheKeysAfterAnInsertedLine) {
    // After a line is inserted into [game], the later sections must still be found at their new
    // places.
    IniFile ini = IniFile::Parse("[game]\ndictionary=English.tvd\n\n[view]\ntheme=a.tvt\n"
                                 "[sound]\nexp=0\n");
    ini.WriteString("game", "extra", "x");
    EXPECT_EQ(ini.ReadString("game", "extra", ""), "x");
    EXPECT_EQ(ini.ReadString("view", "theme", ""), "a.tvt");
    EXPECT_EQ(ini.ReadInteger("sound", "exp", 1), 0);
    EXPECT_EQ(ini.ReadSection("sound"), std::vector<std::string>{"exp"});
    // A later write finds the moved line, not the one now in its old place.
    ini.WriteString("view", "theme", "night.tvt");
    EXPECT_EQ(ini.ReadString("view", "theme", ""), "night.tvt");
    ini.WriteBool("music", "loop", true);
    EXPECT_TRUE(ini.ReadBool("MUSIC", "Loop", false));
    EXPECT_EQ(ini.ReadSection("music"), std::vector<std::string>{"loop"});
    ini.WriteInteger("sound", "exp", 1);
    EXPECT_EQ(ini.Text(), "[game]\ndictionary=English.tvd\nextra=x\n\n[view]\ntheme=night.tvt\n"
                          "[sound]\nexp=1\n\n[music]\nloop=1\n");
}

TEST(IniFile, LoadsAFileAndRefusesAMissingOrOversizedOne) {
    // The second LoadFile argument is a size limit, and this 23-byte file is refused under a limit
    // of 10.
    const auto path = std::filesystem::path(testing::TempDir()) / "tilvora_ini_test.ini";
    std::ofstream(path) << "[view]\ntheme=Tilvora.tvt\n";
    const auto ini = IniFile::LoadFile(path);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->ReadString("view", "theme", ""), "Tilvora.tvt");
    EXPECT_FALSE(IniFile::LoadFile(path, 10));
    std::filesystem::remove(path);
    EXPECT_FALSE(IniFile::LoadFile(path));
}

} // namespace
} // namespace tilvora
