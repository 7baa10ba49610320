// What the game's own windows share: their place over the game window, texts that fit their
// controls, the bold sans-serif type of the Top-10 and name windows and dragging a window by
// its body.
#pragma once

#include "WindowDrag.h"

#include <QFont>
#include <QObject>

class QWidget;

namespace tilvora {

// Places the window in the middle of the game window, wherever the player dragged it, and
// inside the screen the game is on. The game window is the window's parent when it has one,
// otherwise `game`; without a visible game window the window goes to the middle of its screen.
// Where the window system places windows itself (Wayland), the move is only a wish, and a
// parent has the window placed over the game all the same.
void CentreOverGame(QWidget& window, const QWidget* game);

// Shrinks the type of each label, check box and radio button in the window whose text is wider
// than the control, down to a smallest legible size: a fixed layout keeps every text whole
// whatever font the system gives.
void FitTexts(QWidget& window);

// Bold sans-serif type, pixel_size pixels high.
QFont BoldSansFont(int pixel_size);

// Drags a window while the left button is held on a widget it watches. The watched widgets
// still get every mouse event.
class BodyDrag : public QObject {
  public:
    explicit BodyDrag(QWidget& window) : window(window) {}
    void Watch(QWidget& widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window;
    WindowDrag drag;
};

} // namespace tilvora
