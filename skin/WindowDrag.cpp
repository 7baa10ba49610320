#include "WindowDrag.h"

#include <QWidget>
#include <QWindow>

namespace tilvora {

void WindowDrag::Press(const QWidget& window, QPoint global) {
    armed = true;
    by_hand = false;
    press_global = global;
    window_start = window.pos();
}

void WindowDrag::Follow(QWidget& window, QPoint global) {
    if (!armed) {
        return;
    }
    if (!by_hand) {
        QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->startSystemMove()) {
            // The window manager follows the pointer until the button goes up.
            armed = false;
            return;
        }
        by_hand = true;
    }
    window.move(window_start + (global - press_global));
}

void WindowDrag::Release() {
    armed = false;
    by_hand = false;
}

} // namespace tilvora
