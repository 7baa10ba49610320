/*
 * Tests how QuandelLogic chooses target words and supplies letters. ChooseTargetWords draws one
 * word per length class from words, and PickTargetWord weights the three targets. SupplyStep turns
 * announced next_letter values into letters and announces new ones, which Announcements reads back
 * as a string. Edge cases cover refusals that leave the random state untouched, full boards,
 * oversized announcement counts and empty targets.
 */
#include "CoreFixture.h"

#include <map>

namespace tilvora::test {
namespace {

using SupplyTest = CoreFixture;

TEST_F(SupplyTest, ChooseTargetWordsDrawsOneWordPerLengthClass) {
    // ox (2 letters) and dromedary (9) fit no class and must never be drawn; each round redraws
    // all three.
    logic.words = {"ox", "cat", "horse", "dromedary", "giraffe", "mule", "bison", "antelope"};
    for (int round = 0; round < 50; ++round) {
        ASSERT_EQ(logic.ChooseTargetWords(), 0);
        ASSERT_EQ(logic.target_words.size(), 3u);
        EXPECT_GE(logic.target_words[0].size(), 3u);
        EXPECT_LE(logic.target_words[0].size(), 4u);
        EXPECT_GE(logic.target_words[1].size(), 5u);
        EXPECT_LE(logic.target_words[1].size(), 6u);
        EXPECT_GE(logic.target_words[2].size(), 7u);
        EXPECT_LE(logic.target_words[2].size(), 8u);
    }
}

TEST_F(SupplyTest, ChooseTargetWordsRefusesWithoutDrawing) {
    // The only word of 7 or 8 letters at index 32768, past every draw.
    std::vector<std::string> late_giraffe(RandomGenerator::kRange, "horse");
    // A 3-letter word at index 0 and horse everywhere else leave the long class as the only reason
    // to refuse.
    late_giraffe[0] = "cat";
    late_giraffe.push_back("giraffe");
    const std::vector<std::vector<std::string>> lists = {
        {"cat", "horse", "giraffe"},               // fewer than four words
        {"cat", "dog", "horse", "sheep", "bison"}, // no word of 7 or 8 letters
        {"horse", "giraffe", "sheep", "antelope"}, // no word of 3 or 4 letters
        {"cat", "giraffe", "dog", "antelope"},     // no word of 5 or 6 letters
        late_giraffe,
    };
    for (const auto& list : lists) {
        logic.words = list;
        logic.target_words = {"old"};
        // Refusal must come before any draw, so the generator state is unchanged, while the old
        // targets are still cleared.
        const uint32_t state = logic.Random().State();
        EXPECT_EQ(logic.ChooseTargetWords(), -1);
        EXPECT_TRUE(logic.target_words.empty());
        EXPECT_EQ(logic.Random().State(), state);
    }
}

TEST_F(SupplyTest, ChooseTargetWordsReachesTheLastDrawableWord) {
    // giraffe sits at index kRange - 1 and antelope at index kRange, so the expected result shows
    // the last reachable index is drawn and antelope never is.
    logic.words.assign(RandomGenerator::kRange, "horse");
    logic.words.front() = "cat";
    logic.words.back() = "giraffe";
    logic.words.push_back("antelope");
    ASSERT_EQ(logic.ChooseTargetWords(), 0);
    EXPECT_EQ(logic.target_words, (std::vector<std::string>{"cat", "horse", "giraffe"}));
}

TEST_F(SupplyTest, PickTargetWordFavoursTheShortWordsFourToOne) {
    // The weights are 4, 4 and 1 out of 9, so the 7-letter word is picked one time in nine.
    logic.target_words = {"cat", "horse", "giraffe"};
    std::map<std::string, int> picks;
    // With 90000 draws the sampling spread is about 0.002, well inside the 0.01 tolerance.
    const int draws = 90000;
    for (int i = 0; i < draws; ++i) {
        ++picks[logic.PickTargetWord()];
    }
    EXPECT_NEAR(picks["cat"] / double(draws), 4.0 / 9, 0.01);
    EXPECT_NEAR(picks["horse"] / double(draws), 4.0 / 9, 0.01);
    EXPECT_NEAR(picks["giraffe"] / double(draws), 1.0 / 9, 0.01);
}

TEST_F(SupplyTest, LettersAppearWhereAnnouncedAndFourNewAreAnnounced) {
    logic.target_words = {"cat", "horse", "giraffe"};
    SetBoard(kEmptyRows);
    logic.Cell(2, 2).next_letter = 'c';
    logic.Cell(7, 1).next_letter = 'h';
    // Both announced cells are empty, so each receives its announced letter.
    ASSERT_EQ(logic.SupplyStep(), 0);
    EXPECT_EQ(logic.Cell(2, 2).letter, 'c');
    EXPECT_EQ(logic.Cell(7, 1).letter, 'h');
    EXPECT_EQ(CountLetters(), 2);
    const std::string announced = logic.Announcements();
    EXPECT_EQ(announced.size(), 4u);
    // Every new announcement is a letter of some target word.
    for (char ch : announced) {
        EXPECT_NE(std::string("cathorsegiraffe").find(ch), std::string::npos);
    }
}

TEST_F(SupplyTest, ALetterMovedOntoAnAnnouncementSendsARandomLetterElsewhere) {
    logic.target_words = {"cat", "horse", "giraffe"};
    SetBoard(Rows10({"q........."}));
    // The announcement 'z' falls on the occupied (0, 0): q stays, one other letter is placed, and
    // 'z' is not carried over.
    logic.Cell(0, 0).next_letter = 'z';
    ASSERT_EQ(logic.SupplyStep(), 0);
    EXPECT_EQ(logic.Cell(0, 0).letter, 'q');
    EXPECT_EQ(CountLetters(), 2) << "one random letter of a target word appeared";
    EXPECT_EQ(logic.Announcements().find('z'), std::string::npos);
}

TEST_F(SupplyTest, AFullBoardLosesAnnouncementsAndAnnouncesOnOccupiedCells) {
    logic.target_words = {"cat", "horse", "giraffe"};
    for (cell_t& cell : logic.board) {
        cell.letter = 'x';
    }
    logic.Cell(4, 4).next_letter = 'c';
    // (4, 4) keeps its x, and four fresh announcements still go on occupied cells.
    ASSERT_EQ(logic.SupplyStep(), 0);
    EXPECT_EQ(logic.Cell(4, 4).letter, 'x');
    EXPECT_EQ(logic.Announcements().size(), 4u);
}

TEST_F(SupplyTest, StatesNoPlayCanReachDoNotHang) {
    logic.target_words = {"cat", "horse", "giraffe"};
    // More announcements per step than cells: once every cell is announced the rest are
    // skipped (a loaded game can hold any count).
    logic.announce_per_turn = INT32_MAX;
    ASSERT_EQ(logic.SupplyStep(), 0);
    // The count stops at 100, the number of cells.
    EXPECT_EQ(logic.Announcements().size(), 100u);

    // Empty target words place nothing and draw no position.
    logic.target_words = {"", ""};
    logic.announce_per_turn = 4;
    SetBoard(kEmptyRows);
    ASSERT_EQ(logic.SupplyStep(), 0);
    EXPECT_EQ(logic.Announcements(), "");
}

TEST_F(SupplyTest, EmptyTargetListSuppliesNothing) {
    // With no target words the step answers -1 and places nothing.
    EXPECT_EQ(logic.SupplyStep(), -1);
    EXPECT_TRUE(logic.IsBoardEmpty());
}

TEST_F(SupplyTest, AnnouncementsReadInColumnMajorOrder) {
    // Column 0 is read before column 5, and within a column the lower row comes first, giving a,
    // b, c.
    logic.Cell(5, 0).next_letter = 'b';
    logic.Cell(0, 9).next_letter = 'a';
    logic.Cell(5, 1).next_letter = 'c';
    EXPECT_EQ(logic.Announcements(), "abc");
}

TEST_F(SupplyTest, LettersOfTheLongestWordAppearLessOften) {
    logic.target_words = {"ab", "cd", "efghijk"};
    std::map<char, int> seen;
    for (int round = 0; round < 3000; ++round) {
        // The board is reset each round so that every round announces into empty cells.
        SetBoard(kEmptyRows);
        logic.SupplyStep();
        for (char ch : logic.Announcements()) {
            ++seen[ch];
        }
    }
    const double short_letter = (seen['a'] + seen['b'] + seen['c'] + seen['d']) / 4.0;
    const double long_letter =
        (seen['e'] + seen['f'] + seen['g'] + seen['h'] + seen['i'] + seen['j'] + seen['k']) / 7.0;
    // Per letter: 4/9 * 1/2 against 1/9 * 1/7.
    EXPECT_NEAR(long_letter / short_letter, (1.0 / 63) / (2.0 / 9), 0.02);
}

} // namespace
} // namespace tilvora::test
