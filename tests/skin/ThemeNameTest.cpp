// The name of a package for the theme list, read from def.ini alone by walking the archive's
// directory: it must be the name a full load of the package gives, and empty where a full load
// refuses the package.
#include "PackageFixture.h"
#include "ThemePackage.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>

namespace tilvora {
namespace {

using testing::LittleEndian;
using testing::PackageBytes;
using testing::PutLittleEndian;
using testing::ReadLittleEndian;
using testing::ScratchPath;

constexpr qsizetype end_size = 22;

QByteArray Description(const QByteArray& name) {
    return "[about]\nname=" + name + "\n";
}

// The package with each directory entry's sizes and local header offset escaped to its ZIP64
// extra field, as ZIP64 writers store them.
QByteArray WithZip64Fields(const QByteArray& package) {
    const qsizetype end = package.size() - end_size;
    const auto directory = static_cast<qsizetype>(ReadLittleEndian(package, end + 16, 4));
    const uint64_t members = ReadLittleEndian(package, end + 10, 2);
    QByteArray out = package.left(directory);
    qsizetype at = directory;
    for (uint64_t i = 0; i < members; ++i) {
        const qsizetype name_size = static_cast<qsizetype>(ReadLittleEndian(package, at + 28, 2));
        const qsizetype extra_size = static_cast<qsizetype>(ReadLittleEndian(package, at + 30, 2));
        QByteArray entry = package.mid(at, 46 + name_size + extra_size);
        const QByteArray field = LittleEndian(1, 2) + LittleEndian(24, 2) +
                                 LittleEndian(ReadLittleEndian(entry, 24, 4), 8) +
                                 LittleEndian(ReadLittleEndian(entry, 20, 4), 8) +
                                 LittleEndian(ReadLittleEndian(entry, 42, 4), 8);
        for (const qsizetype field_offset : {20, 24, 42})
            PutLittleEndian(entry, field_offset, 0xFFFFFFFF, 4);
        PutLittleEndian(entry, 30, static_cast<uint64_t>(extra_size + field.size()), 2);
        out += entry + field;
        at += 46 + name_size + extra_size + ReadLittleEndian(package, at + 32, 2);
    }
    QByteArray end_record = package.mid(end);
    PutLittleEndian(end_record, 12, static_cast<uint64_t>(out.size() - directory), 4);
    return out + end_record;
}

// The package with the local header offset of its last directory entry stating offset.
QByteArray WithLastLocalOffset(QByteArray package, uint64_t offset) {
    PutLittleEndian(package, package.lastIndexOf("PK\x01\x02") + 42, offset, 4);
    return package;
}

// The package with its end record stating one member more than its directory lists.
QByteArray WithOneMemberTooMany(QByteArray package) {
    const qsizetype end = package.size() - end_size;
    const uint64_t members = ReadLittleEndian(package, end + 10, 2) + 1;
    PutLittleEndian(package, end + 8, members, 2);
    PutLittleEndian(package, end + 10, members, 2);
    return package;
}

QByteArray TwoMembers() {
    return PackageBytes({{"readme.txt", "not the description"}, {"def.ini", Description("Two")}});
}

struct name_case_t {
    const char* label;
    QByteArray package;
    const char* name; // empty when the list shows none
};

void PrintTo(const name_case_t& test, std::ostream* out) {
    *out << test.label;
}

// The theme name a full load gives, empty when it refuses the package.
std::string LoadedName(const QByteArray& package) {
    try {
        return LoadThemePackageFromMemory(package, "name.tvt").theme_name;
    } catch (const ThemePackageError&) {
        return {};
    }
}

class ThemeName : public ::testing::TestWithParam<name_case_t> {};

TEST_P(ThemeName, IsTheNameAFullLoadGives) {
    const name_case_t& test = GetParam();
    const std::string path = ScratchPath("name.tvt");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(test.package);
    file.close();
    EXPECT_EQ(ReadThemeName(path), test.name) << test.label;
    EXPECT_EQ(LoadedName(test.package), test.name) << test.label;
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeName,
    ::testing::Values(
        name_case_t{"def.ini after another member", TwoMembers(), "Two"},
        name_case_t{"the first root member of any case",
                    PackageBytes({{"sub/def.ini", Description("Sub")},
                                  {"DEF.Ini", Description("Upper")},
                                  {"def.ini", Description("Lower")}}),
                    "Upper"},
        name_case_t{"no def.ini at the root",
                    PackageBytes({{"sub/def.ini", Description("Sub")}, {"def.ini.bak", "x"}}), ""},
        name_case_t{"sizes and offsets in ZIP64 extra fields", WithZip64Fields(TwoMembers()),
                    "Two"},
        name_case_t{"def.ini larger than its cap",
                    PackageBytes({{"def.ini",
                                   Description("Big") + QByteArray(max_description_bytes, ';')}}),
                    ""},
        name_case_t{"a local header past the end of the file",
                    WithLastLocalOffset(TwoMembers(), 1 << 30), ""},
        name_case_t{"a local header where there is none", WithLastLocalOffset(TwoMembers(), 1), ""},
        name_case_t{"a member more stated than listed", WithOneMemberTooMany(TwoMembers()), ""}));

} // namespace
} // namespace tilvora
