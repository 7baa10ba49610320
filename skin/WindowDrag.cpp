/*
 * Carries out a drag in one of two ways: a system move, tried once at the press or at the first
 * Follow, or a move by hand that keeps the window's offset from the press point.
 */
#include "WindowDrag.h"

#include <QWidget>
#include <QWindow>

namespace tilvora {

void WindowDrag::Press(QWidget& window, QPoint global, bool on_body) {
    // Without at_press any press arms the drag; with it, only a body press whose system move is
    // refused does.
    armed = !at_press || (on_body && !StartSystemMove(window));
    by_hand = false;
    press_global = global;
    window_start = window.pos();
}

void WindowDrag::Follow(QWidget& window, QPoint global) {
    if (!armed) {
        return;
    }
    if (!by_hand) {
        if (!at_press && StartSystemMove(window)) {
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

bool WindowDrag::StartSystemMove(QWidget& window) {
    QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->startSystemMove();
}

} // namespace tilvora
