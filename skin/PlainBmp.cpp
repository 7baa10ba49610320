#include "PlainBmp.h"

#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#define TILVORA_X86_VECTORS 1
#endif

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
uint64_t RowBytes(int32_t width, int bits) {
    return (uint64_t{static_cast<uint32_t>(width)} * static_cast<uint64_t>(bits) + 31) / 32 * 4;
}

// The entries of the colour table that follows the info header: the count stated, or all
// the bit count allows when none is.
uint32_t ColourCount(const QByteArray& bytes, int bits) {
    if (bits == 24)
        return 0;
    const uint32_t stated = Uint32At(bytes, 46);
    return stated != 0 ? stated : 1u << bits;
}

uint32_t LoadUint32(const uint8_t* in) {
    uint32_t value;
    std::memcpy(&value, in, sizeof value);
    return value;
}

#ifdef TILVORA_X86_VECTORS
// Four pixels a step with one byte shuffle, on processors that have it; the 16 bytes read
// stay within the row: the loop stops six pixels before its end.
__attribute__((target("ssse3"))) int ConvertPixelsByFour(const uint8_t* in, QRgb* out, int width) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int x = 0;
    for (; x + 6 <= width; x += 4, in += 12) {
        const __m128i stored = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_shuffle_epi8(stored, spread), opaque));
    }
    return x;
}

bool ProcessorShuffles() {
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    return shuffles;
}
#endif

// A stored pixel is blue, green, red: read as a little-endian word, the 0x00RRGGBB of QRgb.
// Four pixels are three whole words.
void ConvertRow(const uint8_t* in, QRgb* out, int width) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    constexpr uint32_t opaque = 0xff000000u;
    int x = 0;
#ifdef TILVORA_X86_VECTORS
    if (ProcessorShuffles()) {
        x = ConvertPixelsByFour(in, out, width);
        in += 3 * x;
    }
#endif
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

// Indexes of four or eight bits, the first pixel of a byte in its high half.
void CopyIndexRow(const uint8_t* in, uchar* out, int width, int bits) {
    if (bits == 8) {
        std::memcpy(out, in, static_cast<size_t>(width));
        return;
    }
    const int pairs = width / 2;
    int i = 0;
#ifdef TILVORA_X86_VECTORS
    // Sixteen pixels from eight bytes: the high halves and the low ones, interleaved.
    const __m128i low_half = _mm_set1_epi8(0x0f);
    for (; i + 8 <= pairs; i += 8) {
        const __m128i stored = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
        const __m128i high = _mm_and_si128(_mm_srli_epi16(stored, 4), low_half);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i),
                         _mm_unpacklo_epi8(high, _mm_and_si128(stored, low_half)));
    }
#endif
    for (; i < pairs; ++i) {
        out[2 * i] = in[i] >> 4;
        out[2 * i + 1] = in[i] & 0x0f;
    }
    if (width % 2 != 0)
        out[width - 1] = in[pairs] >> 4;
}

// The colour table as Qt reads it: blue, green, red and a byte unused, opaque.
QList<QRgb> ColourTable(const QByteArray& bytes, uint32_t count) {
    QList<QRgb> table;
    table.reserve(count);
    const auto* entry =
        reinterpret_cast<const uint8_t*>(bytes.constData() + file_header_bytes + info_header_bytes);
    for (uint32_t i = 0; i < count; ++i, entry += 4)
        table.append(qRgb(entry[2], entry[1], entry[0]));
    return table;
}

} // namespace

std::optional<QSize> PlainBmpSize(const QByteArray& bytes) {
    if (bytes.size() < file_header_bytes + info_header_bytes || !bytes.startsWith("BM"))
        return std::nullopt;
    const uint32_t offset = Uint32At(bytes, 10);
    const int bits = Uint16At(bytes, 28);
    if (Uint32At(bytes, 14) != info_header_bytes || Uint16At(bytes, 26) != 1 ||
        (bits != 4 && bits != 8 && bits != 24) || Uint32At(bytes, 30) != 0)
        return std::nullopt;
    const int32_t width = Int32At(bytes, 18);
    const int32_t height = Int32At(bytes, 22);
    if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min())
        return std::nullopt;
    const uint32_t colours = ColourCount(bytes, bits);
    if (bits != 24 && colours > 1u << bits)
        return std::nullopt;
    // The pixels start after the colour table, as the offset says.
    const uint64_t pixels_from = uint64_t{file_header_bytes + info_header_bytes} + 4 * colours;
    const uint64_t rows = height < 0 ? uint64_t(-int64_t{height}) : uint64_t(height);
    const auto size = static_cast<uint64_t>(bytes.size());
    if (offset < pixels_from || offset > size || (size - offset) / RowBytes(width, bits) < rows)
        return std::nullopt;
    return QSize(width, static_cast<int>(rows));
}

QImage DecodePlainBmp(const QByteArray& bytes, QSize size) {
    const int bits = Uint16At(bytes, 28);
    QImage image(size, bits == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    if (bits != 24)
        image.setColorTable(ColourTable(bytes, ColourCount(bytes, bits)));
    const bool top_down = Int32At(bytes, 22) < 0;
    const auto row_bytes = static_cast<qsizetype>(RowBytes(size.width(), bits));
    const auto* row = reinterpret_cast<const uint8_t*>(bytes.constData() + Uint32At(bytes, 10));
    for (int y = 0; y < size.height(); ++y, row += row_bytes) {
        uchar* line = image.scanLine(top_down ? y : size.height() - 1 - y);
        if (bits == 24)
            ConvertRow(row, reinterpret_cast<QRgb*>(line), size.width());
        else
            CopyIndexRow(row, line, size.width(), bits);
    }
    const int32_t x_per_meter = Int32At(bytes, 38);
    const int32_t y_per_meter = Int32At(bytes, 42);
    if (x_per_meter > 0)
        image.setDotsPerMeterX(x_per_meter);
    if (y_per_meter > 0)
        image.setDotsPerMeterY(y_per_meter);
    return image;
}

} // namespace tilvora
