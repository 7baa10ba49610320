#include "FaceSurface.h"

#include <QPainter>
#include <QWidget>

namespace tilvora {

void FaceSurface::SetUpWindow(QWidget& window) const {
    if (translucent)
        window.setAttribute(Qt::WA_TranslucentBackground);
}

void FaceSurface::SetOpacity(QWidget& window, double opacity) {
    if (!translucent) {
        window.setWindowOpacity(opacity);
        return;
    }
    if (painted_opacity == opacity)
        return;
    painted_opacity = opacity;
    window.update();
}

void FaceSurface::SetUpPainter(QPainter& painter, const std::optional<QRegion>& shape) const {
    if (!translucent)
        return;
    // The surface starts each paint fully transparent; what is not drawn stays so.
    if (shape)
        painter.setClipRegion(*shape, Qt::IntersectClip);
    painter.setOpacity(painted_opacity);
}

} // namespace tilvora
