#include "PictureCopy.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace tilvora {

namespace {

qreal PainterRatio(const QPainter& painter) {
    return painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
}

// A line's width in device pixels: one at ratio 1 and at the ratios just above.
int LineWidth(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// Device pixels from start to end, or width of them from start when the side is one theme
// pixel long.
std::pair<int, int> DeviceSpan(int start, int end, qreal ratio) {
    const int first = static_cast<int>(std::lround(start * ratio));
    if (end - start == 1)
        return {first, first + LineWidth(ratio)};
    return {first, static_cast<int>(std::lround(end * ratio))};
}

} // namespace

QRect EdgeRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (left >= right || top >= bottom || !InRange(left) || !InRange(top) || !InRange(right) ||
        !InRange(bottom))
        return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
}

QRect DeviceRect(const QRect& rect, qreal ratio) {
    if (ratio == 1.0)
        return rect;
    const auto scaled = [ratio](int value) { return std::lround(value * ratio); };
    return EdgeRect(scaled(rect.left()), scaled(rect.top()), scaled(rect.left() + rect.width()),
                    scaled(rect.top() + rect.height()));
}

void CopyRect(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source) {
    CopyPixels(painter, target, picture, DeviceRect(source, picture.devicePixelRatio()));
}

void CopyPixels(QPainter& painter, const QRect& target, const QImage& picture,
                const QRect& pixels) {
    if (target.isEmpty() || !pixels.intersects(picture.rect()))
        return;
    painter.drawImage(target, picture, pixels);
}

void FillLine(QPainter& painter, const QRect& rect, const QColor& color) {
    if (rect.isEmpty())
        return;
    const qreal ratio = PainterRatio(painter);
    if (ratio == 1.0) {
        painter.fillRect(rect, color);
        return;
    }
    // The painter maps theme pixels to device pixels by ratio and rounds each edge: an edge
    // at a whole device pixel divided by ratio comes back to that pixel.
    const auto [left, right] = DeviceSpan(rect.left(), rect.left() + rect.width(), ratio);
    const auto [top, bottom] = DeviceSpan(rect.top(), rect.top() + rect.height(), ratio);
    painter.fillRect(
        QRectF(QPointF(left / ratio, top / ratio), QPointF(right / ratio, bottom / ratio)), color);
}

void FillFrame(QPainter& painter, const QRect& rect, const QColor& color) {
    if (rect.isEmpty())
        return;
    FillLine(painter, QRect(rect.left(), rect.top(), rect.width(), 1), color);
    FillLine(painter, QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    FillLine(painter, QRect(rect.left(), rect.top(), 1, rect.height()), color);
    FillLine(painter, QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

} // namespace tilvora
