// Packages whose end records claim more members or a larger directory than a theme may have,
// checked before libzip reads the directory, from memory and from a file alike.
#include "PackageFixture.h"
#include "ThemePackage.h"
#include "ZipDirectoryBounds.h"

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

// A package of def.ini and count - 1 empty members whose names take name_size bytes each.
QByteArray ManyMembers(size_t count, size_t name_size) {
    std::vector<package_member_t> members{{"def.ini", "[about]\nname=Crowded\n"}};
    for (size_t i = 1; i < count; ++i) {
        std::string name = "m" + std::to_string(i) + "_";
        name.resize(std::max(name.size(), name_size), 'x');
        members.push_back({name, {}});
    }
    return PackageBytes(members);
}

QByteArray SmallPackage() {
    return PackageBytes({{"def.ini", "[about]\nname=Small\n"}});
}

// The package with its end record replaced by a ZIP64 record stating members, its locator
// pointing at zip64_offset (the record's own place when negative) and an end record whose
// fields all defer to the ZIP64 record.
QByteArray WithZip64End(QByteArray package, uint64_t members, int64_t zip64_offset = -1) {
    const qsizetype end = package.size() - end_size;
    const uint64_t directory_size = ReadLittleEndian(package, end + 12, 4);
    const uint64_t directory_offset = ReadLittleEndian(package, end + 16, 4);
    package.truncate(end);
    const uint64_t record_offset = zip64_offset < 0 ? static_cast<uint64_t>(end) : zip64_offset;
    package += "PK\x06\x06" + LittleEndian(44, 8) + LittleEndian(45, 2) + LittleEndian(45, 2) +
               LittleEndian(0, 8) + LittleEndian(members, 8) + LittleEndian(members, 8) +
               LittleEndian(directory_size, 8) + LittleEndian(directory_offset, 8);
    package +=
        "PK\x06\x07" + LittleEndian(0, 4) + LittleEndian(record_offset, 8) + LittleEndian(1, 4);
    package += "PK\x05\x06" + LittleEndian(0, 4) + LittleEndian(0xFFFF, 2) +
               LittleEndian(0xFFFF, 2) + LittleEndian(0xFFFFFFFF, 4) + LittleEndian(0xFFFFFFFF, 4) +
               LittleEndian(0, 2);
    return package;
}

// The package with its end record's member counts, or directory size, stating value.
QByteArray WithEndClaim(QByteArray package, uint64_t members, uint64_t directory_size) {
    const qsizetype end = package.size() - end_size;
    PutLittleEndian(package, end + 8, members, 2);
    PutLittleEndian(package, end + 10, members, 2);
    PutLittleEndian(package, end + 12, directory_size, 4);
    return package;
}

// The package with a comment that holds a second end record claiming many members.
QByteArray WithFalseEndInComment(QByteArray package) {
    QByteArray false_end = "PK\x05\x06" + LittleEndian(0, 4) + LittleEndian(60000, 2) +
                           LittleEndian(60000, 2) + LittleEndian(46 * 60000, 4) +
                           LittleEndian(0, 4) + LittleEndian(0, 2);
    PutLittleEndian(package, package.size() - 2, static_cast<uint64_t>(false_end.size()), 2);
    return package + false_end;
}

// The package with a comment of copies copies of its last record_size bytes: its end record,
// with the ZIP64 locator before it when record_size takes that in. Each copy points at the
// directory as the original does.
QByteArray WithEndRecordsInComment(QByteArray package, int copies, qsizetype record_size) {
    const QByteArray end = package.right(record_size);
    PutLittleEndian(package, package.size() - 2, static_cast<uint64_t>(copies * record_size), 2);
    for (int i = 0; i < copies; ++i)
        package += end;
    return package;
}

std::string LoadProblem(const QByteArray& package) {
    try {
        LoadThemePackageFromMemory(package, "bounds.tvt");
        return {};
    } catch (const ThemePackageError& error) {
        return error.what();
    }
}

struct bounds_case_t {
    const char* label;
    QByteArray package;
    const char* problem; // empty when the package loads
};

void PrintTo(const bounds_case_t& test, std::ostream* out) {
    *out << test.label;
}

class DirectoryBounds : public ::testing::TestWithParam<bounds_case_t> {};

TEST_P(DirectoryBounds, LoadsOrNamesTheLimit) {
    const bounds_case_t& test = GetParam();
    const std::string problem = LoadProblem(test.package);
    if (std::string_view(test.problem).empty())
        EXPECT_EQ(problem, "") << test.label;
    else
        EXPECT_NE(problem.find(test.problem), std::string::npos) << test.label << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryBounds,
    ::testing::Values(
        bounds_case_t{"as many members as allowed", ManyMembers(max_zip_members, 8), ""},
        bounds_case_t{"one member too many", ManyMembers(max_zip_members + 1, 8),
                      "the archive has too many members (4097, at most 4096)"},
        bounds_case_t{"long names", ManyMembers(300, 4000),
                      "the archive's directory is too large ("},
        bounds_case_t{"end record claims many members", WithEndClaim(SmallPackage(), 65535, 46),
                      "too many members (65535, at most 4096)"},
        bounds_case_t{"end record claims a huge directory",
                      WithEndClaim(SmallPackage(), 1, 0xFFFFFFF0),
                      "directory is too large (4294967280 bytes, at most 1048576)"},
        bounds_case_t{"a false end record in the comment", WithFalseEndInComment(SmallPackage()),
                      "too many members (60000"},
        bounds_case_t{"the end record repeated in the comment",
                      WithEndRecordsInComment(SmallPackage(), 2, end_size),
                      "the archive has too many end records (3, at most 1)"},
        bounds_case_t{"a ZIP64 locator and end record repeated in the comment",
                      WithEndRecordsInComment(WithZip64End(SmallPackage(), 1), 1, 20 + end_size),
                      "the archive has too many end records (2, at most 1)"},
        bounds_case_t{"ZIP64 end within the limits", WithZip64End(SmallPackage(), 1), ""},
        bounds_case_t{"ZIP64 end claims many members", WithZip64End(SmallPackage(), 300000),
                      "too many members (300000, at most 4096)"},
        bounds_case_t{"ZIP64 locator points past the end",
                      WithZip64End(SmallPackage(), 1, int64_t{1} << 40),
                      "the file is a damaged ZIP archive"},
        bounds_case_t{"ZIP64 locator points at the start", WithZip64End(SmallPackage(), 1, 0),
                      "the file is a damaged ZIP archive"}));

TEST(DirectoryBounds, AreCheckedOnFilesToo) {
    const std::string path = ScratchPath("crowded.tvt");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WithZip64End(SmallPackage(), 300000));
    file.close();
    EXPECT_EQ(ReadThemeName(path), "");
    try {
        LoadThemePackage(path);
        ADD_FAILURE() << "loaded";
    } catch (const ThemePackageError& error) {
        EXPECT_NE(std::string(error.what()).find("too many members (300000, at most 4096)"),
                  std::string::npos)
            << error.what();
    }
    std::remove(path.c_str());
}

} // namespace
} // namespace tilvora
