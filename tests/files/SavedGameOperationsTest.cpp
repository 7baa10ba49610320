// SaveGame and LoadGame of the game core, through real enciphered files.
#include "ByteImage.h"
#include "DataEnvelope.h"
#include "QuandelLogic.h"
#include "SavedGame.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tilvora {
namespace {

const load_game_result_t loaded{load_game_result_t::loaded, {}};
const load_game_result_t failed{load_game_result_t::failed, {}};
// other_dictionary carries the name of the dictionary the save was made with.
load_game_result_t SavedWith(const std::string& dictionary) {
    return {load_game_result_t::other_dictionary, dictionary};
}

class SavedGameOperations : public ::testing::Test {
  protected:
    // Fields the save holds get distinct values, so a load can be checked field by field.
    void SetUp() override {
        logic.dictionary_name = "Cars";
        logic.target_words = {"car", "wheel", "chassis"};
        logic.Cell(2, 3) = cell_t{'w', 'h', 0, 0, csExploding, 9};
        logic.Cell(9, 9).letter = 'c';
        logic.score = 75;
        logic.level_progress = 15;
        logic.elapsed_ms = 123456;
        logic.announce_per_turn = 5;
    }
    // Saves, then returns the deciphered image, so fields can be read at fixed offsets.
    std::vector<uint8_t> PlainOfSave() {
        EXPECT_EQ(logic.SaveGame(path), 0);
        return DecipherImage(logic.cipher, temp.Read("game.tvsav"));
    }
    // Writes a plain image enciphered as it is, without padding; its size must be a whole
    // number of blocks.
    void WritePlain(const std::vector<uint8_t>& plain) {
        std::vector<uint8_t> bytes(plain.size());
        logic.cipher.Encipher(plain.data(), bytes.data(), plain.size(), cmFeedback);
        temp.Write("game.tvsav", bytes);
    }

    TempFolder temp;
    std::string path = temp.Path("game.tvsav");
    int32_t now = 0;
    // The clock returns now, which tests move forward to stand for passing time.
    QuandelLogic logic{[this] { return now; }, 3u};
};

TEST_F(SavedGameOperations, FileIsTheEnvelopeOfTheSaveImage) {
    const std::vector<uint8_t> plain = PlainOfSave();
    // The plain image is 2048 bytes, and the dictionary name sits in a 128-byte field at offset 4.
    ASSERT_EQ(plain.size(), 2048u);
    EXPECT_EQ(TextOfField(plain.data() + 4, 128), "Cars");
    // Cells of 12 bytes start at offset 132, ten per row: Cell(2, 3) is at 132 + 23 * 12 = 408.
    const uint8_t* cell = plain.data() + 132 + (2 * 10 + 3) * 12;
    EXPECT_EQ(cell[0], 'w');
    EXPECT_EQ(GetInt32(cell + 4), csExploding);
    EXPECT_EQ(GetInt32(cell + 8), 9);
    // Offset 1354 holds announce_per_turn, the magic string starts at 1370, and every byte from
    // 1399 to the end is zero.
    EXPECT_EQ(GetInt32(plain.data() + 1354), 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(plain.data() + 1370), save_magic);
    EXPECT_TRUE(std::all_of(plain.begin() + 1399, plain.end(), [](uint8_t b) { return b == 0; }));
    const std::vector<uint8_t> first = temp.Read("game.tvsav");
    EXPECT_EQ(logic.SaveGame(path), 0);
    // Saving the same game again gives the same bytes, so the enciphered file does not change from
    // save to save.
    EXPECT_EQ(temp.Read("game.tvsav"), first);
}

TEST_F(SavedGameOperations, LoadRestoresTheSavedFields) {
    ASSERT_EQ(logic.SaveGame(path), 0);
    const board_t saved_board = logic.board;
    // After the reset, fields the save does not hold get values of their own, and cell (9, 9) is
    // selected.
    logic.ResetGame();
    logic.target_words = {"x"};
    logic.level_goal = 60;
    logic.undo_score = 44;
    logic.SelectCell(9, 9);
    EXPECT_EQ(logic.LoadGame(path), loaded);
    EXPECT_EQ(logic.board, saved_board);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"car", "wheel", "chassis"}));
    EXPECT_EQ(logic.score, 75);
    EXPECT_EQ(logic.level_progress, 15);
    EXPECT_EQ(logic.elapsed_ms, 123456);
    EXPECT_EQ(logic.announce_per_turn, 5);
    // undo_score keeps 44 through the load, while the selection is cleared.
    EXPECT_EQ(logic.undo_score, 44);
    EXPECT_FALSE(logic.IsSelected(9, 9));
}

// The stored play time goes on from the load, however long ago the last tick was.
TEST_F(SavedGameOperations, ALoadedGameCountsItsPlayTimeFromTheLoad) {
    ASSERT_EQ(logic.SaveGame(path), 0);
    // The load comes 600000 ms after the save, and only the 40 ms after the load count toward the
    // play time.
    now = 600000;
    ASSERT_EQ(logic.LoadGame(path), loaded);
    now += 40;
    logic.UpdatePlayTime();
    EXPECT_EQ(logic.elapsed_ms, 123456 + 40);
}

// A game saved with a dictionary whose name reads like a result is still another dictionary's.
TEST_F(SavedGameOperations, ADictionaryNamedOkIsAnotherDictionary) {
    logic.dictionary_name = "ok";
    ASSERT_EQ(logic.SaveGame(path), 0);
    logic.dictionary_name = "Cars";
    logic.score = 3;
    // The name "ok" is reported as the other dictionary, and the score stays unchanged.
    EXPECT_EQ(logic.LoadGame(path), SavedWith("ok"));
    EXPECT_EQ(logic.score, 3);
}

TEST_F(SavedGameOperations, OtherDictionaryIsNamedAndNothingChanges) {
    ASSERT_EQ(logic.SaveGame(path), 0);
    logic.dictionary_name = "Animals";
    logic.score = 3;
    EXPECT_EQ(logic.LoadGame(path), SavedWith("Cars"));
    EXPECT_EQ(logic.score, 3);
    // A missing file reads back an empty header name, which differs from Animals; once the loaded
    // name is empty too, the names match and the read itself fails.
    EXPECT_EQ(logic.LoadGame(temp.Path("missing")), SavedWith(""));
    logic.dictionary_name.clear();
    EXPECT_EQ(logic.LoadGame(temp.Path("missing")), failed);
    std::filesystem::create_directory(temp.Path("folder"));
    EXPECT_EQ(logic.LoadGame(temp.Path("folder")), failed);
    EXPECT_EQ(logic.score, 3);
}

TEST_F(SavedGameOperations, DamagedMagicResetsTheGame) {
    std::vector<uint8_t> plain = PlainOfSave();
    // Flips one bit of the sixth magic byte, at 1370 + 5; the failed load resets the board and the
    // score.
    plain[1375] ^= 0x20;
    WritePlain(plain);
    logic.score = 1;
    EXPECT_EQ(logic.LoadGame(path), failed);
    EXPECT_TRUE(logic.IsBoardEmpty());
    EXPECT_EQ(logic.score, 0);
}

// A read that stops early keeps what fitted before the stop, then the game is reset.
TEST_F(SavedGameOperations, TruncatedOrHostileFilesKeepEarlierFieldsThenReset) {
    const std::vector<uint8_t> plain = PlainOfSave();
    logic.ResetGame();
    logic.Cell(2, 3) = cell_t{};
    logic.target_words = {"old"};

    WritePlain({plain.begin(), plain.begin() + 1344}); // board, count, "car", part of "wheel"
    EXPECT_EQ(logic.LoadGame(path), failed);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"car"}));
    EXPECT_EQ(logic.Cell(2, 3).frame, 9); // frames and sound marks survive ResetGame
    EXPECT_EQ(logic.Cell(2, 3).explosion_sound, 0);
    EXPECT_TRUE(logic.IsBoardEmpty());

    std::vector<uint8_t> huge_count = plain;
    // A target count of 2^30 fails the load; target_count keeps 3, the value from before, not the
    // hostile count.
    PutInt32(huge_count.data() + kSaveTargetCountOffset, 1 << 30);
    WritePlain(huge_count);
    EXPECT_EQ(logic.LoadGame(path), failed);
    EXPECT_EQ(logic.target_count, 3);

    WritePlain({plain.begin(), plain.begin() + 1024}); // the board does not fit
    logic.target_words = {"old"};
    EXPECT_EQ(logic.LoadGame(path), failed);
    // When even the board does not fit, the target words are not touched.
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"old"}));
}

// Also an empty file, once its header name (512 deciphered zero bytes) matches: 0 bytes are
// deciphered, which is not a whole number of blocks either.
TEST_F(SavedGameOperations, LengthNotAWholeNumberOfBlocksThrowsBeforeAnyChange) {
    ASSERT_EQ(logic.SaveGame(path), 0);
    const std::vector<uint8_t> saved = temp.Read("game.tvsav");
    for (const size_t size : {size_t{2040}, size_t{0}}) {
        temp.Write("game.tvsav", {saved.begin(), saved.begin() + static_cast<long>(size)});
        // The loaded name is set to the file's own header name, so the dictionary check passes and
        // the load goes on to decipher the file.
        logic.dictionary_name = ReadHeaderName(logic.cipher, path);
        logic.score = 999;
        try {
            logic.LoadGame(path);
            ADD_FAILURE() << size << " bytes loaded";
        } catch (const CipherError& error) {
            EXPECT_STREQ(error.what(), "Data not multiple of Block Size") << size;
        }
        // The throw comes before any field changes: score and target words stay as they were.
        EXPECT_EQ(logic.score, 999);
        EXPECT_EQ(logic.target_words.size(), 3u);
    }
}

TEST_F(SavedGameOperations, UnwritablePathFailsAndLeavesNoFile) {
    std::filesystem::create_directory(temp.Path("folder"));
    EXPECT_EQ(logic.SaveGame(temp.Path("folder")), -1);
    EXPECT_EQ(logic.SaveGame(temp.Path("missing/game.tvsav")), -1);
    // Both saves fail, and the count of one is the folder alone: no temporary file remains.
    EXPECT_EQ(temp.EntryCount(), 1u);
}

} // namespace
} // namespace tilvora
