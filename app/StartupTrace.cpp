#include "StartupTrace.h"

#include "StartupMarks.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tilvora {
namespace {

// Watches the window for its first paint event, then marks once and goes.
class FirstFrameFilter : public QObject {
  public:
    explicit FirstFrameFilter(QWidget& window) : QObject(&window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // The paint fills the backing store, which goes to the display server once every
        // widget of the frame is painted; a queued call runs after that, and the round trip
        // of sync returns when the server has handled the picture.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QGuiApplication::sync();
                MarkStartup("first-frame");
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void InstallStartupTrace(QWidget& window) {
    if (qEnvironmentVariableIsSet("TILVORA_TRACE_STARTUP"))
        window.installEventFilter(new FirstFrameFilter(window));
}

} // namespace tilvora
