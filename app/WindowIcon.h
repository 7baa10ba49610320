// The icon the desktop shows for the game's windows.
#pragma once

#include <QIcon>

namespace tilvora {

// The icon installed in the desktop's icon theme, so that the windows match the menu entry, or
// the copy built into the program where none is installed (the built game, a portable copy).
QIcon GameIcon();

// Gives every window of the application the game's icon, and tells the desktop which menu entry
// the windows belong to (Wayland compositors take the icon from there).
void ShowGameIconOnWindows();

} // namespace tilvora
