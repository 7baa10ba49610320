// What the Top-10 and name windows share: centring on the screen, their bold sans-serif type
// and dragging a window by its body.
#pragma once

#include "WindowDrag.h"

#include <QFont>
#include <QObject>

class QWidget;

namespace tilvora {

// Places the window in the middle of its screen.
void CentreOnScreen(QWidget& window);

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
