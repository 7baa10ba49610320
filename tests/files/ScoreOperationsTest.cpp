// The Top-10 operations of the game core, through the real scores file.
#include "DataEnvelope.h"
#include "QuandelLogic.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tilvora {
namespace {

class ScoreOperations : public ::testing::Test {
  protected:
    // Joins the table's names, each followed by a comma.
    std::string Names() const {
        std::string names;
        for (const score_t& s : logic.scores) {
            names += NameOf(s) + ",";
        }
        return names;
    }
    // The names of the table as the file holds it.
    std::string NamesInFile() {
        // A second core reads the file; its table is swapped into logic so Names can format it,
        // then swapped back.
        QuandelLogic reader{[] { return 0; }, 1u};
        EXPECT_EQ(reader.LoadScores(path), 0);
        std::swap(reader.scores, logic.scores);
        const std::string names = Names();
        std::swap(reader.scores, logic.scores);
        return names;
    }
    void AddResult(const std::string& name, int32_t points) {
        logic.score = points;
        ASSERT_EQ(logic.AddScore(path, name), 0);
    }

    TempFolder temp;
    std::string path = temp.Path("scores.bin");
    QuandelLogic logic{[] { return 0; }, 1u};
};

TEST_F(ScoreOperations, MissingFileGivesTheDefaultTable) {
    // A missing file returns -1 but fills ten default entries and writes a 2048-byte file, so the
    // next load returns 0.
    EXPECT_EQ(logic.LoadScores(path), -1);
    ASSERT_EQ(logic.scores.size(), 10u);
    for (const score_t& s : logic.scores) {
        EXPECT_EQ(NameOf(s), "anonymous");
        EXPECT_EQ(DictionaryOf(s), "Cars");
        EXPECT_EQ(s.score, 10);
        EXPECT_EQ(logic.FormatTime(s.time), "00:02:00");
    }
    EXPECT_EQ(temp.Read("scores.bin").size(), 2048u);
    EXPECT_EQ(logic.LoadScores(path), 0);
    EXPECT_EQ(logic.scores.size(), 10u);
}

TEST_F(ScoreOperations, DamagedOrShortFileIsReplaced) {
    // A 2048-byte file of garbage and a 100-byte one both return -1 and are replaced by a fresh
    // 2048-byte table.
    for (const std::vector<uint8_t>& content :
         {std::vector<uint8_t>(2048, 0x5A), std::vector<uint8_t>(100, 0x5A)}) {
        temp.Write("scores.bin", content);
        EXPECT_EQ(logic.LoadScores(path), -1);
        EXPECT_EQ(logic.scores.size(), 10u);
        EXPECT_EQ(temp.Read("scores.bin").size(), 2048u);
    }
}

TEST_F(ScoreOperations, HighScoreNeedsMoreThanTheLowest) {
    EXPECT_FALSE(logic.IsHighScore()); // empty table
    logic.LoadScores(path);
    logic.score = 10;
    // A score equal to the lowest entry, 10, is not a high score; 11 is.
    EXPECT_FALSE(logic.IsHighScore());
    logic.score = 11;
    EXPECT_TRUE(logic.IsHighScore());
}

TEST_F(ScoreOperations, AddScoreRanksStablyAndKeepsTen) {
    logic.LoadScores(path);
    logic.dictionary_name = "Animals";
    // 3725999 ms gives a stored time of 3725 seconds, the fraction dropped.
    logic.elapsed_ms = 3725999;
    AddResult("first", 15);
    EXPECT_EQ(NameOf(logic.scores.front()), "first");
    EXPECT_EQ(DictionaryOf(logic.scores.front()), "Animals");
    EXPECT_EQ(logic.scores.front().time, 3725);
    // In memory the table grows to 11 entries; only the file is cut to ten.
    EXPECT_EQ(logic.scores.size(), 11u);
    AddResult("tie1", 15);
    AddResult("tie2", 15);
    // Equal scores rank in the order they were added, so "ten" goes after the ten anonymous
    // entries of 10 and does not reach the file.
    AddResult("ten", 10);
    EXPECT_EQ(NameOf(logic.scores.back()), "ten");
    std::string expected = "first,tie1,tie2,";
    for (int i = 0; i < 7; ++i) {
        expected += "anonymous,";
    }
    EXPECT_EQ(NamesInFile(), expected);
}

TEST_F(ScoreOperations, UnwritableFileKeepsTheEntryInMemory) {
    logic.LoadScores(path);
    logic.score = 50;
    // The write fails with -1, but the new entry stays first in memory.
    EXPECT_EQ(logic.AddScore(temp.Path("no/such/folder/scores.bin"), "lost"), -1);
    EXPECT_EQ(NameOf(logic.scores.front()), "lost");
    std::filesystem::create_directory(temp.Path("folder"));
    logic.scores.clear();
    // A directory as the scores path returns -1, fills the default table in memory and leaves the
    // directory in place.
    EXPECT_EQ(logic.LoadScores(temp.Path("folder")), -1);
    EXPECT_EQ(logic.scores.size(), 10u);
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path("folder")));
}

// One game in a child process: it reads the table, tells the parent so, waits for the go (the
// parent closing go_read's other end) and then adds its entry. Its exit status is AddScore's.
[[noreturn]] void EndGameInChild(const std::string& path, int32_t points, int ready_write,
                                 int go_read) {
    QuandelLogic game{[] { return 0; }, 1u};
    game.LoadScores(path);
    game.score = points;
    char byte = 0;
    const bool told = write(ready_write, &byte, 1) == 1;
    // read returns 0 only at end of file, once every write end of go is closed: the parent's at
    // the go, the child's own before this call.
    const bool went = told && read(go_read, &byte, 1) == 0;
    _exit(went && game.AddScore(path, "p" + std::to_string(points)) == 0 ? 0 : 1);
}

TEST_F(ScoreOperations, GamesEndingTogetherKeepEveryEntry) {
    logic.LoadScores(path);
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    constexpr int games = 8;
    std::vector<pid_t> children;
    for (int i = 0; i < games; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            close(go[1]);
            EndGameInChild(path, 100 + i, ready[1], go[0]);
        }
        children.push_back(child);
    }
    close(ready[1]);
    close(go[0]);
    char byte = 0;
    for (int i = 0; i < games; ++i)
        ASSERT_EQ(read(ready[0], &byte, 1), 1); // every game has read the default table
    // Closing the last write end wakes all eight children at once, so their AddScore calls race.
    close(go[1]);
    close(ready[0]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Every child's entry is in the file, highest first, although each read the default table
    // before any add; only two default entries remain.
    EXPECT_EQ(NamesInFile(), "p107,p106,p105,p104,p103,p102,p101,p100,anonymous,anonymous,");
}

TEST_F(ScoreOperations, LockIsReleasedAfterEveryOperation) {
    // Opens path.lock and tries a non-blocking exclusive flock; it fails if the lock file is
    // absent or someone still holds the lock.
    const auto lock_is_free = [this] {
        const int fd = open((path + ".lock").c_str(), O_RDWR | O_CLOEXEC);
        const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
        close(fd);
        return free;
    };
    logic.LoadScores(path); // resets the missing file
    EXPECT_TRUE(lock_is_free());
    AddResult("one", 20);
    EXPECT_TRUE(lock_is_free());
    temp.Write("scores.bin", std::vector<uint8_t>(2048, 0x5A));
    // Even a failed load of a damaged file lets go of the lock.
    EXPECT_EQ(logic.LoadScores(path), -1);
    EXPECT_TRUE(lock_is_free());
}

TEST_F(ScoreOperations, FormatTimeOfNegativeSecondsShowsThePlayTime) {
    // 90061500 ms is 1 day, 1 h, 1 min and 1.5 s, shown as 1:01:01:01 when the seconds are
    // negative; 59 seconds show as 00:00:59.
    logic.elapsed_ms = 90061500;
    EXPECT_EQ(logic.FormatTime(-1), "1:01:01:01");
    EXPECT_EQ(logic.FormatTime(59), "00:00:59");
}

} // namespace
} // namespace tilvora
