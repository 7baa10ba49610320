/*
 * Parses profile text into a vector of lines, which stays the only copy of the content. Index maps
 * each section name to the line range under its header. Each section's key map is built on its
 * first key lookup and stores line numbers and offsets, not copies. Every write edits the lines
 * and then rebuilds the whole index, and Text joins the lines back with the recorded mark and line
 * ending.
 */
#include "IniFile.h"

#include "AsciiText.h"
#include "FileBytes.h"

#include <algorithm>

namespace tilvora {

namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    // There is no '\n' here because Parse has already split on it. A '\r' left by a CRLF line is
    // also removed by this trim.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The name of a "[name]" line, or nullopt when the line is no section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    // A missing ']' is tolerated: find yields npos and substr keeps the rest, so "[audio" names
    // audio. Text after the first ']' is ignored.
    return Trim(line.substr(0, line.find(']')));
}

struct entry_t {
    std::string_view key;
    std::string_view value;
};

// The key and value of an entry line, "key=value". Blank lines, comments (";"), lines with an
// empty key and lines without "=" are no entries: they are neither read nor listed, as the
// profile functions skip them.
std::optional<entry_t> Entry(std::string_view line) {
    line = Trim(line);
    const size_t equals = line.find('=');
    // Both tests run on the trimmed line, so an indented ";x=1" is still a comment.
    if (line.empty() || line.front() == ';' || equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return entry_t{key, Trim(line.substr(equals + 1))};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Hex digits covering 32 bits, read as a signed value: FFFFFFFF is -1.
std::optional<int32_t> ParseHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Checked after every digit, so value stays below 2^36 and cannot overflow. "100000000"
        // fails, while leading zeros as in "0000FFFFFFFF" are accepted.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // The bit pattern is reinterpreted: "FFFFFFFE" is 4294967294, stored as -2.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(std::string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    // The magnitude may reach 2147483648 only when negative, so "-2147483648" parses but
    // "2147483648" gives nullopt. The sign is applied in 64 bits, so the extreme value fits.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace

std::optional<int32_t> ParseProfileInteger(std::string_view text) {
    // Hexadecimal only when the value begins with its prefix, so "-$10" is no integer.
    if (text.starts_with('$'))
        return ParseHex(text.substr(1));
    if (text.starts_with("0x") || text.starts_with("0X"))
        return ParseHex(text.substr(2));
    // Only one sign is removed. "+" alone leaves no digits and "--5" leaves a '-' among them, so
    // both give nullopt.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return ParseDecimal(text, negative);
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    if (text.starts_with(utf8_bom)) {
        ini.bom = utf8_bom;
        text.remove_prefix(utf8_bom.size());
    }
    // This lets Text leave off the line end after the last line when the file had none.
    ini.ends_with_line_end = text.empty() || text.back() == '\n';
    // One CRLF anywhere makes every line written back, including added ones, end in CRLF.
    if (text.find("\r\n") != std::string_view::npos)
        ini.line_end = "\r\n";
    ini.lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ini.lines.emplace_back(line);
        // A final '\n' leaves nothing to read, so "a=1\n" gives one line, not a trailing empty
        // one.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    ini.Index();
    return ini;
}

std::optional<IniFile> IniFile::LoadFile(const std::filesystem::path& path, uintmax_t max_bytes) {
    const file_bytes_t file = ReadWholeFile(path.string(), max_bytes, BufferRule::file_size);
    if (file.status != ReadStatus::ok)
        return std::nullopt;
    return Parse(std::string_view(reinterpret_cast<const char*>(file.bytes.data()),
                                  static_cast<size_t>(file.file_size)));
}

void IniFile::Index() {
    sections.clear();
    section_t* current = nullptr; // null before the first header and in an ignored section
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each header closes the open range at its own line and opens a range after it. A repeated
        // name, compared case-blind, leaves current null, so its lines belong to no section. For
        // "[a]", "x=1", "[b]", "[A]", "y=2", a is {1,2}, b is {3,3}, and y is never found.
        if (const auto name = SectionName(lines[i])) {
            if (current)
                current->range.end = i;
            const auto [found, added] =
                sections.try_emplace(std::string(*name), section_t{{i + 1, i + 1}, {}});
            current = added ? &found->second : nullptr;
        }
    }
    if (current)
        current->range.end = lines.size();
}

const IniFile::section_t* IniFile::Find(std::string_view section) const {
    const auto found = sections.find(section);
    return found == sections.end() ? nullptr : &found->second;
}

const IniFile::value_ref_t* IniFile::FindKey(const section_t& section, std::string_view key) const {
    // The map is built on the first lookup and kept in the mutable field, so const reads can fill
    // it. try_emplace keeps the first entry of a repeated key, the one WriteString changes.
    if (!section.keys) {
        section.keys.emplace();
        for (size_t i = section.range.first; i < section.range.end; ++i) {
            if (const auto entry = Entry(lines[i])) {
                // The value view points into lines[i], so its distance from the line start is the
                // offset. For "vol = 7" the value starts at 6.
                const auto first = static_cast<size_t>(entry->value.data() - lines[i].data());
                section.keys->try_emplace(std::string(entry->key),
                                          value_ref_t{i, first, entry->value.size()});
            }
        }
    }
    const auto found = section.keys->find(key);
    return found == section.keys->end() ? nullptr : &found->second;
}

std::optional<std::string_view> IniFile::FindValue(const section_t* section,
                                                   std::string_view key) const {
    const value_ref_t* value = section ? FindKey(*section, key) : nullptr;
    if (!value)
        return std::nullopt;
    // These offsets stay valid because every change to lines is followed by Index, which drops all
    // key maps.
    return std::string_view(lines[value->line]).substr(value->first, value->size);
}

IniFile::Section IniFile::FindSection(std::string_view section) const {
    return Section(*this, Find(section));
}

std::string IniFile::Section::ReadString(std::string_view key, std::string_view fallback) const {
    const std::string_view value = ini.FindValue(section, key).value_or(fallback);
    // The fallback is cut too, so one longer than 2047 characters comes back shortened.
    return std::string(value.substr(0, max_value_length));
}

int32_t IniFile::Section::ReadInteger(std::string_view key, int32_t fallback) const {
    const auto value = ini.FindValue(section, key);
    if (!value)
        return fallback;
    return ParseProfileInteger(value->substr(0, max_value_length)).value_or(fallback);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return FindSection(section).ReadString(key, fallback);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    return FindSection(section).ReadInteger(key, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Any nonzero integer is true. Text such as "yes" is no integer and gives the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    if (const section_t* found = Find(section)) {
        // This reads the lines directly, so a repeated key is listed each time it occurs.
        for (size_t i = found->range.first; i < found->range.end; ++i) {
            if (const auto entry = Entry(lines[i]))
                keys.emplace_back(entry->key);
        }
    }
    return keys;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // A line break in a value would start a new line of the file and could forge other keys.
    std::string safe_value(value);
    std::replace_if(
        safe_value.begin(), safe_value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const section_t* found = Find(section);
    const value_ref_t* existing = found ? FindKey(*found, key) : nullptr;
    if (existing) {
        std::string& line = lines[existing->line];
        // Only the key's first entry is rewritten, keeping its spelling from the file, and blanks
        // around "=" are dropped. Entry cannot fail, because this line was indexed as an entry.
        line = std::string(Entry(line)->key) + "=" + safe_value;
    } else if (found) {
        size_t insert_at = found->range.end;
        // Steps back over trailing blank lines, so the new entry follows the section's last entry
        // and the blank line before the next header stays in place.
        while (insert_at > found->range.first && Trim(lines[insert_at - 1]).empty())
            --insert_at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at),
                     std::string(key) + "=" + safe_value);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + safe_value);
    }
    // Values and line numbers have changed; writes are rare, so index the whole file again.
    Index();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const {
    std::string text = bom;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // The last line gets a line end only when the parsed text had one.
        if (i + 1 < lines.size() || ends_with_line_end)
            text += line_end;
    }
    return text;
}

} // namespace tilvora
