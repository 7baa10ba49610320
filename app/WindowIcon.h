// The icon the desktop shows for the game's windows.
#pragma once

#include <QIcon>

namespace tilvora {

// The icon installed in the desktop's icon theme, so that the windows match the menu entry, or
// the copy built into the program where none is installed (the built game, a portable copy).
QIcon GameIcon();

// Tells the desktop which menu entry the windows belong to (Wayland compositors take the icon
// from there); before the first window shows.
void NameDesktopEntry();

// Gives every window of the application the game's icon. Looking it up in the icon themes and
// decoding it takes longer than the rest of a window's start, so the game does it once its
// first frame is on screen.
void ShowGameIconOnWindows();

} // namespace tilvora
