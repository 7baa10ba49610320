// How the skinned window's face reaches the screen.
//
// Where a window mask cuts the window's picture and the window system fades a window (X11),
// the face is drawn whole and opaque: the mask shapes the window and the window's opacity
// fades it. Where a mask only sets the input region and a window's opacity cannot be set
// (Wayland), the window is a translucent surface: the face is drawn inside the shape only,
// with the opacity, and every pixel outside the shape stays fully transparent.
#pragma once

#include <QRegion>

#include <optional>

class QPainter;
class QWidget;

namespace tilvora {

class FaceSurface {
  public:
    explicit FaceSurface(bool translucent) : translucent(translucent) {}

    bool Translucent() const { return translucent; }
    // Before the window is first shown: a translucent surface needs an alpha channel.
    void SetUpWindow(QWidget& window) const;
    // The window shows with opacity (0 to 1, 1 opaque) from now on.
    void SetOpacity(QWidget& window, double opacity);
    // Before the face is drawn with painter onto the window: the window's shape (none: the
    // whole window) and the opacity where the surface carries them.
    void SetUpPainter(QPainter& painter, const std::optional<QRegion>& shape) const;

  private:
    bool translucent;
    double painted_opacity = 1.0;
};

} // namespace tilvora
