// The direct reader of uncompressed 24-, 8- and 4-bit BMPs gives exactly the picture Qt's reader
// gives, and leaves every other BMP, and any that does not hold all its rows, to Qt.
#include "PlainBmp.h"
#include "PackageFixture.h"
#include "ThemePicture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::BmpBytes;

// Every pixel different, so a row or channel out of place shows.
QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // qRgb keeps only the low byte of each channel, so the values wrap: at x = 7, y = 0 red is
    // 259, kept as 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 + y, y * 91 + x, (x ^ y) * 13));
    return image;
}

// Writes value little-endian, the order BMP header fields use: 0x12345678 at offset 10 puts 78,
// 56, 34, 12 into bytes 10 to 13.
void PutUint32(QByteArray& bytes, qsizetype at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t Uint32(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    // Reads the four bytes back from the highest, shifting each lower one in; the cast to uint8_t
    // keeps a byte above 127 from spreading sign bits over the value.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The rows stored top row first: a negative height.
QByteArray TopDown(QByteArray bytes, int width, int height) {
    // Offset 10 of the file header holds where the pixels start.
    const qsizetype offset = Uint32(bytes, 10);
    // A 24-bit row is padded to a multiple of four bytes: width 5 takes 15 bytes, padded to 16.
    // The row size assumes three bytes a pixel, so only 24-bit input fits.
    const qsizetype row = (width * 3 + 3) / 4 * 4;
    QByteArray rows;
    // The input's rows are stored bottom row first; taking them from the last stored row back to
    // the first puts the top row first.
    for (int y = height - 1; y >= 0; --y)
        rows += bytes.mid(offset + y * row, row);
    // The new rows are exactly as long as the old ones, so the file keeps its length and its
    // headers.
    bytes.replace(offset, rows.size(), rows);
    // Offset 22 holds the height; a height of 3 is written as 0xFFFFFFFD, the two's complement of
    // -3.
    PutUint32(bytes, 22, static_cast<uint32_t>(-height));
    return bytes;
}

// Bytes between the headers and the pixels, which the pixel offset skips.
QByteArray WithGap(QByteArray bytes) {
    const uint32_t offset = Uint32(bytes, 10);
    // Ten filler bytes go where the pixels began and the offset moves past them, so only a reader
    // that honours the offset finds the rows.
    bytes.insert(offset, QByteArray(10, '\x55'));
    PutUint32(bytes, 10, offset + 10);
    return bytes;
}

QByteArray WithResolution(QByteArray bytes) {
    // Offsets 38 and 42 hold the horizontal and vertical pixels per metre; two different values
    // show if a reader swaps or drops them.
    PutUint32(bytes, 38, 3780);
    PutUint32(bytes, 42, 2835);
    return bytes;
}

void PutUint16(QByteArray& bytes, qsizetype at, uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// A BMP of four bits a pixel from an indexed picture of at most 16 colours, as a mask is
// stored; stated_colours goes into the header (0: as many as four bits allow).
QByteArray FourBitBmp(const QImage& indexed, uint32_t stated_colours) {
    const QList<QRgb> table = indexed.colorTable();
    // A row of four bits a pixel is padded to 32 bits: width 5 takes 20 bits, one word of 4 bytes;
    // width 13 takes 52 bits, two words of 8 bytes.
    const qsizetype row = (indexed.width() * 4 + 31) / 32 * 4;
    // 14 bytes of file header and 40 of info header, then four bytes for each table entry: two
    // colours put the pixels at 62.
    const auto offset = static_cast<uint32_t>(54 + 4 * table.size());
    // Zero-filled, so every field left unwritten, the compression at 30 among them, stays zero, as
    // do each row's padding and unused half byte.
    QByteArray bytes(offset + row * indexed.height(), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutUint32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    PutUint32(bytes, 10, offset);
    PutUint32(bytes, 14, 40);
    PutUint32(bytes, 18, static_cast<uint32_t>(indexed.width()));
    // A positive height means the rows are stored bottom row first, which the row placement below
    // follows.
    PutUint32(bytes, 22, static_cast<uint32_t>(indexed.height()));
    PutUint16(bytes, 26, 1);
    PutUint16(bytes, 28, 4);
    PutUint32(bytes, 46, stated_colours);
    for (qsizetype i = 0; i < table.size(); ++i) {
        // Table entries are stored blue, green, red, with the fourth byte left zero.
        bytes[54 + 4 * i] = static_cast<char>(qBlue(table[i]));
        bytes[55 + 4 * i] = static_cast<char>(qGreen(table[i]));
        bytes[56 + 4 * i] = static_cast<char>(qRed(table[i]));
    }
    for (int y = 0; y < indexed.height(); ++y) {
        // Picture row y goes to stored row height - 1 - y: with height 3 the top row is stored
        // last.
        const qsizetype at = offset + (indexed.height() - 1 - y) * row;
        for (int x = 0; x < indexed.width(); ++x) {
            const int index = indexed.pixelIndex(x, y);
            // Two pixels share a byte, the even one in the high four bits; OR into the zeroed byte
            // keeps the neighbour, which holds only while every index is below 16.
            bytes[at + x / 2] =
                static_cast<char>(bytes[at + x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
    }
    return bytes;
}

// Noise of at most colours colours, indexed.
QImage IndexedNoise(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb(i * 16, 255 - i * 8, i * 3));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<uint>((x * 7 + y * 3) % colours));
    return image;
}

TEST(PlainBmp, GivesThePictureQtGives) {
    std::vector<QByteArray> pictures;
    // Widths 1 to 4 leave 1, 2, 3 and 0 padding bytes on a 24-bit row, every case there is; odd
    // widths leave a half byte unused in four-bit rows.
    for (const int width : {1, 2, 3, 4, 5, 6, 13, 38}) {
        const int height = 3;
        const QByteArray plain = BmpBytes(Noise(width, height));
        for (const QByteArray& bytes :
             {plain, TopDown(plain, width, height), WithGap(plain), WithResolution(plain)})
            pictures.push_back(bytes);
        pictures.push_back(BmpBytes(IndexedNoise(width, height, 200)));
        pictures.push_back(FourBitBmp(IndexedNoise(width, height, 2), 2)); // a mask
        // A stated count of 0 leaves the count to the bit depth.
        pictures.push_back(FourBitBmp(IndexedNoise(width, height, 16), 0));
    }
    for (const QByteArray& bytes : pictures) {
        // Qt's reader is the reference; a null picture here would mean the sample itself is
        // broken.
        const QImage qt = QImage::fromData(bytes, "BMP");
        ASSERT_FALSE(qt.isNull());
        const std::string label = std::to_string(qt.width()) + " pixels, " +
                                  std::to_string(qt.depth()) + " bits, " +
                                  std::to_string(qt.colorCount()) + " colours";
        const std::optional<QSize> size = PlainBmpSize(bytes);
        // An empty optional never equals a size, so this assertion stops the test before *size is
        // read.
        ASSERT_EQ(size, qt.size()) << label;
        const QImage image = DecodePlainBmp(bytes, *size);
        EXPECT_EQ(image.format(), qt.format()) << label;
        EXPECT_EQ(image.colorTable(), qt.colorTable()) << label;
        EXPECT_EQ(image, qt) << label;
        EXPECT_EQ(image.dotsPerMeterX(), qt.dotsPerMeterX()) << label;
        EXPECT_EQ(image.dotsPerMeterY(), qt.dotsPerMeterY()) << label;
        // The theme picture path must give Qt's picture as well.
        EXPECT_EQ(DecodeThemePicture(bytes, 64, 64 * 64), qt) << label;
    }
}

TEST(PlainBmp, LeavesOtherAndShortBmpsToQt) {
    const QByteArray plain = BmpBytes(Noise(5, 4));
    // Each case not built whole is the plain file with one 32-bit field changed.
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
        {"one bit a pixel", BmpBytes(Noise(5, 4).convertToFormat(QImage::Format_Mono))},
        {"more colours than four bits index", FourBitBmp(IndexedNoise(5, 4, 2), 17)},
        {"pixels inside the colour table",
         [] {
             // Sixteen colours make a 64-byte table, so the pixels start at 118; 54 + 15 * 4 = 114
             // puts the offset inside the last table entry.
             QByteArray bytes = FourBitBmp(IndexedNoise(5, 4, 16), 0);
             PutUint32(bytes, 10, 54 + 15 * 4);
             return bytes;
         }()},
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
    // Every case must be refused, which leaves the file to Qt.
    for (const auto& test : cases)
        EXPECT_EQ(PlainBmpSize(test.bytes), std::nullopt) << test.name;
}

} // namespace
} // namespace tilvora
