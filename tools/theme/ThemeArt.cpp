/*
 * Implements the shared painting helpers: a canvas sized in device pixels but painted in theme
 * pixels, an unhinted antialiased font, a per-channel colour blend, and the letter tile.
 * PaintLetterTile paints the halo, drop shadow, face, top highlight and letter in that order, each
 * over the last, with colours from TileLook for the given glow, and restores the painter's state
 * afterwards.
 */
#include "ThemeArt.h"

#include "ThemeStyle.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace tilvora {

QImage ScaledCanvas(int width, int height, int scale, const QColor& fill) {
    // The buffer is scale times larger on each side; the device pixel ratio set next lets QPainter
    // keep theme-pixel coordinates, so 672 wide at scale 2 is 1344 device pixels.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QFont PixelFont(const QString& family, int pixel_size, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(pixel_size);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor Mix(const QColor& from, const QColor& to, double amount) {
    const double t = std::clamp(amount, 0.0, 1.0);
    // Rounds half up per channel, alpha included; amount is clamped first, so values outside 0 to
    // 1 give the end colours. Example: red 0 to 200 at 0.25 gives 50.5, truncated to 50.
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

void PaintLetterTile(QPainter& painter, const QRectF& cell, QChar letter, double glow,
                     const theme_fonts_t& fonts, const tile_style_t& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Clipping keeps the halo and the lifted tile inside this cell, so neighbouring cells are not
    // painted over.
    painter.setClipRect(cell);
    if (glow > 0) {
        QRadialGradient halo(cell.center(), cell.width() * 0.62);
        QColor inner = style.halo;
        // Scaled by both glow and the style's own alpha, so a transparent halo colour gives no
        // halo even at full glow.
        inner.setAlphaF(0.85 * glow * style.halo.alphaF());
        QColor outer = style.halo;
        outer.setAlpha(0);
        halo.setColorAt(0.55, inner);
        halo.setColorAt(1.0, outer);
        painter.fillRect(cell, halo);
    }
    const tile_look_t look = TileLook(style, glow);
    const double lift = 2.0 * glow;
    // At full glow the tile rises two pixels. Its shadow, offset from the moved tile, rises only
    // half as far, so the gap under the tile widens from 1.5 to 2.5 pixels.
    const QRectF tile = cell.adjusted(2.5, 2.5 - lift, -2.5, -3.0 - lift);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.shadow);
    painter.drawRoundedRect(tile.translated(0, 1.5 + lift * 0.5), 5, 5);

    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0, look.face_top);
    face.setColorAt(1, look.face_bottom);
    painter.setBrush(face);
    painter.setPen(QPen(look.border, look.border_width));
    painter.drawRoundedRect(tile, 5, 5);
    painter.setPen(QPen(style.highlight, 1));
    painter.drawLine(QPointF(tile.left() + 4, tile.top() + 1.5),
                     QPointF(tile.right() - 4, tile.top() + 1.5));

    painter.setFont(PixelFont(fonts.sans, style.letter_size));
    painter.setPen(look.ink);
    // The one-pixel bottom inset nudges the centred letter up; the letter is always drawn in upper
    // case.
    painter.drawText(tile.adjusted(0, 0, 0, -1), Qt::AlignCenter, QString(letter.toUpper()));
    painter.restore();
}

} // namespace tilvora
