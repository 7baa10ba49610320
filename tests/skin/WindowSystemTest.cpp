// What the skinned window does differently on Wayland: a translucent surface that carries
// the shape and the opacity, and a drag handed to the compositor at the press.
#include "WindowSystem.h"
#include "FaceSurface.h"
#include "WindowDrag.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include <optional>

namespace tilvora {
namespace {

TEST(WindowSystemTest, WaylandIsKnownByThePlatformName) {
    const struct {
        const char* name;
        bool wayland;
    } tests[] = {{"wayland", true},
                 {"wayland-egl", true},
                 {"xcb", false},
                 {"offscreen", false},
                 {"", false}};
    for (const auto& test : tests)
        EXPECT_EQ(IsWaylandPlatform(QString::fromLatin1(test.name)), test.wayland) << test.name;
}

const QRgb face_color = qRgb(200, 100, 50);
const double half_opacity = 128 / 255.0;

// What a paint of a one-colour 8x8 face through surface leaves on a window's buffer, which
// starts each paint fully transparent.
QImage PaintedFace(const FaceSurface& surface, const std::optional<QRegion>& shape) {
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(face_color);
    QImage buffer(8, 8, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    surface.SetUpPainter(painter, shape);
    painter.drawImage(buffer.rect(), face, face.rect());
    return buffer;
}

// A pixel of buffer holds alpha and, where it is not transparent, the face's colour.
void ExpectFacePixel(const QImage& buffer, QPoint point, int alpha) {
    const QRgb pixel = qUnpremultiply(buffer.pixel(point));
    EXPECT_NEAR(qAlpha(pixel), alpha, 1) << point.x() << "," << point.y();
    if (alpha == 0)
        return;
    EXPECT_NEAR(qRed(pixel), qRed(face_color), 2);
    EXPECT_NEAR(qGreen(pixel), qGreen(face_color), 2);
    EXPECT_NEAR(qBlue(pixel), qBlue(face_color), 2);
}

TEST(FaceSurfaceTest, ATranslucentSurfaceDrawsTheShapeAloneWithTheOpacity) {
    QWidget window;
    FaceSurface surface(true);
    surface.SetUpWindow(window);
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    surface.SetOpacity(window, half_opacity);
    // Not supported there: the opacity goes into the paint instead.
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);

    const QImage shaped = PaintedFace(surface, QRegion(2, 2, 4, 4));
    ExpectFacePixel(shaped, {0, 0}, 0);
    ExpectFacePixel(shaped, {7, 7}, 0);
    ExpectFacePixel(shaped, {2, 2}, 128);
    ExpectFacePixel(shaped, {5, 5}, 128);
    // A theme without a mask leaves the window whole.
    ExpectFacePixel(PaintedFace(surface, std::nullopt), {0, 0}, 128);

    surface.SetOpacity(window, 1.0);
    ExpectFacePixel(PaintedFace(surface, QRegion(2, 2, 4, 4)), {3, 3}, 255);
}

TEST(FaceSurfaceTest, AMaskedSurfaceDrawsTheWholeFaceAndTheWindowSystemFadesIt) {
    QWidget window;
    FaceSurface surface(false);
    surface.SetUpWindow(window);
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    surface.SetOpacity(window, half_opacity);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), half_opacity);

    const QImage shaped = PaintedFace(surface, QRegion(2, 2, 4, 4));
    for (const QPoint point : {QPoint(0, 0), QPoint(3, 3), QPoint(7, 7)})
        ExpectFacePixel(shaped, point, 255);
}

// Qt's offscreen platform has no window manager: every hand-over to the window system is
// refused, and a drag that goes ahead moves the window by hand.
TEST(WindowDragTest, AtThePressOnlyAPressOnTheBodyDrags) {
    const struct {
        bool at_press;
        bool on_body;
        bool drags;
    } tests[] = {
        // Handed over at the first move: the window's own checks decide, as they always did.
        {false, false, true},
        {false, true, true},
        // Handed over at the press (Wayland): the press must be on the body.
        {true, false, false},
        {true, true, true},
    };
    const QPoint window_origin(100, 80);
    const QPoint press(150, 120);
    const QPoint by(30, -20);
    for (const auto& test : tests) {
        QWidget window;
        window.move(window_origin);
        WindowDrag drag(test.at_press);
        drag.Press(window, press, test.on_body);
        drag.Follow(window, press + by);
        EXPECT_EQ(window.pos(), test.drags ? window_origin + by : window_origin)
            << test.at_press << test.on_body;
        drag.Release();
        drag.Follow(window, press);
        EXPECT_EQ(window.pos(), test.drags ? window_origin + by : window_origin);
    }
}

} // namespace
} // namespace tilvora
