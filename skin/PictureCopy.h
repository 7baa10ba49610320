// Rectangles given by their edges and copies between pictures, shared by the skin and the
// board painter. Coordinates are theme pixels, those of the pictures def.ini describes; a
// picture or painter at a higher device pixel ratio (QImage::devicePixelRatio) has that many
// device pixels to a theme pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdint>

namespace tilvora {

// Far beyond any window or picture, and far from the ends of Qt's int coordinates.
inline constexpr int64_t coordinate_limit = int64_t{1} << 24;

inline bool InRange(int64_t value) {
    return value > -coordinate_limit && value < coordinate_limit;
}

// The rectangle with these edges, left and top included, right and bottom excluded. Geometry
// that no window reaches gives an empty rectangle, so an absurd theme draws nothing there.
QRect EdgeRect(int64_t left, int64_t top, int64_t right, int64_t bottom);

// The device pixels under rect at ratio: each edge times ratio, rounded, so rectangles that
// share an edge share it in device pixels too.
QRect DeviceRect(const QRect& rect, qreal ratio);

// Copies source of picture into target, scaled when the sizes differ. A source outside the
// picture draws nothing; one partly outside is clipped by Qt to the picture, together with
// the matching part of target, so nothing is ever read outside the picture.
void CopyRect(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source);
// The same from the picture's own pixels, whatever its ratio.
void CopyPixels(QPainter& painter, const QRect& target, const QImage& picture, const QRect& pixels);

// Fills rect, where a side of one theme pixel is a line: it covers the same whole number of
// device pixels wherever it lies (one at ratio 1), so every grid line and frame is equally
// sharp at a fractional ratio too.
void FillLine(QPainter& painter, const QRect& rect, const QColor& color);
// The four sides of rect, one theme pixel wide, as FillLine draws them.
void FillFrame(QPainter& painter, const QRect& rect, const QColor& color);

} // namespace tilvora
