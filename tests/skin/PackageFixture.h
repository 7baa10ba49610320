// Builds small theme packages for the tests of the reader and of the theme tool.
#pragma once

#include "PackageWriter.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace tilvora::testing {

// A path in the tests' temporary folder that no other test process uses: test programs, and
// each test of a discovered suite, run side by side, and the process id keeps their scratch
// files apart.
std::string ScratchPath(const std::string& name);

QByteArray BmpBytes(const QImage& image);
QImage SolidPicture(int width, int height, QColor color);
// A BMP header that states the given size and carries no pixels.
QByteArray BmpHeader(int32_t width, int32_t height);
// The bytes of a ZIP archive holding the members.
QByteArray PackageBytes(const std::vector<package_member_t>& members);

// Little-endian fields, for editing the records of an archive.
void PutLittleEndian(QByteArray& bytes, qsizetype offset, uint64_t value, int count);
QByteArray LittleEndian(uint64_t value, int count);
uint64_t ReadLittleEndian(const QByteArray& bytes, qsizetype offset, int count);

} // namespace tilvora::testing
