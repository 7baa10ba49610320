#include "PictureCopy.h"

namespace tilvora {

QRect EdgeRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (left >= right || top >= bottom || !InRange(left) || !InRange(top) || !InRange(right) ||
        !InRange(bottom))
        return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
}

void CopyRect(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source) {
    if (target.isEmpty() || !source.intersects(picture.rect()))
        return;
    painter.drawImage(target, picture, source);
}

} // namespace tilvora
