// Painting at a device pixel ratio above 1: the pictures the window draws are taken at twice the
// size and brought to the ratio, and the painter draws from them into a face of that ratio, with
// lines on whole device pixels.
#include "BoardPainter.h"
#include "PictureCopy.h"
#include "ScaledPictures.h"
#include "ThemeLayout.h"
#include "ThemePackage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <vector>

namespace tilvora {
namespace {

constexpr QRgb untouched = qRgb(255, 0, 255);
const std::vector<qreal> ratios{1.25, 1.5, 2, 3};

QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
    return image;
}

// A device pixel ratio's whole device pixels of a line one theme pixel wide.
int LineWidth(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

TEST(ScaledPictures, EachRatioDrawsFromThePicturesAtTwiceTheSize) {
    for (const qreal ratio : std::vector<qreal>{1, 1.25, 1.5, 2, 3}) {
        SCOPED_TRACE(ratio);
        theme_t theme;
        theme.bmp_font = Gradient(20, 10);
        theme.bmp_font_2x = Gradient(40, 20);
        theme.bmp_digits = Gradient(8, 4); // a picture without one at twice the size
        theme.bmp_mask = Gradient(20, 10);
        theme.bmp_mask_2x = Gradient(40, 20);
        const QImage digits = theme.bmp_digits;
        ScalePicturesToRatio(theme, ratio);
        const QImage expected_font = ratio == 1 ? Gradient(20, 10) : Gradient(40, 20);
        EXPECT_EQ(theme.bmp_font.size(), QSize(20, 10) * ratio);
        EXPECT_EQ(theme.bmp_font.devicePixelRatio(), ratio);
        EXPECT_EQ(theme.bmp_font.format(), QImage::Format_RGB32);
        if (ratio == 1 || ratio == 2)
            EXPECT_EQ(theme.bmp_font, expected_font);
        EXPECT_EQ(theme.bmp_digits, digits) << "enlarged by the painter as before";
        EXPECT_EQ(theme.bmp_mask, Gradient(20, 10)) << "the shape comes from the mask itself";
        for (const theme_picture_t& picture : theme_pictures)
            EXPECT_TRUE((theme.*picture.image_2x).isNull()) << picture.member_2x;
    }
}

// The shipped theme painted at a ratio over an untouched face of that ratio.
class ScaledBoard : public ::testing::TestWithParam<qreal> {
  protected:
    static const theme_t& ShippedTheme() {
        static const theme_t theme =
            LoadThemePackage(TILVORA_DEFAULT_THEME, picture_set_t::with_2x);
        return theme;
    }
    void Paint() {
        canvas = QImage(DeviceSize(standard.bmp_normal.size(), ratio), QImage::Format_RGB32);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(untouched);
        QPainter painter(&canvas);
        PaintBoardAndPanels(painter, theme, logic, {});
    }
    // The device pixels of a board cell inside its grid lines.
    QRect CellInside(int c, int r) const {
        const QRect cell(theme.grid_left + c * theme.cell_width,
                         theme.grid_top + r * theme.cell_height, theme.cell_width,
                         theme.cell_height);
        const int line = LineWidth(ratio);
        return DeviceRect(cell, ratio).adjusted(line, line, 0, 0);
    }

    const qreal ratio = GetParam();
    const theme_t& standard = ShippedTheme();
    theme_t theme = [this] {
        theme_t scaled = ShippedTheme();
        ScalePicturesToRatio(scaled, ratio);
        return scaled;
    }();
    QuandelLogic logic{[] { return 0; }, 1u};
    QImage canvas;
};

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledBoard, ::testing::ValuesIn(ratios), [](const auto& info) {
    return "r" + std::to_string(static_cast<int>(info.param * 100));
});

TEST_P(ScaledBoard, EveryGridLineIsEquallyWideInWholeDevicePixels) {
    // Cells of an odd size put every other line at an odd theme pixel: at 1.5 and 1.25 these
    // lie half way between device pixels.
    theme.cell_width = theme.cell_height = 31;
    theme.grid_right = theme.grid_left + 10 * 31;
    theme.grid_bottom = theme.grid_top + 10 * 31;
    Paint();
    const QRgb pen = layout::grid_line.rgb();
    // Across the middle of an empty row and down the middle of an empty column.
    const int middle = theme.grid_top + 5 * theme.cell_height + theme.cell_height / 2;
    const int y = static_cast<int>(std::lround(middle * ratio));
    const int x = static_cast<int>(
        std::lround((theme.grid_left + 5 * theme.cell_width + theme.cell_width / 2) * ratio));
    const auto runs = [&](auto pixel, int length) {
        std::vector<int> widths;
        for (int i = 0; i < length; ++i) {
            if (pixel(i) != pen)
                continue;
            if (i == 0 || pixel(i - 1) != pen)
                widths.push_back(0);
            ++widths.back();
        }
        return widths;
    };
    const std::vector<int> expected(11, LineWidth(ratio));
    EXPECT_EQ(runs([&](int i) { return canvas.pixel(i, y); }, canvas.width()), expected);
    EXPECT_EQ(runs([&](int i) { return canvas.pixel(x, i); }, canvas.height()), expected);
}

TEST_P(ScaledBoard, ALetterShowsItsTileAtTheRatio) {
    cell_t& cell = logic.Cell(2, 3);
    cell.letter = 'q';
    cell.state = csIdle;
    cell.frame = 1;
    Paint();
    const QRect tile(32, ('q' - 'a') * 32, 32, 32);
    const int line = LineWidth(ratio);
    const QRect source = DeviceRect(tile, ratio).adjusted(line, line, 0, 0);
    EXPECT_EQ(canvas.copy(CellInside(2, 3)), theme.bmp_font.copy(source));
    if (ratio == 2) // drawn at twice the size, not enlarged
        EXPECT_EQ(canvas.copy(CellInside(2, 3)), standard.bmp_font_2x.copy(source));
    EXPECT_NE(canvas.copy(CellInside(2, 3)),
              standard.bmp_font.copy(tile.adjusted(1, 1, 0, 0)).scaled(CellInside(2, 3).size()));
}

} // namespace
} // namespace tilvora
