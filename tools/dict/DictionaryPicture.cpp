// tilvora-dict-picture: draws the 253 x 61 picture that the options window shows for a
// dictionary, a title beside a small illustration, and saves it as a BMP file. The drawing
// uses only fixed shapes and the DejaVu font, so the same build machine always writes the
// same bytes.
#include "AtomicFile.h"

#include <QtCore/QBuffer>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: tilvora-dict-picture tiles|car|paw|plate|globe|notes|ball TITLE OUT.bmp\n";
constexpr int kWidth = 253;
constexpr int kHeight = 61;

// One entry in kStyles per style name accepted on the command line: the two background gradient
// colours and the function that draws the illustration.
struct picture_style_t {
    const char* name;
    QColor top;    // background gradient, top edge
    QColor bottom; // background gradient, bottom edge
    void (*draw_illustration)(QPainter&);
};

// The shadow is drawn first, offset by 2 pixels, and the face is drawn over it, so the shadow
// shows only at the bottom and right. The letter is drawn in whatever font the caller set on the
// painter.
void DrawTile(QPainter& painter, const QRectF& tile, QChar letter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(tile.translated(2, 2), 4, 4);
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0, QColor(255, 246, 214));
    face.setColorAt(1, QColor(232, 205, 150));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(150, 110, 60), 1));
    painter.drawRoundedRect(tile, 4, 4);
    painter.setPen(QColor(90, 50, 20));
    painter.drawText(tile, Qt::AlignCenter, QString(letter));
}

// Four letter tiles spelling WORD, set like a word on the board.
void DrawLetterTiles(QPainter& painter) {
    // The font has to be set before the tiles are drawn, because DrawTile writes each letter in
    // the painter's current font.
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(18);
    painter.setFont(font);
    const QString word = QStringLiteral("WORD");
    for (int i = 0; i < word.size(); ++i) {
        // The lift alternates 0 and 4, so the second and fourth tiles sit 4 pixels lower. The
        // tiles are 26 pixels wide at a 29-pixel pitch, running from x 131 to 244.
        const double lift = (i % 2) * 4.0;
        DrawTile(painter, QRectF(131 + i * 29, 14 + lift, 26, 28), word[i]);
    }
}

// Three concentric discs, for the tyre, rim and hub, with radii 8.5, 4 and 1.5.
void DrawWheel(QPainter& painter, QPointF centre) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(25, 25, 30));
    painter.drawEllipse(centre, 8.5, 8.5);
    painter.setBrush(QColor(190, 195, 205));
    painter.drawEllipse(centre, 4, 4);
    painter.setBrush(QColor(90, 95, 105));
    painter.drawEllipse(centre, 1.5, 1.5);
}

// A red coupe in side view, heading left, on a road with a dashed centre line.
void DrawCar(QPainter& painter) {
    // The road is the bottom 9 rows, y 52 to 61. Its dashes are 11 pixels long and start every 22
    // pixels along y 56.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 66));
    painter.drawRect(QRectF(0, 52, kWidth, 9));
    painter.setBrush(QColor(235, 235, 235));
    for (int x = 6; x < kWidth; x += 22) {
        painter.drawRect(QRectF(x, 56, 11, 1.5));
    }

    // The outline runs from the front bumper at x 146 over the bonnet, roof and tail to x 244.
    // closeSubpath closes it along y 46, the line the wheels are centred on.
    QPainterPath body;
    body.moveTo(146, 46);
    body.lineTo(146, 35);
    body.quadTo(148, 31, 160, 30);
    body.lineTo(174, 29);
    body.quadTo(182, 17, 196, 16);
    body.lineTo(212, 16);
    body.quadTo(222, 17, 229, 28);
    body.quadTo(243, 30, 244, 37);
    body.lineTo(244, 46);
    body.closeSubpath();
    QLinearGradient paint(0, 16, 0, 46);
    paint.setColorAt(0, QColor(235, 60, 50));
    paint.setColorAt(1, QColor(150, 20, 25));
    painter.setPen(QPen(QColor(90, 10, 15), 1));
    painter.setBrush(paint);
    painter.drawPath(body);

    // Both windows sit in one path as separate subpaths, with the pillar between x 201 and 205
    // left as body colour.
    QPainterPath windows;
    windows.moveTo(180, 29);
    windows.quadTo(186, 20, 196, 19.5);
    windows.lineTo(201, 19.5);
    windows.lineTo(201, 29);
    windows.closeSubpath();
    windows.moveTo(205, 29);
    windows.lineTo(205, 19.5);
    windows.lineTo(211, 19.5);
    windows.quadTo(219, 20.5, 224, 29);
    windows.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 215, 240));
    painter.drawPath(windows);

    painter.setBrush(QColor(255, 230, 120)); // headlight at the long bonnet's end
    painter.drawRect(QRectF(147, 33, 4, 3));
    // The tail light sits at the rear end, x 240.
    painter.setBrush(QColor(255, 120, 60));
    painter.drawRect(QRectF(240, 32, 3, 3));
    // The wheels are drawn last so they cover the bottom of the body. With radius 8.5 about y 46,
    // they reach down to 54.5, onto the road.
    DrawWheel(painter, QPointF(166, 46));
    DrawWheel(painter, QPointF(224, 46));
}

// The topic pictures share one look: a light emblem with a soft shadow in the right half.
constexpr QPointF kEmblemCentre(190, 30.5);
const QColor kEmblemInk(255, 250, 235);

void PrepareEmblem(QPainter& painter, const QColor& ink) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
}

// The shadow is drawn as in DrawTile, then the ink over it. Afterwards the brush is the ink and
// there is no pen, so callers that stroke lines afterwards (globe, ball) set both again.
void DrawShadowed(QPainter& painter, const QPainterPath& path) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawPath(path.translated(2, 2));
    PrepareEmblem(painter, kEmblemInk);
    painter.drawPath(path);
}

// A paw print: a pad and four toes.
void DrawPaw(QPainter& painter) {
    QPainterPath paw;
    // The pad sits 8 pixels below the emblem centre, and the toes fan out above it.
    paw.addEllipse(kEmblemCentre + QPointF(0, 8), 13, 11);
    const QPointF toes[] = {{-17, -4}, {-7, -14}, {7, -14}, {17, -4}};
    for (const QPointF& toe : toes) {
        paw.addEllipse(kEmblemCentre + toe, 5.5, 7);
    }
    // QPainterPath fills odd-even by default, so overlapping subpaths would cancel into holes.
    // simplified() merges them into one outline that fills solid.
    DrawShadowed(painter, paw.simplified());
}

// A plate between a fork and a knife.
void DrawPlate(QPainter& painter) {
    QPainterPath set;
    set.addEllipse(kEmblemCentre, 22, 22);
    QPainterPath well;
    well.addEllipse(kEmblemCentre, 15, 15);
    // Cutting the radius-15 well from the radius-22 disc leaves the rim. Adding a radius-12 disc
    // back leaves a 3-pixel ring of background between rim and centre.
    set = set.subtracted(well);
    set.addEllipse(kEmblemCentre, 12, 12);
    set.addRoundedRect(QRectF(154, 8, 4, 46), 2, 2); // fork handle
    // Four tines, 2 pixels wide, at x 150, 154, 158 and 162.
    for (double tine = 150; tine <= 162; tine += 4) {
        set.addRect(QRectF(tine, 8, 2, 12));
    }
    // The crossbar at y 18 to 21 joins the tines to each other and to the handle.
    set.addRect(QRectF(150, 18, 14, 3));
    set.addRoundedRect(QRectF(222, 8, 5, 46), 2.5, 2.5); // knife
    // The blade is an ellipse over the top of the knife handle, merged with it by simplified().
    set.addEllipse(QRectF(220, 8, 9, 24));
    DrawShadowed(painter, set.simplified());
}

// A globe: its outline, the equator, two parallels and three meridians.
void DrawGlobe(QPainter& painter) {
    const double radius = 23;
    QPainterPath globe;
    globe.addEllipse(kEmblemCentre, radius, radius);
    DrawShadowed(painter, globe);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 110, 90), 2));
    // The narrow ellipse, about 10.35 pixels across each half, gives two curved meridians, and the
    // straight vertical line gives the third.
    painter.drawEllipse(kEmblemCentre, radius * 0.45, radius);
    painter.drawLine(kEmblemCentre + QPointF(0, -radius), kEmblemCentre + QPointF(0, radius));
    for (double y : {-11.0, 0.0, 11.0}) {
        // The half-width of the circle at height y, by Pythagoras, so each parallel ends on the
        // outline. For y = 11 this is sqrt(529 - 121), about 20.2.
        const double half = std::sqrt(radius * radius - y * y);
        painter.drawLine(kEmblemCentre + QPointF(-half, y), kEmblemCentre + QPointF(half, y));
    }
}

// Two quavers joined by a beam.
void DrawNotes(QPainter& painter) {
    QPainterPath notes;
    for (double x : {172.0, 204.0}) {
        // Each head is centred at y 46. Its stem runs from y 12 down to 46, 5 to 8 pixels right of
        // the head's centre.
        notes.addEllipse(QPointF(x, 46), 8, 6);
        notes.addRect(QRectF(x + 5, 12, 3, 34));
    }
    QPolygonF beam;
    // The beam rises from the left stem (x 177) to the right one (ending at x 212), joining their
    // tops.
    beam << QPointF(177, 12) << QPointF(212, 8) << QPointF(212, 16) << QPointF(177, 20);
    notes.addPolygon(beam);
    DrawShadowed(painter, notes.simplified());
}

// A ball with two curved seams.
void DrawBall(QPainter& painter) {
    const double radius = 23;
    QPainterPath ball;
    ball.addEllipse(kEmblemCentre, radius, radius);
    DrawShadowed(painter, ball);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(170, 40, 40), 2));
    // The seams are arcs of two circles the size of the ball, shifted 30 pixels left and right,
    // with angles in sixteenths of a degree. For the left arc, -50 to 50 degrees, the end points
    // land about 15.2 pixels left of and 17.6 above or below the centre, about 23.3 from it, so
    // they meet the outline.
    const QRectF bounds(kEmblemCentre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.drawArc(bounds.translated(-30, 0), -50 * 16, 100 * 16);
    painter.drawArc(bounds.translated(30, 0), 130 * 16, 100 * 16);
}

// The names are looked up by FindStyle and must match those listed in kUsage, which is kept
// separately.
const picture_style_t kStyles[] = {
    {"tiles", QColor(38, 70, 140), QColor(20, 130, 150), DrawLetterTiles},
    {"car", QColor(250, 170, 70), QColor(205, 80, 90), DrawCar},
    {"paw", QColor(120, 150, 60), QColor(60, 110, 50), DrawPaw},
    {"plate", QColor(230, 120, 60), QColor(180, 60, 50), DrawPlate},
    {"globe", QColor(40, 120, 170), QColor(30, 80, 120), DrawGlobe},
    {"notes", QColor(130, 70, 160), QColor(70, 40, 120), DrawNotes},
    {"ball", QColor(40, 150, 90), QColor(20, 100, 70), DrawBall},
};

// The title in the left part, in the largest size up to 24 pixels at which it fits there.
void DrawTitle(QPainter& painter, const QString& title) {
    // The title area runs from x 12 to 128, left of where the tiles (131) and the car (146) begin.
    const QRectF area(12, 0, 116, kHeight);
    QFont font("DejaVu Sans", 1, QFont::Bold);
    // Sizes are tried from 24 down to 10. A title still too wide at 10 pixels is drawn at 10
    // anyway.
    for (int size = 24; size >= 10; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(title) <= area.width()) {
            break;
        }
    }
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title);
}

QImage DrawPicture(const picture_style_t& style, const QString& title) {
    // The format has no alpha. The gradient fill below covers every pixel before anything else is
    // drawn.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, style.top);
    sky.setColorAt(1, style.bottom);
    painter.fillRect(image.rect(), sky);
    // The drawing order puts the title over the illustration and the border over everything.
    style.draw_illustration(painter);
    DrawTitle(painter, title);
    // Placing the 1-pixel border on half-pixel coordinates makes the antialiased line fall on
    // whole edge pixels. Its colour is the top gradient colour, darkened.
    painter.setPen(QPen(style.top.darker(160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    return image;
}

bool EncodeBmp(const QImage& image, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    // The BMP is encoded into memory. It returns false if the buffer cannot be opened or Qt cannot
    // encode the image.
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "BMP");
}

const picture_style_t* FindStyle(const char* name) {
    for (const picture_style_t& style : kStyles) {
        if (std::strcmp(style.name, name) == 0) {
            return &style;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // Help is checked before the argument count, so "-h" on its own works.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Exactly three arguments are needed: the style, the title and the output path.
    if (argc != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const picture_style_t* style = FindStyle(argv[1]);
    if (style == nullptr) {
        std::fprintf(stderr, "tilvora-dict-picture: unknown style \"%s\"\n%s", argv[1], kUsage);
        return 2;
    }
    // A build step never shows a window; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable must be set before this object is built, and the object must exist
    // before fonts are used for painting.
    QGuiApplication app(argc, argv);
    QByteArray bmp;
    if (!EncodeBmp(DrawPicture(*style, QString::fromUtf8(argv[2])), bmp)) {
        std::fprintf(stderr, "tilvora-dict-picture: cannot encode the picture as BMP\n");
        return 1;
    }
    // The file is written only after encoding has succeeded, so a failed encode leaves the output
    // untouched.
    const std::string problem =
        tilvora::WriteCheckedFile(argv[3], reinterpret_cast<const uint8_t*>(bmp.constData()),
                                  static_cast<size_t>(bmp.size()));
    if (!problem.empty()) {
        std::fprintf(stderr, "tilvora-dict-picture: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
