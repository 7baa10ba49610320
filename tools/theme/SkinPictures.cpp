/*
 * Paints a theme's main-window pictures and the mask that gives the window its shape. PaintWindow
 * clips to the rounded WindowShape, then layers, in order: the sky, the frame, the title, the
 * board well and grid, the side panel, and the buttons. Later layers therefore sit on top of
 * earlier ones. Only PaintButton receives the ButtonLook, so the window pictures for the three
 * looks differ only in what their buttons draw. PaintWindowMask fills the same WindowShape, so the
 * mask matches the painted window.
 */
#include "SkinPictures.h"

#include "ButtonArt.h"
#include "ThemeLayout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace tilvora {

namespace {

const QRectF window_rect(0, 0, layout::window_width, layout::window_height);

QPainterPath WindowShape() {
    QPainterPath shape;
    shape.addRoundedRect(window_rect, layout::corner_radius, layout::corner_radius);
    return shape;
}

void PaintSky(QPainter& p, const backdrop_style_t& style) {
    QLinearGradient sky(0, 0, 0, layout::window_height);
    sky.setColorAt(0, style.sky[0]);
    sky.setColorAt(0.55, style.sky[1]);
    sky.setColorAt(1, style.sky[2]);
    p.fillRect(window_rect, sky);
    // A bloom radius of 0 or less means no glow is painted.
    if (style.bloom_radius > 0) {
        QRadialGradient bloom(style.bloom_centre, style.bloom_radius);
        QColor clear = style.bloom;
        clear.setAlpha(0);
        bloom.setColorAt(0, style.bloom);
        bloom.setColorAt(1, clear);
        p.fillRect(window_rect, bloom);
    }
    // The generator gets a fixed seed on every call, so each look and each scale scatters the
    // flecks from the same starting point of the sequence.
    ArtRandom random(20240101);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < style.flecks; ++i) {
        const QPointF at(random.Next() * layout::window_width,
                         random.Next() * layout::window_height);
        const double size = 0.5 + random.Next() * style.fleck_size;
        QColor fleck = style.fleck;
        // Each fleck's alpha is fleck_alpha plus a random share of fleck_alpha_range, truncated to
        // an int.
        fleck.setAlpha(
            static_cast<int>(style.fleck_alpha + random.Next() * style.fleck_alpha_range));
        p.setBrush(fleck);
        p.drawEllipse(at, size, size);
    }
}

void PaintFrame(QPainter& p, const backdrop_style_t& style) {
    p.setBrush(Qt::NoBrush);
    // A 3-pixel pen centred 1.5 in from the edge covers exactly pixels 0 to 2. The radii shrink
    // with the inset so the stroke follows the window's rounded corner.
    p.setPen(QPen(style.frame_outer, 3));
    p.drawRoundedRect(window_rect.adjusted(1.5, 1.5, -1.5, -1.5), layout::corner_radius - 1,
                      layout::corner_radius - 1);
    // The 1-pixel inner line is centred at 4.5, so it fills pixel column 4, just inside the outer
    // band.
    p.setPen(QPen(style.frame_inner, 1));
    p.drawRoundedRect(window_rect.adjusted(4.5, 4.5, -4.5, -4.5), layout::corner_radius - 4,
                      layout::corner_radius - 4);
}

void PaintTitle(QPainter& p, const theme_fonts_t& fonts, const theme_style_t& style) {
    const QFont title_font = PixelFont(fonts.serif, 38);
    // The title is built as a path so it can take a gradient fill, an outline and an offset
    // shadow.
    QPainterPath title;
    title.addText(QPointF(layout::board.left(), 56), title_font, "Tilvora");
    p.setPen(Qt::NoPen);
    p.setBrush(style.backdrop.title_shadow);
    p.drawPath(title.translated(2, 2.5));
    // The gradient runs from y 22 to 58 around the baseline at 56, so the colour changes across
    // the height of the letters.
    QLinearGradient fill(0, 22, 0, 58);
    fill.setColorAt(0, style.backdrop.title[0]);
    fill.setColorAt(0.5, style.backdrop.title[1]);
    fill.setColorAt(1, style.backdrop.title[2]);
    p.setBrush(fill);
    p.setPen(QPen(style.backdrop.title_outline, 0.8));
    p.drawPath(title);
    p.setFont(PixelFont(fonts.sans, 12, QFont::Normal));
    p.setPen(style.label);
    // The tagline starts 16 units after the title's measured width, so it follows whatever width
    // the serif font gives the title.
    const double after = layout::board.left() + title.boundingRect().width() + 16;
    p.drawText(QPointF(after, 53), "a game of words and paths");
}

void PaintWell(QPainter& p, const QRectF& box, const QColor& fill, double radius,
               const backdrop_style_t& style) {
    // A 2-pixel shadow stroke shifted down by 1 is drawn first, then the filled box with its edge
    // on top, so only the lower rim of the shadow shows.
    p.setPen(QPen(style.well_shadow, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.translated(0, 1), radius, radius);
    p.setPen(QPen(style.well_edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
}

void PaintBoard(QPainter& p, const theme_style_t& style) {
    const QRect& board = layout::board;
    // The well extends 7.5 beyond the board on each side, giving a border around the grid.
    PaintWell(p, QRectF(board).adjusted(-7.5, -7.5, 7.5, 7.5), style.backdrop.board_well, 9,
              style.backdrop);
    p.fillRect(board, style.board_fill);
    // Antialiasing is off while the grid is drawn so the 1-pixel lines land on whole pixels; it is
    // turned back on for the later layers.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(style.grid_line);
    // Eleven lines each way bound ten cells; each line ends at 10*cell - 1 because drawLine
    // includes its end point.
    for (int i = 0; i <= 10; ++i) {
        p.drawLine(board.left(), board.top() + i * layout::cell,
                   board.left() + 10 * layout::cell - 1, board.top() + i * layout::cell);
        p.drawLine(board.left() + i * layout::cell, board.top(), board.left() + i * layout::cell,
                   board.top() + 10 * layout::cell - 1);
    }
    p.setRenderHint(QPainter::Antialiasing);
}

void PaintLabel(QPainter& p, const theme_fonts_t& fonts, const QColor& color, int x, int baseline,
                const QString& text) {
    QFont font = PixelFont(fonts.sans, 11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(x, baseline), text);
}

// Empty slots where letters will stand; the tiles cover them when the painter draws letters.
void PaintSlots(QPainter& p, int left, int top, int count, const QColor& frame,
                const theme_style_t& style) {
    for (int i = 0; i < count; ++i) {
        const QRectF slot(left + i * layout::cell, top, layout::cell, layout::cell);
        // Each slot is filled with the board colour before its dotted outline, which is drawn at
        // slot_alpha and inset by 3.5.
        p.fillRect(slot, style.board_fill);
        QColor faint = frame;
        faint.setAlpha(style.backdrop.slot_alpha);
        p.setPen(QPen(faint, style.backdrop.slot_width, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(slot.adjusted(3.5, 3.5, -3.5, -3.5), 4, 4);
    }
}

void PaintDisplay(QPainter& p, int left, int top, int digits, const theme_style_t& style) {
    // The well surrounds the digit area with a margin of 6.5 horizontally and 5.5 vertically.
    const QRectF box(left - 6.5, top - 5.5, digits * layout::digit_width + 13,
                     layout::digit_height + 11);
    PaintWell(p, box, style.display_fill, 6, style.backdrop);
    // The inner fill covers exactly digits × digit_width by digit_height, the same size as the
    // cells of the digits picture.
    p.fillRect(QRect(left, top, digits * layout::digit_width, layout::digit_height),
               style.display_fill);
}

void PaintSidePanel(QPainter& p, const theme_fonts_t& fonts, const theme_style_t& style) {
    const backdrop_style_t& backdrop = style.backdrop;
    PaintWell(p, QRectF(layout::side_panel).adjusted(0.5, 0.5, -0.5, -0.5), backdrop.panel_fill, 12,
              backdrop);
    const int left = layout::panel_inner_left;
    PaintLabel(p, fonts, style.label, left, layout::words_top - 10, "TARGET WORDS");
    // The rows are stacked with words_pitch between them and no gap after the last row, plus a
    // 4-unit margin on each side; with 3 rows, a cell of 32 and a pitch of 4, the height is 3*36 -
    // 4 + 8 = 112.
    const QRectF words(left - 4, layout::words_top - 4, layout::words_letters * layout::cell + 8,
                       layout::words_rows * (layout::cell + layout::words_pitch) -
                           layout::words_pitch + 8);
    PaintWell(p, words, style.board_fill, 6, backdrop);
    for (int row = 0; row < layout::words_rows; ++row)
        PaintSlots(p, left, layout::words_top + row * (layout::cell + layout::words_pitch),
                   layout::words_letters, style.slot_frame, style);
    PaintLabel(p, fonts, style.label, left, layout::letters_top - 12, "NEXT LETTERS");
    PaintWell(p,
              QRectF(layout::letters_left - 4, layout::letters_top - 4,
                     layout::letters_count * layout::cell + 8, layout::cell + 8),
              style.board_fill, 6, backdrop);
    PaintSlots(p, layout::letters_left, layout::letters_top, layout::letters_count,
               style.letters_frame, style);
    // Labels sit 4 units left of and 12 above their displays, matching the well margins drawn by
    // PaintDisplay.
    PaintLabel(p, fonts, style.label, layout::scores_left - 4, layout::scores_top - 12, "SCORE");
    PaintLabel(p, fonts, style.label, layout::bank_left - 4, layout::bank_top - 12, "NEXT LEVEL");
    PaintDisplay(p, layout::scores_left, layout::scores_top, score_digits, style);
    PaintDisplay(p, layout::bank_left, layout::bank_top, bank_digits, style);
}

} // namespace

QImage PaintWindow(ButtonLook look, const theme_fonts_t& fonts, const theme_style_t& style,
                   int scale) {
    // Outside the clip path the canvas keeps its white start, so the corners cut off by the
    // rounded shape stay white.
    QImage image = ScaledCanvas(layout::window_width, layout::window_height, scale, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipPath(WindowShape());
    PaintSky(p, style.backdrop);
    PaintFrame(p, style.backdrop);
    PaintTitle(p, fonts, style);
    PaintBoard(p, style);
    PaintSidePanel(p, fonts, style);
    for (const layout::button_t& button : layout::buttons)
        PaintButton(p, button, look, fonts, style.buttons);
    return image;
}

QImage PaintWindowMask(int scale) {
    QImage mask = ScaledCanvas(layout::window_width, layout::window_height, scale, Qt::white);
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(WindowShape());
    // Painting is ended before the conversion, and no antialiasing is set, so the edge of the
    // shape has no grey pixels to map.
    p.end();
    // The two-entry palette puts black at index 0 and white at index 1, so pixels inside the
    // window shape become index 0.
    return mask.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
}

} // namespace tilvora
