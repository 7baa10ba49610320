// A theme's pictures made ready for a screen of some device pixel ratio.
#pragma once

#include "ThemePackage.h"

#include <QSize>

namespace tilvora {

// The size in device pixels of something size theme pixels large, rounded as Qt rounds a
// window's size.
QSize DeviceSize(QSize size, qreal ratio);

// Above ratio 1 each picture the window draws (normal, over, pressed, font, digits, exp) that
// has a picture at twice the size is replaced by that one brought to the ratio: as it is at
// 2, scaled smoothly down or up at any other ratio, and marked with the ratio so that the
// painter copies it into theme coordinates. A picture without one stays as it is and is
// enlarged pixel by pixel as before. The pictures at twice the size are dropped in any case.
void ScalePicturesToRatio(theme_t& theme, qreal ratio);

} // namespace tilvora
