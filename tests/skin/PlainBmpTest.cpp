// The direct reader of uncompressed 24-bit BMPs gives exactly the picture Qt's reader gives,
// and leaves every other BMP, and any that does not hold all its rows, to Qt.
#include "PlainBmp.h"
#include "PackageFixture.h"
#include "ThemePicture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>

namespace tilvora {
namespace {

using testing::BmpBytes;

// Every pixel different, so a row or channel out of place shows.
QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 + y, y * 91 + x, (x ^ y) * 13));
    return image;
}

void PutUint32(QByteArray& bytes, qsizetype at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t Uint32(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The rows stored top row first: a negative height.
QByteArray TopDown(QByteArray bytes, int width, int height) {
    const qsizetype offset = Uint32(bytes, 10);
    const qsizetype row = (width * 3 + 3) / 4 * 4;
    QByteArray rows;
    for (int y = height - 1; y >= 0; --y)
        rows += bytes.mid(offset + y * row, row);
    bytes.replace(offset, rows.size(), rows);
    PutUint32(bytes, 22, static_cast<uint32_t>(-height));
    return bytes;
}

// Bytes between the headers and the pixels, which the pixel offset skips.
QByteArray WithGap(QByteArray bytes) {
    const uint32_t offset = Uint32(bytes, 10);
    bytes.insert(offset, QByteArray(10, '\x55'));
    PutUint32(bytes, 10, offset + 10);
    return bytes;
}

QByteArray WithResolution(QByteArray bytes) {
    PutUint32(bytes, 38, 3780);
    PutUint32(bytes, 42, 2835);
    return bytes;
}

TEST(PlainBmp, GivesThePictureQtGives) {
    for (const int width : {1, 2, 3, 4, 5, 13}) {
        const int height = 3;
        const QByteArray plain = BmpBytes(Noise(width, height));
        for (const QByteArray& bytes :
             {plain, TopDown(plain, width, height), WithGap(plain), WithResolution(plain)}) {
            const QImage qt = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(qt.isNull());
            const std::optional<QSize> size = PlainBmpSize(bytes);
            ASSERT_EQ(size, qt.size()) << width;
            const QImage image = DecodePlainBmp(bytes, *size);
            EXPECT_EQ(image, qt) << width;
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            EXPECT_EQ(image.dotsPerMeterX(), qt.dotsPerMeterX()) << width;
            EXPECT_EQ(image.dotsPerMeterY(), qt.dotsPerMeterY()) << width;
            EXPECT_EQ(DecodeThemePicture(bytes, 64, 64 * 64), qt) << width;
        }
    }
}

TEST(PlainBmp, LeavesOtherAndShortBmpsToQt) {
    const QByteArray plain = BmpBytes(Noise(5, 4));
    const auto changed = [&](qsizetype at, uint32_t value) {
        QByteArray bytes = plain;
        PutUint32(bytes, at, value);
        return bytes;
    };
    const struct {
        std::string name;
        QByteArray bytes;
    } cases[] = {
        {"one byte short", plain.left(plain.size() - 1)},
        {"headers only", plain.left(54)},
        {"32 bits a pixel", changed(28, 32)}, // and no compression
        {"8 bits a pixel", BmpBytes(Noise(5, 4).convertToFormat(QImage::Format_Indexed8))},
        {"compressed", changed(30, 1)},
        {"another header size", changed(14, 108)},
        {"pixels inside the headers", changed(10, 40)},
        {"pixels past the end", changed(10, static_cast<uint32_t>(plain.size() + 1))},
        {"no width", changed(18, 0)},
        {"negative width", changed(18, static_cast<uint32_t>(-5))},
        {"no height", changed(22, 0)},
        {"the lowest height", changed(22, 0x80000000u)},
        {"rows past the end", changed(22, 0x7fffffffu)},
    };
    for (const auto& test : cases)
        EXPECT_EQ(PlainBmpSize(test.bytes), std::nullopt) << test.name;
}

} // namespace
} // namespace tilvora
