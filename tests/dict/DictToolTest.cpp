/*
 * Runs the dictionary tool as a separate program through RunTool and checks its exit status,
 * standard output and error text. Each test works in its own temporary folder made by the fixture.
 * Build writes the word list there and calls the build command, and the info and words commands
 * then read the output file back. Refusals must exit with 1 and leave no output file, and wrong
 * command lines exit with 2 and print the usage. Some files are made without the tool, by
 * BuildDictionaryImage and EncipherImage with a cipher keyed by KeyDataCipher, so the tests can
 * reach states that build never writes.
 */
#include "CRijndael.h"
#include "DataEnvelope.h"
#include "DictionaryFile.h"
#include "TestBitmap.h"
#include "ToolRun.h"
#include "WordList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tilvora {
namespace {

namespace fs = std::filesystem;
using test::RunTool;
using test::tool_run_t;

// One word of each target length class, plus one the board cannot hold.
constexpr char kPlayableList[] = "# animals\n"
                                 "Cat\r\n"
                                 "\n"
                                 "dog\n"
                                 "ELEPHANTINE\n"
                                 "horse\n"
                                 "giraffe";

// Joins times copies of text, and zero copies gives an empty string; it builds the list whose 7-8
// letter word lies out of reach and the over-long lists.
std::string Repeat(const std::string& text, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// The only word of 7-8 letters stands at index 32768, where no draw of the game reaches.
const std::string kLateGiraffeList = "cat\n" + Repeat("horse\n", 32767) + "giraffe\n";

// Names each test's folder after the process id and the test name, so concurrent runs and
// different tests do not share files; output starts as out.tvd inside that folder, and a test may
// point it elsewhere.
class DictToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("tilvora-dict-" + std::to_string(getpid()) + "-" + test->name());
        fs::create_directories(folder);
        output = (folder / "out.tvd").string();
    }
    // Removes the folder with every file the test wrote, including any output that build made.
    void TearDown() override { fs::remove_all(folder); }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        // Binary mode lets the \r\n line ends of the list and the description reach the tool
        // unchanged; a file of the same name is overwritten, which the loops over cases rely on.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        return WriteFile(name, std::string(bytes.begin(), bytes.end()));
    }

    // Arguments go in the order build, -o output, --name name, then the extra options, with the
    // list file last; the list is always rewritten as list.txt.
    tool_run_t Build(const std::string& name, const std::string& list, argument_list_t extra = {}) {
        argument_list_t args = {"build", "-o", output, "--name", name};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(WriteFile("list.txt", list));
        return RunTool(args);
    }

    fs::path folder;
    std::string output;
};

TEST_F(DictToolTest, BuiltDictionaryReadsBackAsTheGameLoadsIt) {
    const std::string description = WriteFile("description.txt", "Furry\n\nand feathered\r\n");
    const std::string picture = WriteFile("picture.bmp", test::MakeBmp(3, 2));
    const tool_run_t built =
        Build("Animals", kPlayableList, {"--description-file", description, "--picture", picture});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.err.find("line 5: \"ELEPHANTINE\" has more than 10 letters"), std::string::npos)
        << built.err;

    const tool_run_t words = RunTool({"words", output});
    EXPECT_EQ(words.status, 0);
    // Words come back lowered and in list order, with the \r after Cat gone and the unfit
    // ELEPHANTINE left out.
    EXPECT_EQ(words.out, "cat\ndog\nhorse\ngiraffe\n");

    const tool_run_t info = RunTool({"info", output});
    EXPECT_EQ(info.status, 0);
    // Each description line is indented by two spaces, the blank line stays empty and the \r is
    // dropped. The 78 picture bytes are 54 header bytes plus two rows of 9 pixel bytes, each
    // padded to 12. The words line counts all 5 stored words and loadable words counts the 4 that
    // fit; cat and dog fall in 3-4, horse in 5-6 and giraffe in 7-8.
    EXPECT_EQ(info.out, "name: Animals\n"
                        "description:\n"
                        "  Furry\n"
                        "\n"
                        "  and feathered\n"
                        "picture: 78 bytes, 3 x 2 pixels, 24 bits per pixel\n"
                        "words: 5\n"
                        "loadable words: 4\n"
                        "words of 0-2 letters: 0\n"
                        "words of 3-4 letters: 2\n"
                        "words of 5-6 letters: 1\n"
                        "words of 7-8 letters: 1\n"
                        "words of 9-10 letters: 0\n"
                        "playable: yes\n");
}

// Each text is at its largest allowed size: a 127-byte name, a 1023-byte description and a
// 1023-byte word. The long word is stored, which makes 6 words, but it does not fit the board, so
// loadable words stays at 4; with no --picture the info output reads picture: none.
TEST_F(DictToolTest, TextsAtTheirLimitsAreStoredWhole) {
    const std::string name(127, 'n');
    const std::string word(1023, 'w');
    const std::string description = WriteFile("description.txt", std::string(1023, 'd'));
    const tool_run_t built =
        Build(name, std::string(kPlayableList) + "\n" + word, {"--description-file", description});
    ASSERT_EQ(built.status, 0) << built.err;

    const tool_run_t info = RunTool({"info", output});
    EXPECT_NE(info.out.find("name: " + name + "\n"), std::string::npos);
    EXPECT_NE(info.out.find("  " + std::string(1023, 'd') + "\n"), std::string::npos);
    EXPECT_NE(info.out.find("picture: none\nwords: 6\nloadable words: 4\n"), std::string::npos);
}

// Each case differs from a buildable input in one way; build must exit with 1, name the reason in
// its error text and create no output file.
TEST_F(DictToolTest, RefusesWhatTheGameCouldNotUse) {
    struct case_t {
        const char* what;
        std::string name;
        std::string list;
        std::string description;
        std::string picture;
        const char* message;
    };
    const std::string playable = kPlayableList;
    const std::string bmp_text = [] {
        const std::vector<uint8_t> bmp = test::MakeBmp(2, 2);
        return std::string(bmp.begin(), bmp.end());
    }();
    const case_t cases[] = {
        {"name over 127 bytes", std::string(128, 'n'), playable, "", bmp_text,
         "the name is 128 bytes long; at most 127 are allowed"},
        {"empty name", "", playable, "", bmp_text, "the name is empty"},
        {"description over 1023 bytes", "A", playable, std::string(1024, 'd'), bmp_text,
         "the description is 1024 bytes long; at most 1023 are allowed"},
        {"word with a blank", "A", playable + "\nice cream", "", bmp_text,
         "line 8: \"ice cream\" holds a blank or control character (byte 32)"},
        {"word with a tab", "A", "cat\tdog\n" + playable, "", bmp_text,
         "line 1: \"cat\tdog\" holds a blank or control character (byte 9)"},
        {"word over 1023 bytes", "A", playable + "\n" + std::string(1024, 'w'), "", bmp_text,
         "line 8: the word is 1024 bytes long; at most 1023 are allowed"},
        {"picture not a BMP", "A", playable, "", "\x89PNG\r\n\x1a\n and more bytes than that",
         "is not a BMP picture"},
        {"no 7-8 letter word", "A", "cat\ndog\nhorse\nmouse\nELEPHANTINE", "", bmp_text,
         "no word of 7-8 letters among the first 32768 words"},
        {"no 3-4 letter word", "A", "horse\ngiraffe\nmouse\nbuffalo", "", bmp_text,
         "no word of 3-4 letters among the first 32768 words"},
        {"7-8 letter word out of reach", "A", kLateGiraffeList, "", bmp_text,
         "no word of 7-8 letters among the first 32768 words"},
        {"fewer than 4 words", "A", "cat\nhorse\nELEPHANTINE\ngiraffe\n", "", bmp_text,
         "only 3 words fit the board; a game needs at least 4"},
        {"more words than the game loads", "A", playable + "\n" + Repeat("a\n", 1'000'000), "",
         bmp_text, "holds more than 1000000 words that fit the board"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        // The description and picture files are rewritten for every case, an empty description
        // too, so no case reads files left by the case before it.
        const tool_run_t run =
            Build(c.name, c.list,
                  {"--description-file", WriteFile("description.txt", c.description), "--picture",
                   WriteFile("picture.bmp", c.picture)});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Every case uses the same output path, so a file left by one case would also fail each
        // case after it.
        EXPECT_FALSE(fs::exists(output));
    }
}

// Dictionaries made by other means than build: info reads them but says why the game would
// not start a game with them.
TEST_F(DictToolTest, InfoTellsWhatTheGameCannotPlay) {
    // These images bypass build and so escape its refusals; keying the cipher with KeyDataCipher
    // lets the tool read them like built files.
    CRijndael cipher;
    KeyDataCipher(cipher);
    const std::pair<std::string, const char*> cases[] = {
        {kLateGiraffeList,
         "playable: no, no word of 7-8 letters among the first 32768 words that fit the board"},
        {"cat\nhorse\nELEPHANTINE\ngiraffe",
         "playable: no, only 3 words fit the board; a game needs at least 4\n"},
    };
    for (const auto& [list, message] : cases) {
        std::vector<std::string> words;
        // Only the word texts are taken from ParseWordList; their line numbers are not needed to
        // build the image.
        for (listed_word_t& word : ParseWordList(list)) {
            words.push_back(std::move(word.text));
        }
        const std::string path = WriteFile(
            "unplayable.tvd", EncipherImage(cipher, BuildDictionaryImage("A", "", {}, words)));
        const tool_run_t info = RunTool({"info", path});
        // info still exits with 0 here: it reports why the game would not play rather than
        // refusing the file.
        EXPECT_EQ(info.status, 0) << info.err;
        EXPECT_NE(info.out.find(message), std::string::npos) << info.out;
    }
}

TEST_F(DictToolTest, ReportsAnOutputItCannotWrite) {
    // A missing folder, a folder in the way, and a folder where no file can be made.
    const std::string cases[] = {(folder / "missing" / "out.tvd").string(), folder.string(),
                                 "/proc/self/out.tvd"};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // The case's path replaces output, and Build passes it after -o.
        output = path;
        const tool_run_t run = Build("Animals", kPlayableList);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot write \"" + path + "\""), std::string::npos) << run.err;
        // The test uses is_regular_file rather than exists because the second path is the test
        // folder itself, which must still exist as a folder.
        EXPECT_FALSE(fs::is_regular_file(path));
    }
}

// Every bad input must make both info and words exit with 1, print nothing on standard output and
// name the problem in the error text.
TEST_F(DictToolTest, RefusesFilesThatAreNotReadableDictionaries) {
    const std::string list = WriteFile("list.txt", kPlayableList);
    // Header check passes, but the stored word count runs the parser past the data.
    std::vector<uint8_t> overcounted = BuildDictionaryImage("A", "", {}, {"cat", "dog"});
    // An empty description takes one byte and the picture size takes 4 with no picture bytes, so
    // the word count lies at 132 + 1 + 4 = 137; writing 3 there claims a third word that is not
    // stored.
    overcounted[137] = 3; // word_count: after the empty description and picture
    CRijndael cipher;
    KeyDataCipher(cipher);
    const std::string damaged = WriteFile("damaged.tvd", EncipherImage(cipher, overcounted));
    // 1,000,001 one-letter words: all of them fit the board, and there is one more than the game
    // loads.
    const std::string crowded = WriteFile(
        "crowded.tvd",
        EncipherImage(cipher,
                      BuildDictionaryImage("A", "", {}, std::vector<std::string>(1'000'001, "a"))));
    const std::string huge = WriteFile("huge.tvd", "");
    // Grows the empty file to one byte over kMaxDictionaryFileSize, which the expected message
    // gives as 16777216, without writing any content.
    fs::resize_file(huge, kMaxDictionaryFileSize + 1);

    // The 16-byte and empty files fail at deciphering because their lengths are not a multiple of
    // the cipher's block size, and a length of zero counts as not a multiple.
    const std::pair<std::string, const char*> cases[] = {
        {(folder / "missing.tvd").string(), "cannot read"},
        {WriteFile("short.tvd", std::string(16, 'x')),
         "short.tvd cannot be deciphered: Data not multiple of Block Size"},
        {WriteFile("empty.tvd", ""), "cannot be deciphered: Data not multiple of Block Size"},
        {huge, "is larger than 16777216 bytes, the most the game reads"},
        {list, "is not a dictionary"},
        {damaged, "is a damaged dictionary"},
        {crowded, "holds more than 1000000 words that fit the board"},
    };
    for (const auto& [path, message] : cases) {
        for (const char* command : {"info", "words"}) {
            SCOPED_TRACE(path + " " + command);
            const tool_run_t run = RunTool({command, path});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        }
    }
}

TEST_F(DictToolTest, WrongCommandLinesPrintTheUsage) {
    const std::string list = WriteFile("list.txt", kPlayableList);
    // The malformed lines are: no command, an unknown command, build without --name, an unknown
    // option, two word lists, --name with no value after it, info with no file, and words with two
    // files.
    const argument_list_t cases[] = {
        {},
        {"make", list},
        {"build", "-o", output, list},
        {"build", "-o", output, "--name", "A", "--colour", "red", list},
        {"build", "-o", output, "--name", "A", list, list},
        {"build", "-o", output, "--name"},
        {"info"},
        {"words", list, list},
    };
    for (const argument_list_t& args : cases) {
        const tool_run_t run = RunTool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
    // None of the malformed build lines may have written the output file.
    EXPECT_FALSE(fs::exists(output));
}

} // namespace
} // namespace tilvora
