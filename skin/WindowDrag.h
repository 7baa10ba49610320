// Moves a window by its body while the left button is held: through the window manager
// where there is one, by hand where there is none (startSystemMove refuses).
#pragma once

#include <QPoint>

class QWidget;

namespace tilvora {

class WindowDrag {
  public:
    // A left press at a screen position: a later move with the button held drags from here.
    void Press(const QWidget& window, QPoint global);
    // Drags the window to follow the pointer; the first call hands the drag to the window
    // manager when it takes it. Does nothing unless Press came first.
    void Follow(QWidget& window, QPoint global);
    // The left button went up: the drag, if any, ends.
    void Release();

  private:
    bool armed = false;
    bool by_hand = false;
    QPoint press_global;
    QPoint window_start;
};

} // namespace tilvora
