// NewGame's dictionary loading and the header check, through real enciphered files.
#include "ByteImage.h"
#include "DataEnvelope.h"
#include "DictionaryFile.h"
#include "QuandelLogic.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tilvora {
namespace {

using strings_t = std::vector<std::string>;

// Each test gets its own temporary folder and game core; every file is enciphered with the core's
// own cipher, so the core can read it back until its key changes.
class DictionaryLoading : public ::testing::Test {
  protected:
    // Builds an image with the given name, an empty second string and no third-argument entries,
    // and returns the path of the enciphered file.
    std::string WriteDictionary(const std::string& file, const std::string& name,
                                const strings_t& words) {
        return WriteImage(file, BuildDictionaryImage(name, "", {}, words));
    }
    // Enciphers with logic.cipher as it stands at the time of the write, so a later SetKey makes a
    // fresh decipher of the file fail.
    std::string WriteImage(const std::string& file, const std::vector<uint8_t>& image) {
        return temp.Write(file, EncipherImage(logic.cipher, image));
    }
    // A letter of 0 marks an empty cell, so this counts the cells holding a letter.
    int LettersOnBoard() const {
        return static_cast<int>(std::count_if(logic.board.begin(), logic.board.end(),
                                              [](const cell_t& c) { return c.letter != 0; }));
    }

    TempFolder temp;
    QuandelLogic logic{[] { return 0; }, 7u};
    // Six words, of which the first test expects five back: lowercased, in file order, without
    // ELEPHANTINE.
    const strings_t animals = {"Cat", "ELEPHANTINE", "dog", "horse", "rabbit", "giraffe"};
};

TEST_F(DictionaryLoading, NewGameLoadsWordsAndStartsAGame) {
    EXPECT_EQ(logic.NewGame(WriteDictionary("a.tvd", "Animals", animals)), 0);
    EXPECT_EQ(logic.words, (strings_t{"cat", "dog", "horse", "rabbit", "giraffe"}));
    EXPECT_EQ(logic.dictionary_name, "Animals");
    // Starting a game after the load puts 4 letters on the board.
    EXPECT_EQ(LettersOnBoard(), 4);
}

TEST_F(DictionaryLoading, SameNameIsNotReadAgain) {
    const std::string path = WriteDictionary("a.tvd", "Animals", animals);
    ASSERT_EQ(logic.NewGame(path), 0);
    // The file is rewritten under the same dictionary name with other words; the next NewGame
    // returns 0 yet still has "cat" first, so the new word list was not taken.
    WriteDictionary("a.tvd", "Animals", {"other", "words", "entirely", "here"});
    EXPECT_EQ(logic.NewGame(path), 0);
    EXPECT_EQ(logic.words.front(), "cat");
}

// The dictionary list reads the current dictionary whole, then the first game loads it: the
// game takes the list's plain image instead of deciphering the file again. Deciphering with
// another key would give no dictionary at all, so the words prove it.
TEST_F(DictionaryLoading, TheNextGameTakesWhatTheListDeciphered) {
    const std::string path = WriteDictionary("a.tvd", "Animals", animals);
    ASSERT_EQ(ReadDictionaryEntry(logic.cipher, path, &logic.dictionary_images).status,
              DictionaryStatus::ok);
    // Only the first key byte is 1, the rest 0; any key but the one the file was written with
    // would do, since the game must not decipher the file at all.
    const uint8_t other_key[32] = {1};
    logic.cipher.SetKey(other_key, other_key, 32, 32);
    EXPECT_EQ(logic.NewGame(path), 0);
    EXPECT_EQ(logic.words, (strings_t{"cat", "dog", "horse", "rabbit", "giraffe"}));
    // Taking the kept image also removes it from the store.
    EXPECT_TRUE(logic.dictionary_images.Empty());
}

// What the list kept serves only the same bytes, and only the next game.
TEST_F(DictionaryLoading, TheListsImageServesNoChangedFileAndNoLaterGame) {
    const std::string path = WriteDictionary("a.tvd", "Animals", animals);
    ReadDictionaryEntry(logic.cipher, path, &logic.dictionary_images);
    // Rewriting the file after the list read changes its bytes, so the kept image no longer serves
    // it and the game reads the new Birds words.
    WriteDictionary("a.tvd", "Birds", {"owl", "wren"});
    EXPECT_EQ(logic.NewGame(path), 0);
    EXPECT_EQ(logic.words, (strings_t{"owl", "wren"}));

    ReadDictionaryEntry(logic.cipher, WriteDictionary("b.tvd", "Cats", {"lynx"}),
                        &logic.dictionary_images);
    EXPECT_FALSE(logic.dictionary_images.Empty());
    EXPECT_EQ(logic.NewGame(path), 0); // the loaded dictionary again: nothing is read
    // Although the game read nothing, the kept image of b.tvd is still dropped, so it cannot serve
    // any later game.
    EXPECT_TRUE(logic.dictionary_images.Empty());
}

// A missing path, a directory and a file one byte over kMaxDictionaryFileSize each return -1 and
// leave the five Animals words, the name and the board as they were.
TEST_F(DictionaryLoading, UnopenableOrHugeFileChangesNothing) {
    ASSERT_EQ(logic.NewGame(WriteDictionary("a.tvd", "Animals", animals)), 0);
    const board_t board = logic.board;
    std::filesystem::create_directory(temp.Path("folder"));
    const std::string huge = WriteDictionary("huge.tvd", "Huge", animals);
    std::filesystem::resize_file(huge, kMaxDictionaryFileSize + 1);
    for (const std::string& path : {temp.Path("missing"), temp.Path("folder"), huge}) {
        EXPECT_EQ(logic.NewGame(path), -1) << path;
        EXPECT_EQ(logic.words.size(), 5u);
        EXPECT_EQ(logic.dictionary_name, "Animals");
        EXPECT_EQ(logic.board, board);
    }
}

// With no dictionary loaded yet, a missing file is not an error: NewGame returns 0 with no words
// and an empty board.
TEST_F(DictionaryLoading, MissingFileWithoutDictionaryStartsAnEmptyGame) {
    EXPECT_EQ(logic.NewGame(temp.Path("missing")), 0);
    EXPECT_TRUE(logic.words.empty());
    EXPECT_EQ(LettersOnBoard(), 0);
}

TEST_F(DictionaryLoading, EmptyWordListStillStartsAGame) {
    // An empty word list is still a valid dictionary: its name is taken and the game starts.
    EXPECT_EQ(logic.NewGame(WriteDictionary("e.tvd", "Empty", {})), 0);
    EXPECT_TRUE(logic.words.empty());
    EXPECT_EQ(logic.dictionary_name, "Empty");
}

// Damaged files past the header check, at their end or over the word limit: the game keeps
// the words, name and board of the last good dictionary, and a new game with that dictionary
// again draws its target words from its own words.
TEST_F(DictionaryLoading, FailedLoadChangesNothing) {
    const std::string good = WriteDictionary("English.tvd", "English", animals);
    ASSERT_EQ(logic.NewGame(good), 0);
    const strings_t loaded = logic.words;
    const board_t board = logic.board;

    const strings_t other = {"owl", "bat", "stoat", "weasel", "polecat", "ferret"};
    std::vector<uint8_t> moved_magic = BuildDictionaryImage("Moved", "", {}, other);
    // One zero byte goes in just before the trailing magic, and the first 32-bit word is set to
    // the magic's new place, size minus kDictionaryMagicSize, so the header check still accepts
    // the file.
    moved_magic.insert(moved_magic.end() - static_cast<long>(kDictionaryMagicSize), 0);
    PutUint32(moved_magic.data(), static_cast<uint32_t>(moved_magic.size() - kDictionaryMagicSize));
    const std::vector<uint8_t> cut_image = BuildDictionaryImage("Cut", "", {}, other);
    const std::string cut_magic = WriteImage("cut.tvd", cut_image);
    // The file ends inside its trailing magic.
    std::filesystem::resize_file(cut_magic, GetUint32(cut_image.data()) + kDictionaryMagicSize / 2);
    strings_t crowded = other;
    // resize pads with empty strings up to kMaxDictionaryWords + 1 entries, one over the limit.
    crowded.resize(kMaxDictionaryWords + 1);

    const std::string broken[] = {
        WriteImage("moved.tvd", moved_magic),
        cut_magic,
        WriteDictionary("crowded.tvd", "Crowded", crowded),
    };
    for (const std::string& path : broken) {
        EXPECT_EQ(logic.NewGame(path), -1) << path;
        EXPECT_EQ(logic.words, loaded) << path;
        EXPECT_EQ(logic.dictionary_name, "English") << path;
        EXPECT_EQ(logic.board, board) << path;
    }
    // The moved magic passes the header check and fails only in NewGame's full load, while the cut
    // file fails the header check already.
    EXPECT_EQ(logic.CheckDictionaryHeader(broken[0]), 0);
    EXPECT_EQ(logic.CheckDictionaryHeader(broken[1]), -1);

    // Loading the good file again starts a fresh game whose three target words all come from the
    // Animals words, none from any broken file.
    ASSERT_EQ(logic.NewGame(good), 0);
    ASSERT_EQ(logic.target_words.size(), 3u);
    for (const std::string& word : logic.target_words) {
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), word), loaded.end()) << word;
    }
}

TEST_F(DictionaryLoading, HeaderCheckRefusesBadMagicOffsets) {
    // Each offset is written over the first 32-bit word; every one makes both the header check and
    // NewGame fail.
    for (const uint32_t offset : {0u, 5000u, 4u}) {
        std::vector<uint8_t> image = BuildDictionaryImage("Bad", "", {}, {"cat"});
        PutUint32(image.data(), offset);
        const std::string path = WriteImage("bad.tvd", image);
        EXPECT_EQ(logic.CheckDictionaryHeader(path), -1) << offset;
        EXPECT_EQ(logic.NewGame(path), -1) << offset;
    }
    EXPECT_EQ(logic.CheckDictionaryHeader(temp.Path("missing")), -1);
}

// Plain, unenciphered files of 0, 1 and 16 bytes make the decipher throw CipherError instead of
// returning -1, and the throw leaves the loaded game unchanged.
TEST_F(DictionaryLoading, FilesOf16BytesOrLessThrowAndChangeNothing) {
    ASSERT_EQ(logic.NewGame(WriteDictionary("a.tvd", "Animals", animals)), 0);
    const strings_t loaded = logic.words;
    const board_t board = logic.board;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{16}}) {
        const std::string path = temp.Write("tiny.tvd", std::vector<uint8_t>(size, 0x55));
        try {
            logic.NewGame(path);
            ADD_FAILURE() << "no error for " << size << " bytes";
        } catch (const CipherError& error) {
            EXPECT_STREQ(error.what(), "Data not multiple of Block Size");
        }
        EXPECT_EQ(logic.words, loaded);
        EXPECT_EQ(logic.dictionary_name, "Animals");
        EXPECT_EQ(logic.board, board);
        // The header check on the same file throws the same error type rather than returning -1.
        EXPECT_THROW(logic.CheckDictionaryHeader(path), CipherError);
    }
}

} // namespace
} // namespace tilvora
