// Writes ZIP archives deterministically: members in the given order, deflated, each with the
// same fixed modification time, so equal inputs give byte-identical packages.
#pragma once

#include <QByteArray>

#include <filesystem>
#include <string>
#include <vector>

namespace tilvora {

struct package_member_t {
    std::string name;
    QByteArray bytes;
};

// Writes the archive, then reopens it: throws std::runtime_error naming the archive unless
// it reads back with every member, in order, holding its bytes.
void WritePackage(const std::filesystem::path& path, const std::vector<package_member_t>& members);

// Every regular file directly in folder, sorted by name; subfolders are not packed. Throws
// std::runtime_error when the folder holds no def.ini, since a package without it is no theme.
std::vector<package_member_t> ReadThemeFolder(const std::filesystem::path& folder);

} // namespace tilvora
