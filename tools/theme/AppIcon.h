// The application icon in the default theme's colours: an ivory letter tile on the night-blue,
// gold-framed face of the game window. One list of shapes gives both the pictures of each size
// and the scalable SVG, so the two always agree.
#pragma once

#include "ThemeArt.h"

#include <QGradientStops>
#include <QImage>
#include <QPainterPath>

#include <string>
#include <vector>

namespace tilvora {

// The icon's side in the units of its shapes and of the SVG's view box.
inline constexpr int icon_units = 256;
// The sizes of the pictures installed beside the SVG.
inline constexpr int icon_sizes[] = {48, 64, 128, 256};

struct icon_shape_t {
    QPainterPath path;
    QGradientStops fill; // from the top to the bottom of the path's bounds; none when empty
    QColor pen;          // no outline when fully transparent
    double pen_width = 0;
};

// Needs a QGuiApplication (the letter is taken from the font).
std::vector<icon_shape_t> AppIconShapes(const theme_fonts_t& fonts);
// The shapes drawn on a transparent square of size pixels.
QImage PaintAppIcon(const std::vector<icon_shape_t>& shapes, int size);
// The shapes as an SVG document whose view box is icon_units square.
std::string AppIconSvg(const std::vector<icon_shape_t>& shapes);

} // namespace tilvora
