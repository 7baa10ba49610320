/*
 * Tests the package writer: reading a theme folder requires a def.ini, writing a package fails
 * with the path when no archive lands on disk, and writing members fails for each file it cannot
 * create. Failure turns a thrown std::runtime_error into its message, so each test's cases share
 * one table and one loop.
 */
#include "PackageWriter.h"
#include "GeneratedThemes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tilvora {
namespace {

namespace fs = std::filesystem;

// The message of the std::runtime_error that action throws; empty when it throws none.
template <typename action_t> std::string Failure(action_t action) {
    // Only std::runtime_error and the classes derived from it are caught. Any other exception
    // leaves the test and fails it.
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(PackageWriter, PacksOnlyAFolderThatHoldsADescription) {
    struct case_t {
        std::vector<std::string> files;
        std::string message; // empty: the folder packs
    };
    const case_t cases[] = {
        {{}, "is empty: a theme needs at least def.ini"},
        {{"normal.bmp", "pick.wav"}, "holds no def.ini: a package without it is no theme"},
        {{"normal.bmp", "DEF.INI"}, ""}, // the loader finds def.ini in any case
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.files));
        // A new temporary folder for each case, so files from one case are never read in the next.
        const TempFolder temp;
        const std::string folder = temp.Path("theme");
        fs::create_directory(folder);
        for (const std::string& file : c.files) {
            const std::string text = "bytes of " + file;
            temp.Write("theme/" + file, std::vector<uint8_t>(text.begin(), text.end()));
        }
        std::vector<package_member_t> members;
        const std::string failure = Failure([&] { members = ReadThemeFolder(folder); });
        // The expected order puts DEF.INI first and keeps the name's case as it stands on disk.
        if (c.message.empty()) {
            EXPECT_EQ(failure, "");
            ASSERT_EQ(members.size(), 2u);
            EXPECT_EQ(members[0].name, "DEF.INI");
            EXPECT_EQ(members[1].bytes, "bytes of normal.bmp");
        } else {
            EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
        }
    }
}

TEST(PackageWriter, ReportsAPackageThatIsNotOnDiskAfterwards) {
    const TempFolder temp;
    const std::vector<package_member_t> def_ini{{"def.ini", "[about]\nname=A\n"}};
    struct case_t {
        std::string path;
        std::vector<package_member_t> members;
        std::string message;
    };
    const case_t cases[] = {
        // libzip reports success for an archive without members but writes no file.
        {temp.Path("empty.tvt"), {}, "does not read back as a ZIP archive"},
        {temp.Path("missing/theme.tvt"), def_ini, "cannot write"},
        {"/proc/self/theme.tvt", def_ini, "cannot write"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case must name its path in the message and leave no file behind. /proc/self accepts
        // no new files.
        const std::string failure = Failure([&] { WritePackage(c.path, c.members); });
        EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.path), std::string::npos) << failure;
        EXPECT_FALSE(fs::exists(c.path));
    }
}

TEST(PackageWriter, ReportsMembersItCannotWriteAsFiles) {
    // /proc/self exists, so only the files themselves fail.
    const std::string failure = Failure([] {
        WriteMembers("/proc/self", {{"def.ini", "[about]\nname=A\n"}});
    });
    // The message quotes the member's full path, not only its name.
    EXPECT_NE(failure.find("cannot write \"/proc/self/def.ini\""), std::string::npos) << failure;
}

} // namespace
} // namespace tilvora
