// The first frame of a window on the screen: the end of the start-up, which work that can wait
// waits for, and which measurements mark.
#pragma once

#include <functional>

class QWidget;

namespace tilvora {

// Runs action once, from the event loop, after the window's first paint has reached the
// display server; call it before the window is shown. Of two actions on the same window the
// one given last runs first.
void RunAfterFirstFrame(QWidget& window, std::function<void()> action);

// With TILVORA_TRACE_STARTUP set, marks the step "first-frame" (see MarkStartup) once the
// window's first paint has reached the display server; call it before the window is shown.
// Without the variable it does nothing. Install it after any RunAfterFirstFrame, so that the
// mark comes before their work.
void InstallStartupTrace(QWidget& window);

} // namespace tilvora
