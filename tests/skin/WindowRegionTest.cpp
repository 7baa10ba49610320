#include "WindowRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvora {
namespace {

const QRgb white = qRgb(255, 255, 255);

TEST(RegionFromMask, CutsAwayExactlyTheTransparentColour) {
    QImage mask(8, 4, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixel(0, 0, white);
    mask.setPixel(7, 0, white);
    mask.setPixel(3, 0, qRgb(254, 255, 255)); // near white belongs to the window
    mask.setPixel(4, 2, white);
    const auto region = RegionFromMask(mask, white);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->boundingRect(), QRect(0, 0, 8, 4));
    for (const QPoint cut : {QPoint(0, 0), QPoint(7, 0), QPoint(4, 2)})
        EXPECT_FALSE(region->contains(cut)) << cut.x() << "," << cut.y();
    for (const QPoint kept : {QPoint(1, 0), QPoint(3, 0), QPoint(6, 0), QPoint(3, 2), QPoint(5, 2),
                              QPoint(0, 3), QPoint(7, 3)})
        EXPECT_TRUE(region->contains(kept)) << kept.x() << "," << kept.y();
}

TEST(RegionFromMask, AnyTransparentColourAnyPictureFormat) {
    for (const QImage::Format format :
         {QImage::Format_Indexed8, QImage::Format_Mono, QImage::Format_MonoLSB}) {
        QImage mask(3, 1, format);
        mask.setColorTable({qRgb(255, 0, 255), qRgb(10, 20, 30)});
        mask.setPixel(0, 0, 0);
        mask.setPixel(1, 0, 1);
        mask.setPixel(2, 0, 0);
        const auto region = RegionFromMask(mask, qRgb(255, 0, 255));
        ASSERT_TRUE(region) << format;
        EXPECT_EQ(*region, QRegion(1, 0, 1, 1)) << format;
    }
}

TEST(RegionFromMask, AnIndexBeyondTheColourTableIsBlack) {
    // A BMP may use indices its colour table lacks; QImage reads and draws them black.
    QImage mask(2, 1, QImage::Format_Indexed8);
    mask.setColorTable({white});
    mask.bits()[0] = 0;
    mask.bits()[1] = 7;
    EXPECT_EQ(RegionFromMask(mask, white), QRegion(1, 0, 1, 1));
    EXPECT_EQ(RegionFromMask(mask, qRgb(0, 0, 0)), QRegion(0, 0, 1, 1));
}

TEST(RegionFromMask, NoRegionForAnAllWhiteOrEmptyPicture) {
    QImage all_white(16, 16, QImage::Format_RGB32);
    all_white.fill(white);
    EXPECT_FALSE(RegionFromMask(all_white, white));
    EXPECT_FALSE(RegionFromMask(QImage(), white));
}

// Rows that keep the same pixels share their rectangles, whatever colours the rows hold; the
// region still holds exactly the kept pixels.
TEST(RegionFromMask, RowsAlikeShareTheirRectangles) {
    // Rows 0-1 keep x 1-2 and 5; rows 2-4 keep x 0-6 (row 3 in another colour); row 5 as row 0.
    const std::vector<std::string> rows{".##..#..", ".##..#..", "#######.",
                                        "ooooooo.", "#######.", ".##..#.."};
    QImage mask(8, static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            mask.setPixel(x, y, c == '.' ? white : c == '#' ? qRgb(0, 0, 0) : qRgb(9, 9, 9));
        }
    }
    const auto region = RegionFromMask(mask, white);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->rectCount(), 2 + 1 + 2);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            EXPECT_EQ(region->contains(QPoint(x, y)), mask.pixel(x, y) != white) << x << "," << y;
    }
}

// A mask of rows of single black pixels between white ones, 256 runs a row, each row unlike the
// one above it, with runs runs in all.
QImage RunsMask(size_t runs) {
    constexpr int runs_per_row = 256;
    const int rows = static_cast<int>((runs + runs_per_row - 1) / runs_per_row);
    QImage mask(2 * runs_per_row, rows, QImage::Format_RGB32);
    mask.fill(white);
    for (size_t run = 0; run < runs; ++run)
        mask.setPixel(static_cast<int>(2 * (run % runs_per_row) + run / runs_per_row % 2),
                      static_cast<int>(run / runs_per_row), qRgb(0, 0, 0));
    return mask;
}

TEST(RegionFromMask, AMaskOfMoreRunsThanAllowedLeavesTheWindowWhole) {
    const auto at_the_cap = RegionFromMask(RunsMask(max_region_runs), white);
    ASSERT_TRUE(at_the_cap);
    EXPECT_EQ(static_cast<size_t>(at_the_cap->rectCount()), max_region_runs);
    EXPECT_FALSE(RegionFromMask(RunsMask(max_region_runs + 1), white));
}

} // namespace
} // namespace tilvora
