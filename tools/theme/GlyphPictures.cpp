/*
 * Paints the glyph sheets a theme ships: a grid of letter tiles, a strip of seven-segment-style
 * digits, and a strip of explosion frames. Each picture starts from ScaledCanvas and is then drawn
 * in theme pixels, one cell per glyph or frame. The explosion is driven by a time t that runs from
 * 0 on the first frame to 1 on the last. PaintRays, PaintBurst and PaintSparks layer in that order
 * inside each frame's clip, and each draws its own part only within the t range where that part is
 * active.
 */
#include "GlyphPictures.h"

#include "ThemeLayout.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace tilvora {

QImage PaintFontPicture(const theme_fonts_t& fonts, const theme_style_t& style, int scale) {
    const int cell = layout::cell;
    QImage image =
        ScaledCanvas(panel_glyph_columns * cell, glyph_rows * cell, scale, style.board_fill);
    QPainter p(&image);
    // Row r holds the letter first_glyph_letter + r, and column c holds that letter lit to
    // letter_glow[c]; letter_glow has panel_glyph_columns entries, so every column has a glow
    // value.
    for (int row = 0; row < glyph_rows; ++row) {
        for (int column = 0; column < panel_glyph_columns; ++column)
            PaintLetterTile(p, QRectF(column * cell, row * cell, cell, cell),
                            QChar(first_glyph_letter + row), letter_glow[column], fonts,
                            style.tile);
    }
    return image;
}

QImage PaintDigitsPicture(const theme_fonts_t& fonts, const theme_style_t& style, int scale) {
    const int width = layout::digit_width;
    const int height = layout::digit_height;
    QImage image = ScaledCanvas(digit_glyphs * width, height, scale, style.display_fill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(PixelFont(fonts.sans, 25));
    for (int digit = 0; digit < digit_glyphs; ++digit) {
        const QRectF box(digit * width, 0, width, height);
        // The clip keeps the glow copies, shifted one pixel, from spilling into the neighbouring
        // digit cells.
        p.setClipRect(box);
        QColor ghost = style.digit;
        ghost.setAlpha(style.digit_ghost_alpha);
        p.setPen(ghost);
        // A faint "8" goes under every digit so that unlit segments show through, in the manner of
        // a segment display.
        p.drawText(box, Qt::AlignCenter, "8");
        QColor glow = style.digit;
        glow.setAlpha(style.digit_glow_alpha);
        p.setPen(glow);
        // Four copies shifted one pixel up, down, left and right, at glow alpha, give the digit a
        // soft halo before the full-colour digit is drawn on top.
        for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            p.drawText(box.translated(offset), Qt::AlignCenter, QString::number(digit));
        p.setPen(style.digit);
        p.drawText(box, Qt::AlignCenter, QString::number(digit));
    }
    return image;
}

namespace {

QColor WithAlpha(QColor color, double alpha) {
    // The alpha is clamped because the callers pass values like 1 - t*1.2, which go negative late
    // in the burst; at t = 0.9 that value is -0.08 and becomes 0.
    color.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return color;
}

void PaintBurst(QPainter& p, const QPointF& centre, double t, const explosion_style_t& style) {
    // A hot core that swells and fades, a shock ring, then smoke.
    const double core = 4 + 11 * std::sin(std::min(t * 1.6, 1.0) * std::numbers::pi / 2);
    QRadialGradient fire(centre, core);
    fire.setColorAt(0, WithAlpha(style.fire[0], 1 - t * 1.2));
    fire.setColorAt(0.35, WithAlpha(style.fire[1], 1 - t));
    fire.setColorAt(0.7, WithAlpha(style.fire[2], 0.9 - t));
    fire.setColorAt(1, WithAlpha(style.fire[3], 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawEllipse(centre, core, core);
    // The shock ring exists only while 0.05 < t < 0.75; its radius grows as 6+14t, and its alpha
    // 0.8*(1 - t/0.75) reaches zero just as the ring stops being drawn.
    if (t > 0.05 && t < 0.75) {
        const double ring = 6 + 14 * t;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(style.ring, 0.8 * (1 - t / 0.75)), style.ring_width - t));
        p.drawEllipse(centre, ring, ring);
    }
    // Smoke appears only in the second part of the burst, from t > 0.4, with a radius of 9+6t that
    // fades as 0.5*(1-t).
    if (t > 0.4) {
        const double smoke = 9 + 6 * t;
        QRadialGradient cloud(centre, smoke);
        cloud.setColorAt(0, WithAlpha(style.smoke, 0.5 * (1 - t)));
        cloud.setColorAt(1, WithAlpha(style.smoke, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(cloud);
        p.drawEllipse(centre, smoke, smoke);
    }
}

// Jagged flame rays for the first half of the burst.
void PaintRays(QPainter& p, const QPointF& centre, double t, const explosion_style_t& style) {
    // Rays stop at t = 0.6, which is where their alpha 1 - t/0.6 reaches zero.
    if (t >= 0.6)
        return;
    QPainterPath rays;
    const int points = 22;
    for (int i = 0; i < points; ++i) {
        // The 22 points alternate between tips (even i) and valleys (odd i). Every other tip
        // reaches only 0.75 as far, so long and short rays alternate. At t=0, tips sit at 7 and
        // valleys at 3.
        const double reach =
            i % 2 == 0 ? 7 + 17 * std::sqrt(t / 0.6) * (i % 4 == 0 ? 1.0 : 0.75) : 3 + 6 * t;
        // Adding t to the angle turns the star slightly from frame to frame.
        const double angle = i * 2 * std::numbers::pi / points + t;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        i == 0 ? rays.moveTo(point) : rays.lineTo(point);
    }
    rays.closeSubpath();
    QRadialGradient flame(centre, 22);
    flame.setColorAt(0, WithAlpha(style.rays[0], 1 - t / 0.6));
    flame.setColorAt(0.6, WithAlpha(style.rays[1], 0.9 * (1 - t / 0.6)));
    flame.setColorAt(1, WithAlpha(style.rays[2], 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawPath(rays);
}

void PaintSparks(QPainter& p, const QPointF& centre, double t, const QColor& spark) {
    // The generator is built with the same seed on every call, so each frame starts the sequence
    // afresh; the sparks' directions and speeds are shared across frames, and only their distance,
    // size and alpha depend on t.
    ArtRandom random(7);
    for (int i = 0; i < 14; ++i) {
        // The random part offsets each of the 14 sparks inside its own share of the full circle,
        // so the sparks stay spread around the centre.
        const double angle = (i + random.Next() * 0.6) * 2 * std::numbers::pi / 14;
        const double speed = 0.7 + random.Next() * 0.5;
        const double distance = 3 + 17 * speed * std::sqrt(t);
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * distance;
        // Sparks shrink as 1.8*(1-t) but never below 0.4, so they stay visible up to the last
        // frame; their alpha, 1.1 - t clamped, is full until t = 0.1.
        const double size = std::max(0.4, 1.8 * (1 - t));
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(spark, 1.1 - t));
        p.drawEllipse(at, size, size);
    }
}

} // namespace

QImage PaintExplosionPicture(const theme_style_t& style, int scale) {
    const int tile = board_tile_size;
    QImage image = ScaledCanvas(explosion_frames * tile, tile, scale, style.board_fill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < explosion_frames; ++frame) {
        // Frame 0 gets t = 0 and the last frame gets t = 1.
        const double t = frame / double(explosion_frames - 1);
        // Each frame is clipped to its own tile, so rays, rings and smoke larger than the tile are
        // cut off instead of reaching the next frame.
        p.setClipRect(QRect(frame * tile, 0, tile, tile));
        const QPointF centre(frame * tile + tile / 2.0, tile / 2.0);
        PaintRays(p, centre, t, style.explosion);
        PaintBurst(p, centre, t, style.explosion);
        PaintSparks(p, centre, t, style.explosion.spark);
    }
    return image;
}

} // namespace tilvora
