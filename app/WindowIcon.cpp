/*
 * Gives the game's windows their icon, preferring the desktop icon theme's copy over the one built
 * into the resources at each listed size.
 */
#include "WindowIcon.h"

#include <QGuiApplication>

namespace tilvora {

QIcon GameIcon() {
    QIcon built_in;
    for (const int size : {TILVORA_ICON_SIZES})
        built_in.addFile(QStringLiteral(":/icons/%1x%1/apps/tilvora.png").arg(size), {size, size});
    return QIcon::fromTheme(QStringLiteral("tilvora"), built_in);
}

void NameDesktopEntry() {
    QGuiApplication::setDesktopFileName(QStringLiteral("tilvora"));
}

void ShowGameIconOnWindows() {
    QGuiApplication::setWindowIcon(GameIcon());
}

} // namespace tilvora
