/*
 * Tests the score table helpers. FormatTime turns seconds into a clock text, MakeScore,
 * EncodeScore and DecodeScore move one entry between a score_t and its byte layout, and the text
 * readers give its fields as UTF-8. EncodeScoresImage and DecodeScoresImage carry a list to and
 * from a whole table image, and SortScores orders it.
 */
#include "ScoreTable.h"
#include "ByteImage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tilvora {
namespace {

TEST(ScoreTable, FormatTime) {
    // Days appear only when nonzero and are not padded. For example, 2147483647 s is 24855 days
    // with 11647 s left, which is 3 h 14 min 7 s.
    const std::pair<int32_t, const char*> cases[] = {{0, "00:00:00"},
                                                     {59, "00:00:59"},
                                                     {120, "00:02:00"},
                                                     {3725, "01:02:05"},
                                                     {86400, "1:00:00:00"},
                                                     {90061, "1:01:01:01"},
                                                     {2147483647, "24855:03:14:07"},
                                                     {-5, "00:00:0-5"},
                                                     {-3725, "0-1:0-2:0-5"},
                                                     {INT32_MIN, "0-3:0-14:0-8"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatTime(seconds), text) << seconds;
    }
}

TEST(ScoreTable, EntryLayoutIsLittleEndianAndTextsAreCut) {
    // The name field holds bytes 0 to 31, so a 40-byte name keeps 31 bytes and its terminator sits
    // at byte 31. The dictionary text starts at byte 32, the score at 160 and the time at 164.
    const score_t entry = MakeScore(std::string(40, 'n'), "Cars", 0x01020304, -2);
    EXPECT_EQ(NameOf(entry), std::string(31, 'n'));
    uint8_t bytes[kScoreEntrySize];
    EncodeScore(entry, bytes);
    EXPECT_EQ(bytes[31], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 32), "Cars");
    // Little-endian: the low byte 0x04 of 0x01020304 comes first and the high byte 0x01 comes
    // last.
    EXPECT_EQ(bytes[160], 0x04);
    EXPECT_EQ(bytes[163], 0x01);
    EXPECT_EQ(GetInt32(bytes + 164), -2);
}

// A name longer than its field loses whole UTF-8 characters only.
TEST(ScoreTable, NamesAreCutBetweenWholeCharacters) {
    const std::string a30(30, 'a');
    // There are 31 usable bytes. 30 'a' plus a two-byte character would need 32, so the character
    // is dropped whole. 29 'a' plus that character ends at byte 31, so only the 'x' goes.
    const std::pair<std::string, std::string> cases[] = {
        {a30 + "\u00e9", a30},                                       // two bytes, one left
        {std::string(28, 'a') + "\U0001F600", std::string(28, 'a')}, // four bytes, three left
        {a30 + "\u65e5", a30},                                       // three bytes, one left
        {a30.substr(0, 29) + "\u00e9x", a30.substr(0, 29) + "\u00e9"},
        {"zo\u00eb and the long name", "zo\u00eb and the long name"},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        const score_t entry = MakeScore(name, "Cars", 1, 1);
        EXPECT_EQ(TextOfField(reinterpret_cast<const uint8_t*>(entry.name), 32), stored);
        EXPECT_EQ(NameOf(entry), stored);
    }
    std::string umlauts;
    for (int i = 0; i < 16; ++i)
        umlauts += "\u00eb";
    // Sixteen two-byte characters make 32 bytes. Fifteen fill 30, and the sixteenth would need
    // bytes 30 and 31, so 30 bytes stay.
    EXPECT_EQ(NameOf(MakeScore(umlauts, "Cars", 1, 1)), umlauts.substr(0, 30));
}

// Texts of older tables read as valid UTF-8: 8-bit characters as Latin-1, a character cut at
// the end of a name left out.
TEST(ScoreTable, StoredTextsReadAsValidUtf8) {
    // Bytes that form no well-formed sequence become Latin-1 characters, while an incomplete
    // sequence at the very end is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"J\xF6rg", "J\u00f6rg"},
        {"zo\xC3", "zo"},
        {"zo\xF0\x9F\x98", "zo"},
        {"\xC3(x", "\u00c3(x"},
        {"\xED\xA0\x80", "\u00ed\u00a0\u0080"}, // a surrogate is no character
        {"\xC0\xAF", "\u00c0\u00af"},           // nor an overlong form
        {"caf\u00e9 \U0001F600", "caf\u00e9 \U0001F600"},
    };
    for (const auto& [bytes, shown] : cases) {
        SCOPED_TRACE(bytes);
        uint8_t image[kScoreEntrySize] = {};
        std::memcpy(image, bytes.data(), bytes.size());
        std::memcpy(image + 32, bytes.data(), bytes.size());
        const score_t entry = DecodeScore(image);
        EXPECT_EQ(NameOf(entry), shown);
        EXPECT_EQ(DictionaryOf(entry), shown);
    }
}

TEST(ScoreTable, UnterminatedTextsStopAtTheirFieldsAndKeepTheirBytes) {
    uint8_t bytes[kScoreEntrySize];
    std::memset(bytes, 'z', sizeof bytes);
    // With no terminator, the name reads all 32 bytes and the dictionary all 128. Encoding the
    // decoded entry gives back the exact input bytes.
    const score_t entry = DecodeScore(bytes);
    EXPECT_EQ(NameOf(entry), std::string(32, 'z'));
    EXPECT_EQ(DictionaryOf(entry), std::string(128, 'z'));
    uint8_t written[kScoreEntrySize];
    EncodeScore(entry, written);
    EXPECT_EQ(std::memcmp(bytes, written, sizeof bytes), 0) << "a table read and written again";
}

TEST(ScoreTable, ImageRoundTripsTenEntries) {
    std::list<score_t> table;
    // Twelve entries go in, but the image keeps only the first ten, so the last one read back is
    // p9 with time 9.
    for (int32_t i = 0; i < 12; ++i) {
        table.push_back(MakeScore("p" + std::to_string(i), "Cars", 100 - i, i));
    }
    const std::vector<uint8_t> image = EncodeScoresImage(table);
    ASSERT_EQ(image.size(), kScoresImageSize);
    std::list<score_t> read;
    ASSERT_TRUE(DecodeScoresImage(image, read));
    ASSERT_EQ(read.size(), 10u);
    EXPECT_EQ(NameOf(read.back()), "p9");
    EXPECT_EQ(read.back().time, 9);
}

TEST(ScoreTable, ShortTableMovesTheMagicAndIsRefused) {
    // Three entries put the magic text right after the third entry. The decoder refuses such an
    // image, just as it refuses 1000 zero bytes, and a refused decode leaves the list empty.
    const std::list<score_t> three(3, DefaultScore());
    const std::vector<uint8_t> image = EncodeScoresImage(three);
    EXPECT_STREQ(reinterpret_cast<const char*>(image.data() + 3 * kScoreEntrySize), scores_magic);
    std::list<score_t> read;
    EXPECT_FALSE(DecodeScoresImage(image, read));
    EXPECT_FALSE(DecodeScoresImage(std::vector<uint8_t>(1000, 0), read));
    EXPECT_TRUE(read.empty());
}

TEST(ScoreTable, SortIsStableHigherFirst) {
    // Higher scores come first and equal scores keep their input order: b and d (20) come before a
    // and c (10).
    std::list<score_t> table = {MakeScore("a", "", 10, 0), MakeScore("b", "", 20, 0),
                                MakeScore("c", "", 10, 0), MakeScore("d", "", 20, 0)};
    SortScores(table);
    std::string order;
    for (const score_t& s : table) {
        order += NameOf(s);
    }
    EXPECT_EQ(order, "bdac");
}

} // namespace
} // namespace tilvora
