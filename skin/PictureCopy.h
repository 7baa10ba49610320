// Rectangles given by their edges and copies between pictures, shared by the skin and the
// board painter.
#pragma once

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

// Copies source of picture into target, scaled when the sizes differ. A source outside the
// picture draws nothing; one partly outside is clipped by Qt to the picture, together with
// the matching part of target, so nothing is ever read outside the picture.
void CopyRect(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source);

} // namespace tilvora
