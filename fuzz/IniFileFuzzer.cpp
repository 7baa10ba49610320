// Feeds arbitrary text to the INI reader as a settings.ini or def.ini. Every key is read each
// way (string, integer, bool, names in other letter cases) and the ways must agree; each key a
// section lists must read; a section put before the text wins over the text's and one put after
// it changes nothing; Text() parsed again gives Text() back; written values read back, before
// and after parsing Text() again, and leave every other key as it was.
#include "AsciiText.h"
#include "IniFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using tilvora::IniFile;

struct key_name_t {
    std::string_view section;
    std::string_view key;
};

// The keys of settings.ini, then the keys of def.ini the theme loader reads.
constexpr key_name_t known_keys[] = {
    {"game", "dictionary"},   {"view", "theme"},         {"view", "alpha_value"},
    {"view", "alpha"},        {"sound", "exp"},          {"sound", "pick"},
    {"sound", "levelup"},     {"sound", "lettermove"},   {"sound", "nopath"},
    {"sound", "butover"},     {"sound", "butdown"},      {"music", "file"},
    {"music", "loop"},        {"music", "loop_all"},     {"music", "playing"},
    {"about", "name"},        {"about", "info"},         {"grid", "cell_width"},
    {"grid", "cell_height"},  {"grid", "left"},          {"grid", "top"},
    {"grid", "pen_color"},    {"grid", "brush_color"},   {"letters", "left"},
    {"letters", "top"},       {"letters", "pen_color"},  {"letters", "brush_color"},
    {"words", "left"},        {"words", "top"},          {"words", "pitch"},
    {"words", "order"},       {"words", "centred"},      {"words", "pen_color"},
    {"words", "brush_color"}, {"scores", "scores_left"}, {"scores", "scores_top"},
    {"scores", "font_color"}, {"scores", "back_color"},  {"scores", "bank_left"},
    {"scores", "bank_top"},   {"scores", "digit_width"}, {"scores", "digit_height"},
};
constexpr std::string_view button_keys[] = {"x1", "y1", "x2", "y2"};

// Bounds that keep one run short: every write checks every key read so far again.
constexpr size_t max_sections = 8;
constexpr size_t max_listed_keys = 8;
constexpr size_t max_button_reads = 16;
constexpr size_t max_present_writes = 2;

// The blanks the profile rules trim, written out here again on purpose: the fuzzer's idea of
// a value must not share the reader's code, or a fault there would go unseen.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The same name with the case of every letter turned over.
std::string FlipCase(std::string_view name) {
    std::string flipped(name);
    for (char& c : flipped) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            c = static_cast<char>(c ^ 0x20);
    }
    return flipped;
}

// What reading a written value gives: line breaks became spaces, then trimmed and cut.
std::string ReadBack(std::string_view value) {
    std::string line(value);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return std::string(Trim(line).substr(0, IniFile::max_value_length));
}

// The names between "[" and "]" of the lines of text that start with "[", trimmed.
std::vector<std::string> SectionNames(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty() && names.size() < max_sections) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        if (line.starts_with('['))
            names.emplace_back(Trim(line.substr(1, line.find(']') - 1)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return names;
}

// Reads a key as a string, an integer and a bool, also under names in other letter cases, and
// checks that they agree; the value, or nullopt when the file has no such key.
std::optional<std::string> CheckedValue(const IniFile& ini, std::string_view section,
                                        std::string_view key) {
    // A key that exists reads alike under both spellings; a missing one gives each fallback.
    const std::string first = ini.ReadString(section, key, "\x01");
    const std::string second = ini.ReadString(FlipCase(section), FlipCase(key), "\x02");
    const bool present = first == second;
    if (!present && (first != "\x01" || second != "\x02"))
        __builtin_trap();
    if (present && (first.size() > IniFile::max_value_length || Trim(first).data() != first.data()))
        __builtin_trap();
    const auto parsed = present ? tilvora::ParseProfileInteger(first) : std::nullopt;
    if (ini.ReadInteger(section, key, -9) != parsed.value_or(-9) ||
        ini.ReadBool(section, key, true) != (parsed.value_or(1) != 0))
        __builtin_trap();
    return present ? std::optional<std::string>(first) : std::nullopt;
}

struct read_t {
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// Every key each named section lists (each must read), the rectangle keys of the buttons of
// sysButtons, and the settings and def.ini keys the file has, with their values.
std::vector<read_t> ReadAll(const IniFile& ini, std::vector<std::string> sections) {
    std::vector<read_t> reads;
    const auto add = [&](std::string section, std::string key) {
        std::optional<std::string> value = CheckedValue(ini, section, key);
        reads.push_back({std::move(section), std::move(key), std::move(value)});
        return reads.back().value.has_value();
    };
    sections.emplace_back("sysButtons");
    for (const std::string& section : sections) {
        std::vector<std::string> keys = ini.ReadSection(section);
        if (ini.ReadSection(FlipCase(section)) != keys)
            __builtin_trap();
        keys.resize(std::min(keys.size(), max_listed_keys));
        for (const std::string& key : keys) {
            if (key.empty() || key.find('=') != std::string::npos || !add(section, key))
                __builtin_trap();
        }
    }
    for (const std::string& button : ini.ReadSection("sysButtons")) {
        if (reads.size() > max_sections * max_listed_keys + max_button_reads)
            break;
        for (const std::string_view key : button_keys)
            add("opt_" + button, std::string(key));
    }
    // A known key the file lacks is read here once; only the ones it has are checked again.
    for (const key_name_t& known : known_keys) {
        if (!add(std::string(known.section), std::string(known.key)))
            reads.pop_back();
    }
    return reads;
}

void CheckReads(const IniFile& ini, const std::vector<read_t>& reads) {
    for (const read_t& read : reads) {
        if (CheckedValue(ini, read.section, read.key) != read.value)
            __builtin_trap();
    }
}

// Text() parsed again gives the same text, but for a line end that the last line, having no
// line break of its own, ends with: the parser takes it for part of a CR LF and drops it.
void CheckTextComesBack(const IniFile& ini) {
    const std::string text = ini.Text();
    const std::string again = IniFile::Parse(text).Text();
    if (again != (text.ends_with('\r') ? text.substr(0, text.size() - 1) : text))
        __builtin_trap();
}

// The first section and the first key of a name win: a section of that name put before the
// text hides the text's, one put after it changes nothing, not even its keys that are new.
void CheckFirstWins(const IniFile& ini, std::string_view text, const read_t& read) {
    const std::string header = "[" + FlipCase(read.section) + "]\n";
    const std::string before =
        header + read.key + "=first\n" + FlipCase(read.key) + "=second\n" + std::string(text);
    if (IniFile::Parse(before).ReadString(read.section, read.key, "") != "first")
        __builtin_trap();
    const IniFile after =
        IniFile::Parse(std::string(text) + "\n" + header + read.key + "=last\nfuzz_hidden=1\n");
    if (after.ReadString(read.section, read.key, "") != read.value ||
        after.ReadString(read.section, "fuzz_hidden", "\x01") !=
            ini.ReadString(read.section, "fuzz_hidden", "\x01") ||
        after.ReadSection(read.section) != ini.ReadSection(read.section))
        __builtin_trap();
}

// Notes the value a key just written must read back.
void NoteWritten(std::vector<read_t>& reads, std::string_view section, std::string_view key,
                 std::string expected) {
    bool known = false;
    for (read_t& read : reads) {
        if (tilvora::EqualIgnoringCase(read.section, section) &&
            tilvora::EqualIgnoringCase(read.key, key)) {
            read.value = expected;
            known = true;
        }
    }
    if (!known)
        reads.push_back({std::string(section), std::string(key), std::move(expected)});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(text);
    const std::vector<std::string> sections = SectionNames(text);
    std::vector<read_t> reads = ReadAll(ini, sections);
    CheckTextComesBack(ini);
    CheckReads(IniFile::Parse(ini.Text()), reads);

    std::vector<read_t> present;
    std::copy_if(reads.begin(), reads.end(), std::back_inserter(present),
                 [](const read_t& read) { return read.value.has_value(); });
    present.resize(std::min(present.size(), max_present_writes));
    for (const read_t& read : present)
        CheckFirstWins(ini, text, read);

    // Keys that exist take the input itself as their value (line breaks, blanks, overlong);
    // a new key in the first section moves every line after it. Afterwards every written key
    // reads back and every other key reads as before, also from the text parsed again.
    for (const read_t& read : present) {
        ini.WriteString(read.section, read.key, text);
        NoteWritten(reads, read.section, read.key, ReadBack(text));
    }
    if (!sections.empty()) {
        const std::string_view value = text.substr(0, 40);
        ini.WriteString(sections.front(), "fuzz_new_key", value);
        NoteWritten(reads, sections.front(), "fuzz_new_key", ReadBack(value));
    }
    const auto number = static_cast<int32_t>(size * 2654435761u);
    ini.WriteInteger("view", "alpha_value", number);
    NoteWritten(reads, "view", "alpha_value", std::to_string(number));
    ini.WriteBool("Fuzz Section", "flag", size % 2 == 1);
    NoteWritten(reads, "fuzz section", "FLAG", size % 2 == 1 ? "1" : "0");
    CheckReads(ini, reads);
    CheckReads(IniFile::Parse(ini.Text()), reads);
    return 0;
}
