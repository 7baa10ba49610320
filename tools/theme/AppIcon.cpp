/*
 * AppIconShapes lists the icon's layers, back to front, in a 256-unit square. PaintAppIcon and
 * AppIconSvg render that same list: the first scales a QPainter to the pixel size, the second
 * writes each shape as an SVG path. In both outputs a gradient fill runs from the top to the
 * bottom of each shape's own bounds, through ObjectBoundingMode in Qt and x2=0, y2=1 in the SVG's
 * default bounding-box units. A one-stop fill acts as a plain colour, an empty fill means none,
 * and a fully transparent pen means no outline.
 */
#include "AppIcon.h"

#include "ThemeLayout.h"

#include <QLinearGradient>
#include <QPainter>

#include <sstream>

namespace tilvora {

namespace {

QPainterPath RoundedSquare(double left, double top, double side, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, side, side), radius, radius);
    return path;
}

// The letter's outline, centred in box.
QPainterPath Letter(QChar letter, const QRectF& box, const theme_fonts_t& fonts) {
    QPainterPath path;
    // addText puts the baseline at y = 0, so the path is then moved until its bounding box's
    // centre sits on the box's centre.
    path.addText(0, 0, PixelFont(fonts.sans, 118), QString(letter));
    return path.translated(box.center() - path.boundingRect().center());
}

// A vertical gradient over the bounds of whatever it fills, as in the SVG.
QBrush FillBrush(const QGradientStops& stops) {
    if (stops.isEmpty())
        return Qt::NoBrush;
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops(stops);
    return gradient;
}

std::string Number(double value) {
    std::ostringstream text;
    // Six significant digits, e.g. an alpha of 150 / 255 gives 0.588235.
    text.precision(6);
    text << value;
    return text.str();
}

std::string PathData(const QPainterPath& path) {
    std::ostringstream data;
    const auto point = [&](const QPainterPath::Element& e) {
        data << Number(e.x) << ' ' << Number(e.y);
    };
    // Qt stores a cubic as a CurveTo element holding the first control point, followed by two data
    // elements. All three points are therefore written after one C, and the loop skips the two it
    // has read.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        if (element.isMoveTo()) {
            data << 'M';
            point(element);
        } else if (element.isLineTo()) {
            data << 'L';
            point(element);
        } else if (element.isCurveTo()) {
            data << 'C';
            point(element);
            for (int k = 1; k <= 2; ++k) {
                data << ' ';
                point(path.elementAt(i + k));
            }
            i += 2;
        }
    }
    return data.str();
}

// A paint attribute's colour and opacity: name="#rrggbb" name-opacity="a".
std::string ColorAttributes(const char* name, const QColor& color) {
    std::string text = std::string(name) + "=\"" + color.name().toStdString() + "\"";
    // An opaque colour gets no opacity attribute.
    if (color.alpha() != 255)
        text += std::string(" ") + name + "-opacity=\"" + Number(color.alphaF()) + "\"";
    return text;
}

} // namespace

std::vector<icon_shape_t> AppIconShapes(const theme_fonts_t& fonts) {
    using namespace layout;
    const QGradientStops sky{{0, QColor(0x2c, 0x2a, 0x5c)},
                             {0.55, QColor(0x1b, 0x1d, 0x40)},
                             {1, QColor(0x12, 0x13, 0x2c)}};
    const QGradientStops ivory_face{{0, ivory}, {1, QColor(0xdb, 0xc7, 0x9c)}};
    // Shapes are painted in list order: the framed background, an inner gold ring drawn as outline
    // only, a translucent shadow 8 units below the tile, the tile's face and the letter.
    const QRectF tile(52, 46, 152, 152);
    return {
        {RoundedSquare(12, 12, 232, 44), sky, gold_dark, 8},
        {RoundedSquare(24, 24, 208, 34), {}, QColor(0xf0, 0xc8, 0x70, 150), 3},
        {RoundedSquare(tile.left(), tile.top() + 8, tile.width(), 24),
         {{0, QColor(0, 0, 0, 110)}},
         Qt::transparent},
        {RoundedSquare(tile.left(), tile.top(), tile.width(), 24), ivory_face,
         QColor(0x8e, 0x78, 0x52), 4},
        {Letter('T', tile, fonts), {{0, ink}}, Qt::transparent},
    };
}

QImage PaintAppIcon(const std::vector<icon_shape_t>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 256 icon units onto the image, e.g. by a factor of 0.1875 for 48 pixels; pen widths
    // scale with it.
    painter.scale(double(size) / icon_units, double(size) / icon_units);
    for (const icon_shape_t& shape : shapes) {
        painter.setBrush(FillBrush(shape.fill));
        painter.setPen(shape.pen.alpha() == 0 ? QPen(Qt::NoPen) : QPen(shape.pen, shape.pen_width));
        painter.drawPath(shape.path);
    }
    return image;
}

std::string AppIconSvg(const std::vector<icon_shape_t>& shapes) {
    const std::string side = std::to_string(icon_units);
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\">\n  <defs>\n";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const icon_shape_t& shape = shapes[i];
        // Only shapes with two or more stops need a gradient definition. Its id uses the shape's
        // index, so the path's url(#fillN) reference finds it.
        if (shape.fill.size() < 2)
            continue;
        svg << "    <linearGradient id=\"fill" << i << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n";
        for (const auto& [offset, color] : shape.fill)
            svg << "      <stop offset=\"" << Number(offset) << "\" "
                << ColorAttributes("stop-color", color) << "/>\n";
        svg << "    </linearGradient>\n";
    }
    svg << "  </defs>\n";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const icon_shape_t& shape = shapes[i];
        svg << "  <path d=\"" << PathData(shape.path) << "\" fill-rule=\""
            << (shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero") << "\" ";
        if (shape.fill.isEmpty())
            svg << "fill=\"none\"";
        else if (shape.fill.size() == 1)
            svg << ColorAttributes("fill", shape.fill.front().second);
        else
            svg << "fill=\"url(#fill" << i << ")\"";
        if (shape.pen.alpha() != 0)
            svg << ' ' << ColorAttributes("stroke", shape.pen) << " stroke-width=\""
                << Number(shape.pen_width) << '"';
        svg << "/>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace tilvora
