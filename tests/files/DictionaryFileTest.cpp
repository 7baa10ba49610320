/*
 * Tests building, checking and parsing dictionary images in memory. In the layout the tests rely
 * on, a 4-byte offset to the magic text comes first and the name field starts at byte 4. At byte
 * 132 come the description and its zero, then a 4-byte picture size and the picture. A signed
 * 4-byte word count follows, then the words, each ending in a zero, and the magic text at the
 * stored offset. CheckDictionaryImage returns -1 for a bad offset or magic and 0 otherwise, even
 * when later fields are broken; ParseDictionaryImage reports not_dictionary or damaged to match.
 */
#include "DictionaryFile.h"
#include "ByteImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tilvora {
namespace {

using strings_t = std::vector<std::string>;

// Starts with BM but is not a real picture; the same bytes come back in info.picture.
const std::vector<uint8_t> kPicture = {'B', 'M', 1, 2, 3};

// The description Fast\nand loud is 13 bytes plus its zero, so with the 4-byte picture size and
// the 5 picture bytes the word count lies at 132 + 14 + 4 + 5 = 155.
std::vector<uint8_t> ImageOf(const strings_t& words) {
    return BuildDictionaryImage("Cars", "Fast\nand loud", kPicture, words);
}

// Offset of the word count in images made by ImageOf.
constexpr size_t kWordCountAt = 132 + sizeof("Fast\nand loud") + 4 + 5;

TEST(DictionaryFile, WordsAreLoweredAndUnfitWordsDropped) {
    // ELEPHANTINE (11 letters) and the word with a blank are dropped. ASCII letters are lowered
    // but the byte 0xC4 is kept as it is, x-Y keeps its hyphen, the empty word stays, and a
    // 10-letter word is still kept. word_count is the 8 stored words, not the 6 kept.
    const strings_t stored = {"Cat", "ELEPHANTINE", "dog", "\xC4rger",
                              "x-Y", "two words",   "",    "TENLETTERS"};
    const dictionary_t dictionary = ParseDictionaryImage(ImageOf(stored));
    EXPECT_EQ(dictionary.status, DictionaryStatus::ok);
    EXPECT_EQ(dictionary.words, (strings_t{"cat", "dog", "\xC4rger", "x-y", "", "tenletters"}));
    EXPECT_EQ(dictionary.info.name, "Cars");
    EXPECT_EQ(dictionary.info.word_count, 8);
}

TEST(DictionaryFile, LayoutPlacesMagicAfterTheLastWord) {
    const std::vector<uint8_t> image = ImageOf({"ab"});
    const uint32_t magic_at = GetUint32(image.data());
    // The count field ends at 155 + 4, and ab with its zero takes 3 more bytes, so the magic
    // starts at 162 and the image ends right after it.
    EXPECT_EQ(magic_at, kWordCountAt + 4 + 3);
    ASSERT_EQ(image.size(), magic_at + kDictionaryMagicSize);
    EXPECT_STREQ(reinterpret_cast<const char*>(image.data() + magic_at), dictionary_magic);
    EXPECT_EQ(GetInt32(image.data() + kWordCountAt), 1);
}

TEST(DictionaryFile, EmptyAndNegativeWordCountsLoadNothing) {
    std::vector<uint8_t> image = ImageOf({});
    EXPECT_EQ(ParseDictionaryImage(image).status, DictionaryStatus::ok);
    // A negative count is treated like zero: the parse succeeds and loads no word.
    PutInt32(image.data() + kWordCountAt, -5);
    const dictionary_t dictionary = ParseDictionaryImage(image);
    EXPECT_EQ(dictionary.status, DictionaryStatus::ok);
    EXPECT_TRUE(dictionary.words.empty());
}

// The limit counts the words kept, not the words stored. A word count running past the end
// makes a file damaged, unless the parse has stopped before at the first word over the limit.
TEST(DictionaryFile, MoreThanAMillionKeptWordsAreRefused) {
    // A million empty words fill the limit, and the 11-letter word after them is dropped. The
    // parse ends at the stored count with exactly the limit kept, and raising the count then runs
    // it past the data.
    strings_t stored(kMaxDictionaryWords, "");
    stored.push_back("ELEPHANTINE");
    std::vector<uint8_t> image = ImageOf(stored);
    const dictionary_t at_limit = ParseDictionaryImage(image);
    EXPECT_EQ(at_limit.status, DictionaryStatus::ok);
    EXPECT_EQ(at_limit.words.size(), kMaxDictionaryWords);
    PutInt32(image.data() + kWordCountAt, 0x7FFFFFFF);
    EXPECT_EQ(ParseDictionaryImage(image).status, DictionaryStatus::damaged);

    // One more empty word would be kept past the limit, so the parse stops there with
    // too_many_words and no words, before a raised count reaches the end.
    stored.push_back("");
    image = ImageOf(stored);
    const dictionary_t over = ParseDictionaryImage(image);
    EXPECT_EQ(over.status, DictionaryStatus::too_many_words);
    EXPECT_TRUE(over.words.empty());
    PutInt32(image.data() + kWordCountAt, 0x7FFFFFFF);
    EXPECT_EQ(ParseDictionaryImage(image).status, DictionaryStatus::too_many_words);
}

// Each case damages a sound image of the words "cat", "dog"; check_result is what the header
// check says, the full parse always fails and keeps no word.
TEST(DictionaryFile, HostileImagesFailWithoutReadingOutside) {
    struct case_t {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        int32_t check_result;
    };
    // Damage to the offset or the magic fails the check with -1 and gives not_dictionary; the
    // other cases pass the check with 0 and fail later as damaged.
    const case_t cases[] = {
        {"magic_offset 0", [](auto& im) { PutUint32(im.data(), 0); }, -1},
        {"magic_offset past the end", [](auto& im) { PutUint32(im.data(), 0xFFFFFFF0u); }, -1},
        {"magic_offset too close to the end",
         [](auto& im) { PutUint32(im.data(), static_cast<uint32_t>(im.size() - 27)); }, -1},
        {"wrong magic text", [](auto& im) { im[im.size() - 2] ^= 1; }, -1},
        {"trailing magic moved",
         [](auto& im) {
             // Inserts a byte before the magic and moves the offset to match, so the magic is
             // still found but no longer directly follows the last word.
             im.insert(im.end() - static_cast<long>(kDictionaryMagicSize), 'x');
             PutUint32(im.data(), static_cast<uint32_t>(im.size() - kDictionaryMagicSize));
         },
         0},
        {"picture_size past the end",
         [](auto& im) { PutUint32(im.data() + kWordCountAt - 9, 0xFFFFFFFFu); }, 0},
        {"word_count past the end",
         [](auto& im) { PutInt32(im.data() + kWordCountAt, 0x7FFFFFFF); }, 0},
    };
    for (const case_t& c : cases) {
        std::vector<uint8_t> image = ImageOf({"cat", "dog"});
        c.damage(image);
        EXPECT_EQ(CheckDictionaryImage(image), c.check_result) << c.what;
        const dictionary_t dictionary = ParseDictionaryImage(image);
        EXPECT_EQ(dictionary.status, c.check_result == 0 ? DictionaryStatus::damaged
                                                         : DictionaryStatus::not_dictionary)
            << c.what;
        EXPECT_TRUE(dictionary.words.empty()) << c.what;
    }
    // An empty image fails the check, and a three-byte image counts as not a dictionary rather
    // than as damaged.
    EXPECT_EQ(CheckDictionaryImage({}), -1);
    EXPECT_EQ(ParseDictionaryImage({1, 0, 0}).status, DictionaryStatus::not_dictionary);
}

// Texts without an end inside the image, or over 1023 characters, make the file bad.
TEST(DictionaryFile, UnterminatedAndOverlongTextsFail) {
    // 1632 bytes of a with no zero; the offset written at the start points to the magic added
    // after them, so the header check passes but no text ends within 1023 characters.
    std::vector<uint8_t> image(132 + 1500, 'a');
    PutUint32(image.data(), static_cast<uint32_t>(image.size()));
    image.insert(image.end(), dictionary_magic, dictionary_magic + kDictionaryMagicSize);
    EXPECT_EQ(ParseDictionaryImage(image).status, DictionaryStatus::damaged)
        << "description of 1500 characters";

    const std::string longest(kMaxFileTextLength, 'w');
    EXPECT_EQ(ParseDictionaryImage(ImageOf({longest})).status, DictionaryStatus::ok);
    std::vector<uint8_t> overlong = ImageOf({longest});
    // One more w at the start of the first word makes it 1024 characters long; the offset moves up
    // by one, so only the word length is wrong.
    overlong.insert(overlong.begin() + kWordCountAt + 4, 'w');
    PutUint32(overlong.data(), GetUint32(overlong.data()) + 1);
    EXPECT_EQ(CheckDictionaryImage(overlong), 0);
    EXPECT_EQ(ParseDictionaryImage(overlong).status, DictionaryStatus::damaged)
        << "word of 1024 characters";

    // The name field holds the magic, so the header check passes while the last word runs
    // to the end of the image.
    std::vector<uint8_t> unterminated = BuildDictionaryImage(dictionary_magic, "", {}, {"cat"});
    // Cuts off the magic and the zero after cat, then points the offset at byte 4, where the name
    // field holds the magic text.
    unterminated.resize(unterminated.size() - kDictionaryMagicSize - 1);
    PutUint32(unterminated.data(), 4);
    EXPECT_EQ(CheckDictionaryImage(unterminated), 0);
    EXPECT_EQ(ParseDictionaryImage(unterminated).status, DictionaryStatus::damaged)
        << "word without its zero";
}

TEST(DictionaryFile, WriterCutsTextsToTheirFields) {
    const std::string long_name(200, 'n');
    const std::string long_description(2000, 'd');
    // A word with an embedded zero is stored up to that zero, so ca\0t reads back as ca; the name
    // is cut to 127 characters and the description to kMaxFileTextLength.
    const std::vector<uint8_t> image = BuildDictionaryImage(long_name, long_description, kPicture,
                                                            {std::string("ca\0t", 4), "dog"});
    const dictionary_info_t info = ReadDictionaryInfo(image);
    EXPECT_EQ(info.result, 0);
    EXPECT_EQ(info.name, std::string(127, 'n'));
    EXPECT_EQ(info.description, std::string(kMaxFileTextLength, 'd'));
    EXPECT_EQ(info.picture, kPicture);
    EXPECT_EQ(info.word_count, 2);
    EXPECT_EQ(ParseDictionaryImage(image).words, (strings_t{"ca", "dog"}));
}

TEST(DictionaryFile, InfoOfADamagedImageStopsAtTheDamage) {
    std::vector<uint8_t> image = ImageOf({"cat"});
    // The picture size sits 9 bytes before the word count, ahead of the 5 picture bytes and its
    // own 4-byte field. Set past the end, it makes info return -1 while keeping the name and
    // description read before it, with no picture.
    PutUint32(image.data() + kWordCountAt - 9, 0xFFFFFFFFu);
    const dictionary_info_t info = ReadDictionaryInfo(image);
    EXPECT_EQ(info.result, -1);
    EXPECT_EQ(info.name, "Cars");
    EXPECT_EQ(info.description, "Fast\nand loud");
    EXPECT_TRUE(info.picture.empty());
}

} // namespace
} // namespace tilvora
