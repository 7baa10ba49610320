#include "ToolWindow.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace tilvora {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    QRect area(QPoint(), window.frameGeometry().size());
    area.moveCenter(screen->geometry().center());
    window.move(area.topLeft());
}

QFont BoldSansFont(int pixel_size) {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(true);
    return font;
}

void BodyDrag::Watch(QWidget& widget) {
    widget.installEventFilter(this);
}

bool BodyDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const QPoint global = mouse.globalPosition().toPoint();
        if (type == QEvent::MouseMove) {
            if (mouse.buttons().testFlag(Qt::LeftButton)) {
                drag.Follow(window, global);
            }
        } else if (mouse.button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonPress) {
                drag.Press(window, global, true);
            } else {
                drag.Release();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilvora
