// Atomic replacement of files and the application folder layout.
#include "AppFolder.h"
#include "AtomicFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tilvora {
namespace {

TEST(AtomicFile, WritesAndReplacesWholeFiles) {
    TempFolder temp;
    const std::string path = temp.Path("target.bin");
    // A 3000-byte file replaced by 2 bytes reads back as just those 2 bytes, and one entry shows
    // no temporary file is left.
    EXPECT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(3000, 1)));
    EXPECT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(temp.Read("target.bin"), (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(temp.EntryCount(), 1u);
}

TEST(AtomicFile, FailureLeavesTargetAndNoTemporaryFile) {
    TempFolder temp;
    std::filesystem::create_directory(temp.Path("folder"));
    temp.Write("folder/inside", {1});
    // A directory as target and a target in a missing folder both fail; the count stays one and
    // the file in folder is untouched.
    EXPECT_FALSE(WriteFileAtomically(temp.Path("folder"), std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(WriteFileAtomically(temp.Path("missing/file"), std::vector<uint8_t>{1}));
    EXPECT_EQ(temp.EntryCount(), 1u);
    EXPECT_EQ(temp.Read("folder/inside"), std::vector<uint8_t>{1});
}

TEST(AtomicFile, CopiesRegularFilesWholeAndRefusesTheRest) {
    TempFolder temp;
    std::vector<uint8_t> bytes(200'000);
    // A varying pattern, so the comparison checks content and not only the length.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    temp.Write("source", bytes);
    temp.Write("target", {9});
    EXPECT_TRUE(CopyFileAtomically(temp.Path("source"), temp.Path("target")));
    EXPECT_EQ(temp.Read("target"), bytes);
    // Copying a file onto itself succeeds and keeps its bytes.
    EXPECT_TRUE(CopyFileAtomically(temp.Path("target"), temp.Path("target")));
    EXPECT_EQ(temp.Read("target"), bytes);

    std::filesystem::create_directory(temp.Path("folder"));
    // A missing source, a directory as source and a target in a missing folder each fail and leave
    // the target as it was.
    EXPECT_FALSE(CopyFileAtomically(temp.Path("missing"), temp.Path("target")));
    EXPECT_FALSE(CopyFileAtomically(temp.Path("folder"), temp.Path("target")));
    EXPECT_FALSE(CopyFileAtomically(temp.Path("source"), temp.Path("missing/target")));
    EXPECT_EQ(temp.Read("target"), bytes);
    EXPECT_EQ(temp.EntryCount(), 3u);
}

TEST(AtomicFile, AKilledWriteLeavesTheOldFileAndNothingElse) {
    TempFolder temp;
    const std::string path = temp.Path("target.bin");
    const std::vector<uint8_t> old_bytes(100, 1);
    // 16 MiB, so each write lasts long enough for kills to land in the middle of one.
    const std::vector<uint8_t> new_bytes(16 << 20, 2);
    ASSERT_TRUE(WriteFileAtomically(path, old_bytes));
    // Kills come at different moments of a child that rewrites the file for ever.
    for (int delay_ms = 1; delay_ms <= 40; delay_ms += 3) {
        // Fourteen kills, at 1, 4, 7 and up to 40 ms, of a child that never stops rewriting the
        // file.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                WriteFileAtomically(path, new_bytes);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::vector<uint8_t> bytes = temp.Read("target.bin");
        // After each kill the file is wholly old or wholly new, never partly written.
        EXPECT_TRUE(bytes == old_bytes || bytes == new_bytes) << "after a kill at " << delay_ms;
    }
    // A kill between naming the temporary file and the rename leaves the name behind; the
    // next write clears whatever the killed writers left.
    ASSERT_TRUE(WriteFileAtomically(path, old_bytes));
    EXPECT_EQ(temp.EntryCount(), 1u);
}

TEST(AtomicFile, AWriteClearsOnlyTheTemporariesOfWritersThatAreGone) {
    TempFolder temp;
    const std::string path = temp.Path("target.bin");
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    // The child exits at once, so its pid names a writer that is gone.
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    // Temporary names have the form target.tmp.pid.n; the parent of this test process is still
    // running, so live belongs to a writer that is not gone.
    const std::string stale = path + ".tmp." + std::to_string(gone) + ".0";
    const std::string live = path + ".tmp." + std::to_string(getppid()) + ".0";
    const std::string other = temp.Path("other.bin.tmp.") + std::to_string(gone) + ".0";
    for (const std::string& name : {stale, live, other})
        std::ofstream(name) << "x";
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>{1}));
    // Only the stale temporary of this same target is removed; the live writer's file and the
    // other target's file stay.
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(AppFolder, ExecutableFolderHoldsThisProgram) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    // The folder ends in a slash, so file names can be appended directly, as with files_tests.
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(folder + "files_tests"));
}

TEST(AppFolder, StateDefaultsAndDataPaths) {
    app_state_t state;
    state.app_dir = "/games/tilvora/";
    // Without a dictionary file the dictionary path is the dictionaries folder itself, with a
    // trailing slash.
    EXPECT_EQ(state.DictionaryPath(), "/games/tilvora/data/dictionaries/");
    state.dictionary_file = "cars.tvd";
    state.theme_file = "classic.tvt";
    EXPECT_EQ(state.DictionaryPath(), "/games/tilvora/data/dictionaries/cars.tvd");
    EXPECT_EQ(state.ThemePath(), "/games/tilvora/data/themes/classic.tvt");
    EXPECT_EQ(state.ScoresPath(), "/games/tilvora/data/scores.bin");
    EXPECT_EQ(state.SettingsPath(), "/games/tilvora/data/settings.ini");
    EXPECT_EQ(state.DataPath(saves_folder), "/games/tilvora/data/saves");
    // Every option flag defaults to on except cb_music.
    EXPECT_TRUE(state.cb_exp && state.cb_pick && state.cb_levelup && state.cb_lettermove &&
                state.cb_nopath && state.cb_butover && state.cb_butdown);
    EXPECT_FALSE(state.cb_music);
}

} // namespace
} // namespace tilvora
