#include "StartupTrace.h"

#include "StartupMarks.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace tilvora {
namespace {

// Returns once the X server has handled every request sent so far, without handling any event
// of the program (QGuiApplication::sync would first run the calls queued behind this one).
// Other platforms have no server to wait for here.
void WaitForDisplayServer() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Watches the window for its first paint event, then acts once and goes.
class FirstFrameFilter : public QObject {
  public:
    FirstFrameFilter(QWidget& window, std::function<void()> action)
        : QObject(&window), action(std::move(action)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // The paint fills the backing store, which goes to the display server once every
        // widget of the frame is painted; a queued call runs after that, and the round trip
        // returns when the server has handled the picture.
        QMetaObject::invokeMethod(
            this,
            [this] {
                WaitForDisplayServer();
                action();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    std::function<void()> action;
};

} // namespace

void RunAfterFirstFrame(QWidget& window, std::function<void()> action) {
    window.installEventFilter(new FirstFrameFilter(window, std::move(action)));
}

void InstallStartupTrace(QWidget& window) {
    if (qEnvironmentVariableIsSet("TILVORA_TRACE_STARTUP"))
        RunAfterFirstFrame(window, [] { MarkStartup("first-frame"); });
}

} // namespace tilvora
