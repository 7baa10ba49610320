// The end of the start-up for measurements: the first frame of a window on the screen.
#pragma once

class QWidget;

namespace tilvora {

// With TILVORA_TRACE_STARTUP set, marks the step "first-frame" (see MarkStartup) once the
// window's first paint has reached the display server; call it before the window is shown.
// Without the variable it does nothing. The mark is a call queued after the first paint: work
// that is queued after the first paint as well goes after the mark only when it is queued
// later, that is when its event filter was installed before this one (Qt asks the filter
// installed last first).
void InstallStartupTrace(QWidget& window);

} // namespace tilvora
