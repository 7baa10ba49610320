/*
 * PaintButton draws one button in a given look. It clips to the button's rectangle, picks the
 * plate colours and paints a rounded plate with a gradient, a border and a sheen line, plus glow
 * rings when hovered. It then centres the icon and the label together as one group on the plate.
 * PaintIcon draws in a 16-unit box around the origin, so the painter is first translated to the
 * icon's centre. Pressing moves icon and label 1 pixel right and down, and nested save and restore
 * calls hand the painter back unchanged.
 */
#include "ButtonArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tilvora {

namespace {

const plate_style_t& PlateColors(const button_style_t& style, std::string_view name,
                                 ButtonLook look) {
    // Only the exit button has hover colours of its own; every button shares the pressed colours.
    switch (look) {
    case ButtonLook::over:
        return name == button_exit ? style.exit_over : style.over;
    case ButtonLook::pressed:
        return style.pressed;
    case ButtonLook::normal:
        break;
    }
    return style.normal;
}

// Icons are drawn in a 16 x 16 box centred on the origin.
void PaintIcon(QPainter& p, std::string_view name) {
    const double pi = std::numbers::pi;
    if (name == button_new) {
        QPainterPath star;
        // Eight points at 45° steps from straight up, alternating radius 8 and 2.6, form a
        // four-pointed star.
        for (int i = 0; i < 8; ++i) {
            const double r = i % 2 == 0 ? 8.0 : 2.6;
            const double a = i * pi / 4 - pi / 2;
            const QPointF point(r * std::cos(a), r * std::sin(a));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setBrush(p.pen().color());
        p.drawPath(star);
    } else if (name == button_undo) {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(-7, -6, 14, 13), 150);
        // A negative span runs clockwise on screen, 250° from the 150° mark, leaving a gap at the
        // upper left for the arrowhead.
        arc.arcTo(QRectF(-7, -6, 14, 13), 150, -250);
        p.drawPath(arc);
        p.setBrush(p.pen().color());
        p.drawPolygon(QPolygonF({QPointF(-8.5, -5), QPointF(-2.5, -3.5), QPointF(-7, 1.5)}));
    } else if (name == button_save || name == button_load) {
        // Save points the arrow down into the tray (tip 3, tail -8); load points it up out of the
        // tray (tip -8).
        const double tip = name == button_save ? 3.0 : -8.0;
        const double tail = name == button_save ? -8.0 : 3.0;
        p.drawLine(QPointF(0, tail), QPointF(0, tip));
        p.drawPolyline(QPolygonF({QPointF(-4, tip + (tip > tail ? -4 : 4)), QPointF(0, tip),
                                  QPointF(4, tip + (tip > tail ? -4 : 4))}));
        p.drawPolyline(
            QPolygonF({QPointF(-7, 3), QPointF(-7, 7.5), QPointF(7, 7.5), QPointF(7, 3)}));
    } else if (name == button_scores) {
        QPainterPath cup;
        cup.moveTo(-5.5, -7);
        cup.lineTo(5.5, -7);
        cup.cubicTo(5.5, 0, 2, 1.5, 0, 1.5);
        cup.cubicTo(-2, 1.5, -5.5, 0, -5.5, -7);
        p.setBrush(p.pen().color());
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree; each handle is a half circle opening toward the
        // cup.
        p.drawArc(QRectF(-9, -6.5, 6, 6), 90 * 16, 180 * 16);
        p.drawArc(QRectF(3, -6.5, 6, 6), 90 * 16, -180 * 16);
        p.drawLine(QPointF(0, 1.5), QPointF(0, 5));
        p.drawLine(QPointF(-4, 6.5), QPointF(4, 6.5));
    } else if (name == button_options) {
        QPainterPath gear;
        for (int i = 0; i < 32; ++i) {
            // The radius switches every two points, so the 32 points make 8 teeth, each with two
            // outer corners.
            const double r = (i / 2) % 2 == 0 ? 8.0 : 5.8;
            const double a = (i + 0.5) * pi / 16;
            const QPointF point(r * std::cos(a), r * std::sin(a));
            i == 0 ? gear.moveTo(point) : gear.lineTo(point);
        }
        gear.closeSubpath();
        gear.addEllipse(QPointF(0, 0), 2.6, 2.6);
        // Odd-even filling turns the centre circle into a hole.
        gear.setFillRule(Qt::OddEvenFill);
        p.setBrush(p.pen().color());
        p.setPen(Qt::NoPen);
        p.drawPath(gear);
    } else if (name == button_minimize) {
        p.drawLine(QPointF(-5, 3), QPointF(5, 3));
    } else if (name == button_exit) {
        p.drawLine(QPointF(-4.5, -4.5), QPointF(4.5, 4.5));
        p.drawLine(QPointF(-4.5, 4.5), QPointF(4.5, -4.5));
    }
}

void PaintPlate(QPainter& p, const QRectF& plate, ButtonLook look, const button_style_t& style,
                const plate_style_t& colors) {
    const double radius = plate.height() < 30 ? 7 : 9;
    if (look == ButtonLook::over) {
        // The widest, faintest ring comes first: ring 3 has alpha 28 and width 4.5, ring 1 has
        // alpha 84 and width 1.5, so the stronger rings lie on top.
        for (int ring = 3; ring >= 1; --ring) {
            QColor glow = style.glow;
            glow.setAlpha(28 * (4 - ring));
            p.setPen(QPen(glow, ring * 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(plate.adjusted(-ring * 0.5, -ring * 0.5, ring * 0.5, ring * 0.5),
                              radius + 1, radius + 1);
        }
    }
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, colors.top);
    fill.setColorAt(1, colors.bottom);
    p.setBrush(fill);
    p.setPen(QPen(colors.border, style.border_width));
    p.drawRoundedRect(plate, radius, radius);
    p.setPen(QPen(look == ButtonLook::pressed ? style.pressed_sheen : style.sheen, 1));
    // The sheen line ends where the corner curves begin, 2 pixels below the plate's top.
    p.drawLine(QPointF(plate.left() + radius, plate.top() + 2),
               QPointF(plate.right() - radius, plate.top() + 2));
}

} // namespace

void PaintButton(QPainter& p, const layout::button_t& button, ButtonLook look,
                 const theme_fonts_t& fonts, const button_style_t& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Only the button's rectangle is ever copied from a look, so the glow must stay inside it.
    p.setClipRect(button.rect, Qt::IntersectClip);
    const plate_style_t& colors = PlateColors(style, button.name, look);
    // For a 100 by 32 rectangle the plate spans 3.5 to 97.5 across and 3.5 to 29.5 down; it is 26
    // high, so its radius is 7.
    const QRectF plate = QRectF(button.rect).adjusted(3.5, 3.5, -2.5, -2.5);
    PaintPlate(p, plate, look, style, colors);

    const double shift = look == ButtonLook::pressed ? 1.0 : 0.0;
    const QFont font = PixelFont(fonts.sans, 13);
    const QString text = QString::fromUtf8(button.label.data(), qsizetype(button.label.size()));
    const double text_width = text.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(text);
    const double icon_width = 16;
    const double gap = text.isEmpty() ? 0 : 7;
    // With a 40-pixel label on that plate, the group is 16 + 7 + 40 = 63 wide and starts at 50.5 -
    // 31.5 = 19.
    const double left = plate.center().x() - (icon_width + gap + text_width) / 2 + shift;
    const double middle = plate.center().y() + shift;

    p.save();
    p.translate(left + icon_width / 2, middle);
    p.setPen(QPen(colors.text, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    PaintIcon(p, button.name);
    p.restore();

    if (!text.isEmpty()) {
        p.setFont(font);
        p.setPen(style.caption_shadow);
        // The label starts after the icon and the gap, at 42 in the example; its box is 2 pixels
        // wider than the text.
        const QRectF text_box(left + icon_width + gap, plate.top() + shift, text_width + 2,
                              plate.height());
        // The shadow is drawn 1 pixel lower first, so the caption covers it.
        p.drawText(text_box.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setPen(colors.text);
        p.drawText(text_box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.restore();
}

} // namespace tilvora
