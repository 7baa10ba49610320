/*
 * Replaces every theme picture that has a twice-size companion with that companion brought to the
 * screen's ratio, except the mask, then empties every companion.
 */
#include "ScaledPictures.h"

namespace tilvora {

// QSize times qreal rounds each side, so 100×50 at ratio 1.5 gives 150×75.
QSize DeviceSize(QSize size, qreal ratio) {
    return size * ratio;
}

void ScalePicturesToRatio(theme_t& theme, qreal ratio) {
    for (const theme_picture_t& picture : theme_pictures) {
        QImage& standard = theme.*picture.image;
        QImage& twice = theme.*picture.image_2x;
        if (ratio > 1 && !twice.isNull() && picture.image != &theme_t::bmp_mask) {
            const QSize size = DeviceSize(standard.size(), ratio);
            // At ratio 2 a matching companion is moved in unscaled; otherwise it is scaled
            // smoothly and converted to RGB32.
            QImage scaled =
                size == twice.size()
                    ? std::move(twice)
                    : twice.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
            scaled.setDevicePixelRatio(ratio);
            standard = std::move(scaled);
        }
        twice = QImage();
    }
}

} // namespace tilvora
