// Painting helpers shared by the generated themes' pictures: fonts, colour mixing, letter tiles.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace tilvora {

// The families of the two font files the theme is drawn with.
struct theme_fonts_t {
    QString sans;  // letters, digits, labels
    QString serif; // the title
};

// A picture of width by height theme pixels with scale device pixels to each (1, or 2 for the
// pictures at twice the size), filled with fill. Painted in theme pixels it holds scale times
// the detail: every shape and letter is drawn anew at that size.
QImage ScaledCanvas(int width, int height, int scale, const QColor& fill);

QFont PixelFont(const QString& family, int pixel_size, QFont::Weight weight = QFont::Bold);
QColor Mix(const QColor& from, const QColor& to, double amount);
struct tile_style_t;

// A rounded tile with its letter; glow from 0 (resting) to 1 lifts and lights it.
void PaintLetterTile(QPainter& painter, const QRectF& cell, QChar letter, double glow,
                     const theme_fonts_t& fonts, const tile_style_t& style);

// A small deterministic generator, so every build draws the same stars and sparks.
class ArtRandom {
  public:
    explicit ArtRandom(uint32_t seed) : state(seed) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }

  private:
    uint32_t state;
};

} // namespace tilvora
