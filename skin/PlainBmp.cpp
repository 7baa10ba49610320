#include "PlainBmp.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace tilvora {
namespace {

constexpr qsizetype file_header_bytes = 14;
constexpr uint32_t info_header_bytes = 40;

uint32_t Uint32At(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData() + at);
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t Uint16At(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData() + at);
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

int32_t Int32At(const QByteArray& bytes, qsizetype at) {
    return static_cast<int32_t>(Uint32At(bytes, at));
}

// Rows are padded to whole 32-bit words.
uint64_t RowBytes(int32_t width) {
    return (uint64_t{static_cast<uint32_t>(width)} * 3 + 3) / 4 * 4;
}

uint32_t LoadUint32(const uint8_t* in) {
    uint32_t value;
    std::memcpy(&value, in, sizeof value);
    return value;
}

// A stored pixel is blue, green, red: read as a little-endian word, the 0x00RRGGBB of QRgb.
// Four pixels are three whole words.
void ConvertRow(const uint8_t* in, QRgb* out, int width) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    constexpr uint32_t opaque = 0xff000000u;
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        const uint32_t a = LoadUint32(in);
        const uint32_t b = LoadUint32(in + 4);
        const uint32_t c = LoadUint32(in + 8);
        out[x] = opaque | (a & 0xffffffu);
        out[x + 1] = opaque | a >> 24 | (b & 0xffffu) << 8;
        out[x + 2] = opaque | b >> 16 | (c & 0xffu) << 16;
        out[x + 3] = opaque | c >> 8;
    }
    for (; x < width; ++x, in += 3)
        out[x] = opaque | uint32_t{in[2]} << 16 | uint32_t{in[1]} << 8 | in[0];
}

} // namespace

std::optional<QSize> PlainBmpSize(const QByteArray& bytes) {
    if (bytes.size() < file_header_bytes + info_header_bytes || !bytes.startsWith("BM"))
        return std::nullopt;
    const uint32_t offset = Uint32At(bytes, 10);
    if (Uint32At(bytes, 14) != info_header_bytes || Uint16At(bytes, 26) != 1 ||
        Uint16At(bytes, 28) != 24 || Uint32At(bytes, 30) != 0)
        return std::nullopt;
    const int32_t width = Int32At(bytes, 18);
    const int32_t height = Int32At(bytes, 22);
    if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min())
        return std::nullopt;
    const uint64_t rows = height < 0 ? uint64_t(-int64_t{height}) : uint64_t(height);
    const auto size = static_cast<uint64_t>(bytes.size());
    if (offset < file_header_bytes + info_header_bytes || offset > size ||
        (size - offset) / RowBytes(width) < rows)
        return std::nullopt;
    return QSize(width, static_cast<int>(rows));
}

QImage DecodePlainBmp(const QByteArray& bytes, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const bool top_down = Int32At(bytes, 22) < 0;
    const auto row_bytes = static_cast<qsizetype>(RowBytes(size.width()));
    const auto* row = reinterpret_cast<const uint8_t*>(bytes.constData() + Uint32At(bytes, 10));
    for (int y = 0; y < size.height(); ++y, row += row_bytes)
        ConvertRow(row,
                   reinterpret_cast<QRgb*>(image.scanLine(top_down ? y : size.height() - 1 - y)),
                   size.width());
    const int32_t x_per_meter = Int32At(bytes, 38);
    const int32_t y_per_meter = Int32At(bytes, 42);
    if (x_per_meter > 0)
        image.setDotsPerMeterX(x_per_meter);
    if (y_per_meter > 0)
        image.setDotsPerMeterY(y_per_meter);
    return image;
}

} // namespace tilvora
