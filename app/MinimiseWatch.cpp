#include "MinimiseWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tilvora {

namespace {

constexpr int grace_ms = 1000;

} // namespace

MinimiseWatch::MinimiseWatch(QWidget& window, std::function<void()> on_hidden,
                             std::function<void()> on_shown)
    : window(window), on_hidden(std::move(on_hidden)), on_shown(std::move(on_shown)) {
    grace.setSingleShot(true);
    grace.setInterval(grace_ms);
    QObject::connect(&grace, &QTimer::timeout, this, [this] {
        if (this->window.isMinimized() && !hidden)
            this->window.setWindowState(this->window.windowState() & ~Qt::WindowMinimized);
    });
}

void MinimiseWatch::StateChanged(Qt::WindowStates old_state) {
    const bool was_minimised = old_state & Qt::WindowMinimized;
    if (window.isMinimized() && !was_minimised) {
        QWindow* handle = window.windowHandle();
        if (handle != nullptr && !watching) {
            handle->installEventFilter(this);
            watching = true;
        }
        // The window system answers by taking the window off the screen, which its next
        // expose event tells, or not at all.
        grace.start();
    } else if (!window.isMinimized() && was_minimised) {
        grace.stop();
        Show();
    }
}

bool MinimiseWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        // The window's exposure is up to date once its expose event has been handled.
        QTimer::singleShot(0, this, [this] {
            if (window.isMinimized())
                CheckExposure();
            else
                Show();
        });
    }
    return false;
}

void MinimiseWatch::CheckExposure() {
    const QWindow* handle = window.windowHandle();
    if (hidden || handle == nullptr || handle->isExposed())
        return;
    hidden = true;
    grace.stop();
    on_hidden();
}

void MinimiseWatch::Show() {
    if (!hidden)
        return;
    hidden = false;
    on_shown();
}

} // namespace tilvora
