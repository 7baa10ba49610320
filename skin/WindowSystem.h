// What the window system lets a program do with its own top-level windows.
#pragma once

#include <QStringView>

namespace tilvora {

// Whether Qt's platform of that name talks to a Wayland compositor. There a window mask only
// sets where the window takes input, a window's opacity cannot be set, a program cannot place
// its own windows, and the compositor moves a window only from a button press it has just
// seen. Elsewhere (X11, and Qt's offscreen platform) a mask cuts the window's picture, the
// window system fades a window and a program moves its windows itself.
bool IsWaylandPlatform(QStringView platform_name);

// The same for the platform this application runs on.
bool RunsOnWayland();

} // namespace tilvora
