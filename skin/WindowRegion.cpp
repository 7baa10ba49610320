#include "WindowRegion.h"

#include <array>
#include <cstdint>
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
    // One rectangle per horizontal run; rows of height 1 in x order already form the banded
    // y-x order that QRegion::setRects takes, which is far faster than uniting run by run.
    std::vector<QRect> runs;
    std::vector<uint8_t> kept(static_cast<size_t>(width));
    for (int y = 0; y < picture.height(); ++y) {
        mask.ReadRow(y, kept);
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
    }
    if (runs.empty())
        return std::nullopt;
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace tilvora
