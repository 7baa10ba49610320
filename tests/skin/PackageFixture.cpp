/*
 * Builds test inputs: scratch paths, BMP bytes and bare BMP headers, whole ZIP packages and
 * little-endian field edits. PackageBytes writes a package through WritePackage to a scratch file,
 * reads it back and deletes the file. The little-endian helpers then let tests patch that
 * archive's records in place.
 */
#include "PackageFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>

#include <atomic>

namespace tilvora::testing {

std::string ScratchPath(const std::string& name) {
    return ::testing::TempDir() + "tilvora_" + std::to_string(getpid()) + "_" + name;
}

QByteArray BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QImage SolidPicture(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// 54 bytes hold the 14-byte file header and a 40-byte info header; file size and pixel offset both
// say 54, so the stated size has no pixels behind it.
QByteArray BmpHeader(int32_t width, int32_t height) {
    QByteArray header(54, '\0');
    const auto put32 = [&](int offset, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    header[26] = 1;  // planes
    header[28] = 24; // bits per pixel
    return header;
}

QByteArray PackageBytes(const std::vector<package_member_t>& members) {
    // The atomic counter gives each call its own file name within a process, and ScratchPath's
    // process id separates processes.
    static std::atomic<int> counter = 0;
    const std::string path = ScratchPath("fixture_" + std::to_string(counter++) + ".zip");
    WritePackage(path, members);
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

// Writes the count low bytes, least significant first, and drops higher bytes; 0x0102 with count 2
// gives 02 01.
void PutLittleEndian(QByteArray& bytes, qsizetype offset, uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

QByteArray LittleEndian(uint64_t value, int count) {
    QByteArray bytes(count, '\0');
    PutLittleEndian(bytes, 0, value, count);
    return bytes;
}

// Walks from the last byte down, shifting left, so the byte at offset ends lowest; the reverse of
// PutLittleEndian for count up to 8.
uint64_t ReadLittleEndian(const QByteArray& bytes, qsizetype offset, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

} // namespace tilvora::testing
