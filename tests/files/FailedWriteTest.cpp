// Every write of a data file against a full file system and a read-only one: the write is
// reported as failed, the old file stays whole and no temporary file is left. The file systems
// are small tmpfs mounts made by the test, which needs the right to mount (root does).
#include "AtomicFile.h"
#include "QuandelLogic.h"
#include "TempFolder.h"
#include "UserDataFolder.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using bytes_t = std::vector<uint8_t>;

// The two ways the mount is made to refuse a write: filled to its last block, or remounted
// read-only.
enum class Failure { full, read_only };

// One kind of data-file write, run once per failure; label also names the test instance.
struct write_case_t {
    const char* label;
    // Puts the old file in place in folder (the mount), when the write replaces one, and returns
    // the path of the file the write makes or replaces.
    std::function<std::string(const std::string& folder)> prepare;
    // Tries the write; true when it reports success.
    std::function<bool(const std::string& folder)> write;
};

// Lets gtest print a parameter by its label instead of its raw bytes.
void PrintTo(const write_case_t& test, std::ostream* out) {
    *out << test.label;
}

// A core with a dictionary name and a score, enough to save a game or add a Top-10 entry.
QuandelLogic Game() {
    QuandelLogic logic{[] { return 0; }, 7u};
    logic.dictionary_name = "Cars";
    logic.score = 40;
    return logic;
}

// The shipped data of an installed game, outside the mount: far more than the mount holds.
std::string ShippedData(const TempFolder& outside) {
    // The 1 MiB dictionary is larger than the whole 256 KiB mount; each call writes both files
    // again.
    fs::create_directories(outside.Path("data/dictionaries"));
    outside.Write("data/settings.ini", bytes_t(100, 'x'));
    outside.Write("data/dictionaries/Big.tvd", bytes_t(1 << 20, 'd'));
    return outside.Path("data");
}

// The folder is a function-local static: made on first use and kept for the rest of the run.
const TempFolder& Outside() {
    static const TempFolder outside;
    return outside;
}

const write_case_t write_cases[] = {
    {"saved game",
     [](const std::string& folder) {
         // The old save has score 40; the write tries 99, so a changed file would show.
         Game().SaveGame(folder + "/game.tvsav");
         return folder + "/game.tvsav";
     },
     [](const std::string& folder) {
         QuandelLogic logic = Game();
         logic.score = 99;
         return logic.SaveGame(folder + "/game.tvsav") == 0;
     }},
    {"Top-10 entry",
     [](const std::string& folder) {
         // Loading a missing scores file writes the default table, which becomes the old file.
         Game().LoadScores(folder + "/scores.bin");
         return folder + "/scores.bin";
     },
     [](const std::string& folder) {
         QuandelLogic logic = Game();
         logic.LoadScores(folder + "/scores.bin");
         return logic.AddScore(folder + "/scores.bin", "late") == 0;
     }},
    {"settings",
     [](const std::string& folder) {
         // The old settings are 10 bytes; the write tries 3000 other bytes.
         WriteFileAtomically(folder + "/settings.ini", bytes_t(10, 'o'));
         return folder + "/settings.ini";
     },
     [](const std::string& folder) {
         const bytes_t changed(3000, 'n');
         const std::string problem =
             WriteCheckedFile(folder + "/settings.ini", changed.data(), changed.size());
         // WriteCheckedFile returns an empty string on success and a message otherwise; the
         // message must name the file.
         EXPECT_NE(problem.find("settings.ini"), std::string::npos) << problem;
         return problem.empty();
     }},
    {"installed package", [](const std::string& folder) { return folder + "/Big.tvd"; },
     [](const std::string& folder) {
         return CopyFileAtomically(ShippedData(Outside()) + "/dictionaries/Big.tvd",
                                   folder + "/Big.tvd");
     }},
    {"per-user folder", [](const std::string& folder) { return folder + "/tilvora/settings.ini"; },
     [](const std::string& folder) {
         // Success needs both the prepared folder and the big dictionary copied into it.
         return PrepareUserFolder(ShippedData(Outside()), folder + "/tilvora/") &&
                fs::exists(folder + "/tilvora/dictionaries/Big.tvd");
     }},
};

class FailedWrite : public ::testing::TestWithParam<std::tuple<Failure, write_case_t>> {
  protected:
    // Each test mounts a fresh 256 KiB tmpfs; without the right to mount, the test is skipped
    // instead of failed.
    void SetUp() override {
        mount_point = temp.Path("mount");
        fs::create_directory(mount_point);
        if (mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "mounting a tmpfs is not permitted here (" << std::strerror(errno)
                         << "): the tests of failed writes need root";
        mounted = true;
    }
    void TearDown() override {
        // MNT_DETACH lets the unmount go ahead even while something still uses the mount.
        if (mounted)
            umount2(mount_point.c_str(), MNT_DETACH);
    }
    // Writes 4 KiB blocks until a write or flush comes up short, so the mount has no room left;
    // the filler stays in place.
    void Fill() const {
        std::FILE* filler = std::fopen((mount_point + "/filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const bytes_t block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    void MakeReadOnly() const {
        // Remounting read-only keeps the old file readable, so its content can still be compared.
        ASSERT_EQ(mount(nullptr, mount_point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    bytes_t Content(const std::string& path) const {
        // A missing file gives an empty vector, since the stream fails to open.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Temporary files carry ".tmp." in their names, as the writer's target.tmp.pid.n names show;
    // any such file left under the mount is listed.
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(mount_point))
            if (entry.path().filename().string().find(".tmp.") != std::string::npos)
                found.push_back(entry.path().string());
        return found;
    }

    TempFolder temp;
    std::string mount_point;
    bool mounted = false;
};

TEST_P(FailedWrite, IsReportedAndKeepsTheOldFile) {
    const auto& [failure, test] = GetParam();
    const std::string checked = test.prepare(mount_point);
    const bool existed = fs::exists(checked);
    const bytes_t old_content = Content(checked);
    // An old file must have content, so that empty content can only mean the file is absent.
    ASSERT_EQ(existed, !old_content.empty()) << test.label << ": an old file without content";
    // The failure comes after prepare, so the old file is in place before the mount refuses
    // writes.
    if (failure == Failure::full)
        Fill();
    else
        MakeReadOnly();
    EXPECT_FALSE(test.write(mount_point)) << test.label;
    EXPECT_EQ(fs::exists(checked), existed) << test.label;
    EXPECT_EQ(Content(checked), old_content) << test.label;
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>()) << test.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite,
                         ::testing::Combine(::testing::Values(Failure::full, Failure::read_only),
                                            ::testing::ValuesIn(write_cases)),
                         [](const auto& info) {
                             // Every case runs under both failures; each character that is not a
                             // letter or digit becomes _, so full and "Top-10 entry" give
                             // full_Top_10_entry.
                             std::string name = std::string(std::get<0>(info.param) == Failure::full
                                                                ? "full_"
                                                                : "read_only_") +
                                                std::get<1>(info.param).label;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace tilvora
