// The window's shape from a mask picture.
#pragma once

#include <QImage>
#include <QRegion>

#include <cstddef>
#include <optional>

namespace tilvora {

// A shape takes one rectangle per horizontal run of kept pixels; rows below that keep the same
// pixels make those rectangles taller. A checkerboard mask of the largest allowed size, which a
// package of 10 KB can hold, has 16.7 million runs: hundreds of megabytes and seconds to build,
// and more for the window system to apply. A shaped game window needs a few dozen.
inline constexpr size_t max_region_runs = size_t{1} << 16;

// The union of all pixels whose colour differs exactly from transparent (alpha ignored);
// nullopt for an empty picture, one without such a pixel, or one whose kept pixels take more
// than max_region_runs rectangles, each of which leaves the window whole.
std::optional<QRegion> RegionFromMask(const QImage& picture, QRgb transparent);

} // namespace tilvora
