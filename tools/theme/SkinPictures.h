// A theme's window: its background in the three button looks, and its shape.
#pragma once

#include "ThemeArt.h"
#include "ThemeStyle.h"

#include <QImage>

namespace tilvora {

enum class ButtonLook { normal, over, pressed };

// The whole window with every button in one look, at scale device pixels to a theme pixel.
QImage PaintWindow(ButtonLook look, const theme_fonts_t& fonts, const theme_style_t& style,
                   int scale = 1);
// Black where the window is, white where it is cut away (rounded corners).
QImage PaintWindowMask(int scale = 1);

} // namespace tilvora
