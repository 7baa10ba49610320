// Tells when a minimised window is really off the screen. A request to minimise is only a
// wish: without a window manager, or under one that ignores it (tiling ones do), the window
// stays on screen, and a game that paused for it would sit frozen in front of the player.
// The watch reports the window hidden once the window system has taken the minimised window
// off the screen, shown when it is back, and returns a window that stayed on screen to its
// normal state after a short grace period.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace tilvora {

class MinimiseWatch : public QObject {
  public:
    MinimiseWatch(QWidget& window, std::function<void()> on_hidden, std::function<void()> on_shown);

    // The window's state changed from old_state (its WindowStateChange event).
    void StateChanged(Qt::WindowStates old_state);
    bool Hidden() const { return hidden; }

    // How long a minimised window may stay on screen before the request counts as ignored.
    QTimer grace;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CheckExposure();
    void Show();

    QWidget& window;
    std::function<void()> on_hidden;
    std::function<void()> on_shown;
    bool hidden = false;
    bool watching = false;
};

} // namespace tilvora
