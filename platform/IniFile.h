// An INI profile file (settings.ini, a theme's def.ini) read and written by the rules of
// Windows profile files: section and key names match regardless of case, values are trimmed
// and cut to 2047 characters, integers are decimal or hexadecimal ("$", "0x", "0X").
// Sections and keys are indexed when the text is parsed (and again after each write), so a
// lookup takes constant time however large the file.
#pragma once

#include "AsciiText.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tilvora {

class IniFile {
  public:
    static constexpr size_t max_value_length = 2047;

    IniFile() = default;
    static IniFile Parse(std::string_view text);
    // Reads and parses a file of at most max_bytes; nullopt when it cannot be read or is larger.
    static std::optional<IniFile> LoadFile(const std::filesystem::path& path,
                                           uintmax_t max_bytes = 1 << 20);

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    class Section;
    // One section, looked up once for reading several of its keys; valid until the next write.
    Section FindSection(std::string_view section) const;
    // The key names of a section in file order; empty when the section is missing.
    std::vector<std::string> ReadSection(std::string_view section) const;

    // Changes one key (or adds it, and its section when missing) and keeps every other line.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // The whole file as text, with the line ending the parsed text used.
    std::string Text() const;

  private:
    struct line_range_t {
        size_t first; // first line after the section header
        size_t end;   // one past the section's last line
    };
    // Hash and compare names as EqualIgnoringCase does, so that a lookup needs no folded copy.
    struct name_hash_t {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return HashIgnoringCase(name); }
    };
    struct name_equal_t {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return EqualIgnoringCase(a, b);
        }
    };
    template <typename T>
    using name_map_t = std::unordered_map<std::string, T, name_hash_t, name_equal_t>;
    struct value_ref_t {
        size_t line;  // the entry's line
        size_t first; // where its trimmed value begins in the line
        size_t size;
    };
    struct section_t {
        line_range_t range;
        // The value of the first entry of each key name, made at the first lookup of a key:
        // a section that is only listed (a theme's button list) is never indexed by key.
        mutable std::optional<name_map_t<value_ref_t>> keys;
    };

    // Rebuilds the index of sections from the lines.
    void Index();
    const section_t* Find(std::string_view section) const;
    const value_ref_t* FindKey(const section_t& section, std::string_view key) const;
    // The trimmed value of a key, not yet cut to max_value_length.
    std::optional<std::string_view> FindValue(const section_t* section, std::string_view key) const;

    std::vector<std::string> lines;
    name_map_t<section_t> sections; // the first section of each name; later ones are ignored
    std::string bom; // a UTF-8 byte-order mark the text started with, kept on writing
    std::string line_end = "\n";
    bool ends_with_line_end = true;
};

class IniFile::Section {
  public:
    std::string ReadString(std::string_view key, std::string_view fallback) const;
    int32_t ReadInteger(std::string_view key, int32_t fallback) const;

  private:
    friend class IniFile;
    Section(const IniFile& ini, const section_t* section) : ini(ini), section(section) {}

    const IniFile& ini;
    const section_t* section; // null when the file has no such section
};

// Parses a profile-file value as an integer: "$", "0x" or "0X" and hex digits covering 32 bits
// (0xFFFFFFFF is -1), or an optional sign and decimal digits within 32 bits; nullopt when the
// text is anything else, a sign before a hex prefix and blanks included (values are trimmed
// before they are cut to max_value_length, so a cut value may end in blanks).
std::optional<int32_t> ParseProfileInteger(std::string_view text);

} // namespace tilvora
