#include "WindowSystem.h"

#include <QGuiApplication>

namespace tilvora {

bool IsWaylandPlatform(QStringView platform_name) {
    // "wayland" and "wayland-egl" both reach a compositor.
    return platform_name.startsWith(u"wayland");
}

bool RunsOnWayland() {
    return IsWaylandPlatform(QGuiApplication::platformName());
}

} // namespace tilvora
