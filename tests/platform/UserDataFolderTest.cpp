// The portable and installed ways to run, and the per-user folder made and topped up from the
// shipped data.
#include "UserDataFolder.h"
#include "AppFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using bytes_t = std::vector<uint8_t>;

// XDG_DATA_HOME and HOME as read from the environment, with null meaning unset, plus the folder
// expected.
struct folder_case_t {
    const char* xdg_data_home;
    const char* home;
    const char* expected;
};

// Prints unset for a null pointer, because streaming a null char pointer is undefined.
void PrintTo(const folder_case_t& test, std::ostream* out) {
    *out << '[' << (test.xdg_data_home ? test.xdg_data_home : "unset") << ", "
         << (test.home ? test.home : "unset") << ']';
}

class UserFolderName : public testing::TestWithParam<folder_case_t> {};

TEST_P(UserFolderName, FollowsXdgDataHomeWhenAbsolute) {
    const auto& [xdg_data_home, home, expected] = GetParam();
    EXPECT_EQ(UserDataFolder(xdg_data_home, home), expected);
}

// XDG_DATA_HOME counts only when absolute and is used as given, so a trailing slash yields a
// double slash. Otherwise HOME/.local/share is used, and without an absolute candidate the result
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolderName,
    testing::Values(folder_case_t{"/data/home", "/home/ann", "/data/home/tilvora/"},
                    folder_case_t{"/data/home/", "/home/ann", "/data/home//tilvora/"},
                    folder_case_t{nullptr, "/home/ann", "/home/ann/.local/share/tilvora/"},
                    folder_case_t{"", "/home/ann", "/home/ann/.local/share/tilvora/"},
                    folder_case_t{"relative/data", "/home/ann", "/home/ann/.local/share/tilvora/"},
                    folder_case_t{"/data/home", nullptr, "/data/home/tilvora/"},
                    folder_case_t{nullptr, nullptr, ""}, folder_case_t{"", "home/ann", ""}));

// An installation below temp: prefix/bin (the game, no data/ beside it) and the shipped data
// in prefix/share/games/tilvora/data; the player's data home is temp/xdg.
class Installation : public testing::Test {
  protected:
    // Ships five files in three folders plus an empty saves folder. Ship first makes each file's
    // parent folder.
    void SetUp() override {
        fs::create_directories(temp.Path("prefix/bin"));
        Ship("dictionaries/English.tvd", {1, 1});
        Ship("themes/Tilvora.tvt", {2, 2});
        Ship("themes/extra/Other.tvt", {3});
        Ship("music/Track.ogg", {4, 4, 4});
        Ship("settings.ini", {'[', 'v', ']'});
        fs::create_directories(temp.Path("prefix/share/games/tilvora/data/saves"));
    }

    void Ship(const std::string& name, const bytes_t& bytes) const {
        fs::create_directories(fs::path(shipped + name).parent_path());
        temp.Write("prefix/share/games/tilvora/data/" + name, bytes);
    }

    // Starts from prefix/bin/ with the shipped data at ../share/games/tilvora relative to it, the
    // data home xdg and no HOME.
    std::string Start() const {
        return ChooseApplicationFolder(temp.Path("prefix/bin/"), "../share/games/tilvora",
                                       xdg.c_str(), nullptr);
    }

    // A file of the player's data folder, as the game sees it.
    std::string Mine(const std::string& name) const { return "xdg/tilvora/data/" + name; }
    bool Has(const std::string& name) const { return fs::exists(temp.Path(Mine(name))); }

    // Declared before the paths below, so it is constructed first and its Path can build them.
    TempFolder temp;
    const std::string shipped = temp.Path("prefix/share/games/tilvora/data/");
    const std::string xdg = temp.Path("xdg");
    const std::string user = temp.Path("xdg/tilvora/");
};

// The first start returns xdg/tilvora/ and fills its data folder with copies of every shipped
// file, plus the empty saves folder.
TEST_F(Installation, TheFirstStartCopiesTheShippedDataIntoTheUserFolder) {
    ASSERT_EQ(Start(), user);
    EXPECT_EQ(temp.Read(Mine("dictionaries/English.tvd")), (bytes_t{1, 1}));
    EXPECT_EQ(temp.Read(Mine("themes/Tilvora.tvt")), (bytes_t{2, 2}));
    EXPECT_EQ(temp.Read(Mine("themes/extra/Other.tvt")), (bytes_t{3}));
    EXPECT_EQ(temp.Read(Mine("music/Track.ogg")), (bytes_t{4, 4, 4}));
    EXPECT_EQ(temp.Read(Mine("settings.ini")), (bytes_t{'[', 'v', ']'}));
    EXPECT_TRUE(fs::is_directory(temp.Path(Mine("saves"))));
    EXPECT_FALSE(Has("scores.bin"));
    // Only what was copied lies there: no temporary files are left behind.
    size_t files = 0;
    // Counts only regular files. The shipped-record file lies in xdg/tilvora/, outside the counted
    // folder.
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path("xdg/tilvora/data")))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 5u);
}

TEST_F(Installation, LaterStartsAddNewShippedFilesAndKeepThePlayersChanges) {
    ASSERT_EQ(Start(), user);
    temp.Write(Mine("dictionaries/English.tvd"), {9});
    fs::remove(temp.Path(Mine("music/Track.ogg")));
    fs::remove_all(temp.Path(Mine("themes/extra")));
    fs::remove(temp.Path(Mine("settings.ini")));
    temp.Write(Mine("themes/Mine.tvt"), {7});
    // A newer version ships changed files, a new dictionary and, by chance, a theme of the
    // name the player gave their own.
    Ship("dictionaries/English.tvd", {5, 5});
    Ship("themes/Tilvora.tvt", {6});
    Ship("dictionaries/Cars.tvd", {8});
    Ship("themes/Mine.tvt", {0});

    ASSERT_EQ(Start(), user);
    EXPECT_EQ(temp.Read(Mine("dictionaries/English.tvd")), bytes_t{9});
    EXPECT_EQ(temp.Read(Mine("themes/Tilvora.tvt")), (bytes_t{2, 2}));
    EXPECT_EQ(temp.Read(Mine("themes/Mine.tvt")), bytes_t{7});
    EXPECT_EQ(temp.Read(Mine("dictionaries/Cars.tvd")), bytes_t{8});
    EXPECT_FALSE(Has("music/Track.ogg"));
    EXPECT_FALSE(Has("themes/extra/Other.tvt"));
    // Without settings the game cannot start: the shipped ones come back.
    EXPECT_EQ(temp.Read(Mine("settings.ini")), (bytes_t{'[', 'v', ']'}));
}

TEST_F(Installation, ALostOrDamagedRecordNeverOverwritesThePlayersFiles) {
    ASSERT_EQ(Start(), user);
    temp.Write(Mine("dictionaries/English.tvd"), {9});
    temp.Write(Mine("themes/Tilvora.tvt"), {9, 9});
    Ship("dictionaries/English.tvd", {5, 5});
    Ship("themes/Tilvora.tvt", {6});
    // An empty record and a garbage record are tried in turn. After each start, both edited files
    // must still hold the player's bytes.
    for (const bytes_t& record : {bytes_t{}, bytes_t{0xff, 0, '\n', 't', 'h', 'e', 'm'}}) {
        temp.Write(std::string("xdg/tilvora/") + shipped_record_file, record);
        ASSERT_EQ(Start(), user);
        EXPECT_EQ(temp.Read(Mine("dictionaries/English.tvd")), bytes_t{9});
        EXPECT_EQ(temp.Read(Mine("themes/Tilvora.tvt")), (bytes_t{9, 9}));
    }
    // The record is whole again: a file deleted now stays deleted.
    fs::remove(temp.Path(Mine("themes/Tilvora.tvt")));
    ASSERT_EQ(Start(), user);
    EXPECT_FALSE(Has("themes/Tilvora.tvt"));
}

TEST_F(Installation, AWritableDataFolderBesideTheGameMakesItPortable) {
    // A writable data folder beside the game means portable play: the game folder is returned and
    // no user folder is made.
    fs::create_directories(temp.Path("prefix/bin/data"));
    EXPECT_EQ(Start(), temp.Path("prefix/bin/"));
    EXPECT_FALSE(fs::exists(xdg));
}

TEST_F(Installation, AReadOnlyDataFolderBesideTheGameIsTheShippedData) {
    // A superuser writes regardless of the permission bit, so the folder would count as writable.
    if (geteuid() == 0)
        GTEST_SKIP() << "a superuser may write any folder";
    fs::create_directories(temp.Path("prefix/bin/data/themes"));
    temp.Write("prefix/bin/data/themes/Beside.tvt", {5});
    temp.Write("prefix/bin/data/settings.ini", {6});
    // With the owner's write bit gone, the folder beside the game becomes the source copied into
    // the user folder. Beside.tvt present and Tilvora.tvt absent show that the share folder was
    // not used.
    fs::permissions(temp.Path("prefix/bin/data"), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(Start(), user);
    EXPECT_TRUE(Has("themes/Beside.tvt"));
    EXPECT_FALSE(Has("themes/Tilvora.tvt"));
    // Gives the write bit back so the tree can be removed afterwards.
    fs::permissions(temp.Path("prefix/bin/data"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Installation, WithoutAUserFolderTheGamePlaysFromTheShippedData) {
    // A file where the data home should be: no folder can be made below it, not even by a
    // superuser.
    temp.Write("xdg", {1});
    EXPECT_EQ(Start(), temp.Path("prefix/share/games/tilvora/"));
    // With neither XDG_DATA_HOME nor HOME there is no user folder either, so the shipped data
    // folder is returned.
    EXPECT_EQ(ChooseApplicationFolder(temp.Path("prefix/bin/"), "../share/games/tilvora", nullptr,
                                      nullptr),
              temp.Path("prefix/share/games/tilvora/"));
}

TEST_F(Installation, TheHomeFolderServesWhenXdgDataHomeIsUnset) {
    // With XDG_DATA_HOME unset, the folder goes under HOME/.local/share/tilvora/ and is filled
    // from the shipped data.
    EXPECT_EQ(ChooseApplicationFolder(temp.Path("prefix/bin/"), "../share/games/tilvora", nullptr,
                                      temp.Path("home").c_str()),
              temp.Path("home/.local/share/tilvora/"));
    EXPECT_TRUE(fs::exists(temp.Path("home/.local/share/tilvora/data/themes/Tilvora.tvt")));
}

} // namespace
} // namespace tilvora
