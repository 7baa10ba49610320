// The dictionaries the build puts into the game's data folder must let the game play.
#include "DictionaryFile.h"
#include "RandomGenerator.h"
#include "TargetWords.h"
#include "ToolRun.h"
#include "WordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace tilvora {
namespace {

// The number on the line "label: number" of the info output; -1 when there is no such line.
int32_t CountAfter(const std::string& info, const std::string& label) {
    const std::string line_start = label + ": ";
    const size_t at = info.starts_with(line_start) ? 0 : info.find("\n" + line_start);
    if (at == std::string::npos) {
        return -1;
    }
    return std::stoi(info.substr(info.find(": ", at) + 2));
}

struct shipped_t {
    const char* file;
    const char* name;
    const char* word_list; // in assets/dictionaries
    int32_t least_words;
};

const shipped_t kShipped[] = {
    {"English", "English", "english.txt", 10000},
    {"German", "Deutsch", "german.txt", 10000},
    {"French", "Français", "french.txt", 10000},
    {"Spanish", "Español", "spanish.txt", 10000},
    {"Italian", "Italiano", "italian.txt", 10000},
    {"Dutch", "Nederlands", "dutch.txt", 10000},
    {"Portuguese", "Português", "portuguese.txt", 10000},
    {"Cars", "Cars", "cars.txt", 300},
    {"Animals", "Animals", "animals.txt", 300},
    {"FoodAndDrink", "Food and Drink", "food-and-drink.txt", 300},
    {"Geography", "Geography", "geography.txt", 300},
    {"Music", "Music", "music.txt", 300},
    {"Sports", "Sports", "sports.txt", 300},
};

TEST(ShippedDictionariesTest, EachIsNamedPlayableAndPictured) {
    for (const shipped_t& c : kShipped) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(TILVORA_DICTIONARY_FOLDER) + "/" + c.file + ".tvd";
        const test::tool_run_t info = test::RunTool({"info", path});
        ASSERT_EQ(info.status, 0) << info.err;
        EXPECT_NE(info.out.find(std::string("name: ") + c.name + "\n"), std::string::npos);
        EXPECT_GE(CountAfter(info.out, "loadable words"), c.least_words);
        EXPECT_EQ(CountAfter(info.out, "loadable words"), CountAfter(info.out, "words"));
        EXPECT_NE(info.out.find("\nplayable: yes\n"), std::string::npos) << info.out;
        for (const char* target_class : {"3-4", "5-6", "7-8"}) {
            EXPECT_GE(CountAfter(info.out, std::string("words of ") + target_class + " letters"),
                      20);
        }
        if (TILVORA_DICTIONARY_PICTURES) {
            EXPECT_NE(info.out.find(" bytes, 253 x 61 pixels"), std::string::npos) << info.out;
        }
    }
}

// The board shows only the letters a to z, and the game draws its target words (at most 8
// letters) from the first 32768 words: every word list must keep to both, with no word twice.
TEST(ShippedDictionariesTest, WordListsUseTheBoardLettersAndKeepTargetsInReach) {
    for (const shipped_t& c : kShipped) {
        SCOPED_TRACE(c.word_list);
        std::ifstream file(std::string(TILVORA_WORD_LIST_FOLDER) + "/" + c.word_list);
        ASSERT_TRUE(file.is_open());
        const std::string list{std::istreambuf_iterator<char>(file), {}};
        std::set<std::string> seen;
        size_t position = 0;
        for (const auto& [word, line] : ParseWordList(list)) {
            const bool board_letters = std::all_of(word.begin(), word.end(), [](char letter) {
                return letter >= 'a' && letter <= 'z';
            });
            EXPECT_TRUE(board_letters && word.size() >= 3 && word.size() <= kMaxWordLength)
                << "\"" << word << "\"";
            EXPECT_TRUE(seen.insert(word).second) << "\"" << word << "\" twice";
            if (word.size() <= kTargetClasses.back().longest) {
                EXPECT_LT(position, static_cast<size_t>(RandomGenerator::kRange)) << word;
            }
            ++position;
        }
    }
}

} // namespace
} // namespace tilvora
