// Moves a window by its body while the left button is held: through the window manager
// where there is one, by hand where there is none (startSystemMove refuses).
#pragma once

#include "WindowSystem.h"

#include <QPoint>

class QWidget;

namespace tilvora {

class WindowDrag {
  public:
    // at_press: the window system moves a window only from a press it has just seen, so the
    // drag is handed to it at the press itself (Wayland); otherwise at the first move.
    explicit WindowDrag(bool at_press = RunsOnWayland()) : at_press(at_press) {}

    // A left press at a screen position; on_body tells whether it is on a part of the window
    // that drags it. A later move with the button held drags from here. Where the drag goes
    // to the window system at the press, only a press on the body starts one.
    void Press(QWidget& window, QPoint global, bool on_body);
    // Drags the window to follow the pointer; the first call hands the drag to the window
    // manager when it takes it. Does nothing unless Press came first.
    void Follow(QWidget& window, QPoint global);
    // The left button went up: the drag, if any, ends.
    void Release();

  private:
    // Hands the drag to the window system; true when it took it.
    static bool StartSystemMove(QWidget& window);

    bool at_press;
    bool armed = false;
    bool by_hand = false;
    QPoint press_global;
    QPoint window_start;
};

} // namespace tilvora
