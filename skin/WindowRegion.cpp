#include "WindowRegion.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tilvora {

namespace {

// Which pixels of each row belong to the window, without converting the whole picture to
// 32 bits: an indexed picture is tested through its colour table, one of one bit a pixel as
// one byte a pixel.
class MaskRows {
  public:
    MaskRows(const QImage& picture, QRgb transparent) : cut(transparent & RGB_MASK) {
        const QImage::Format format = picture.format();
        indexed = format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
                  format == QImage::Format_MonoLSB;
        if (indexed) {
            image = picture.convertToFormat(QImage::Format_Indexed8);
            // An index beyond the table is black, as QImage reads and draws it.
            index_kept.fill(cut != 0);
            const QList<QRgb> colors = image.colorTable();
            for (qsizetype i = 0; i < colors.size() && i < 256; ++i)
                index_kept[static_cast<size_t>(i)] = (colors[i] & RGB_MASK) != cut;
        } else {
            image = picture.convertToFormat(QImage::Format_RGB32);
        }
    }
    // Rows a and b hold the same pixels, and so keep the same ones.
    bool SameRows(int a, int b) const {
        // The padding at the end of a row is left out: nobody wrote it.
        const auto bytes = (static_cast<size_t>(image.width()) * image.depth() + 7) / 8;
        return std::memcmp(image.constScanLine(a), image.constScanLine(b), bytes) == 0;
    }
    // One flag a pixel of row y, 1 where the pixel belongs to the window.
    void ReadRow(int y, std::vector<uint8_t>& kept) const {
        const uchar* line = image.constScanLine(y);
        const auto width = static_cast<size_t>(image.width());
        if (indexed) {
            for (size_t x = 0; x < width; ++x)
                kept[x] = index_kept[line[x]];
            return;
        }
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        for (size_t x = 0; x < width; ++x)
            kept[x] = (pixels[x] & RGB_MASK) != cut;
    }

  private:
    QRgb cut;
    QImage image;
    bool indexed = false;
    std::array<uint8_t, 256> index_kept{};
};

} // namespace

std::optional<QRegion> RegionFromMask(const QImage& picture, QRgb transparent) {
    if (picture.isNull())
        return std::nullopt;
    const MaskRows mask(picture, transparent);
    const int width = picture.width();
    // One rectangle per horizontal run, given to QRegion::setRects in the banded y-x order it
    // takes, which is far faster than uniting run by run. A row that keeps the same pixels
    // as the row above makes the rectangles of that row's band one pixel taller: a shaped
    // window's rows are mostly alike, so most rows cost a comparison of two rows.
    std::vector<QRect> runs;
    size_t band_begin = 0;
    std::vector<uint8_t> kept(static_cast<size_t>(width));
    std::vector<uint8_t> kept_above;
    for (int y = 0; y < picture.height(); ++y) {
        const auto grow_band = [&] {
            for (size_t i = band_begin; i < runs.size(); ++i)
                runs[i].setBottom(y);
        };
        if (y > 0 && mask.SameRows(y - 1, y)) {
            grow_band();
            continue;
        }
        mask.ReadRow(y, kept);
        if (y > 0 && kept == kept_above) {
            grow_band();
            continue;
        }
        band_begin = runs.size();
        int x = 0;
        while (x < width) {
            while (x < width && kept[static_cast<size_t>(x)] == 0)
                ++x;
            const int start = x;
            while (x < width && kept[static_cast<size_t>(x)] != 0)
                ++x;
            if (x == start)
                continue;
            if (runs.size() == max_region_runs)
                return std::nullopt;
            runs.emplace_back(start, y, x - start, 1);
        }
        kept_above = kept;
    }
    if (runs.empty())
        return std::nullopt;
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace tilvora
