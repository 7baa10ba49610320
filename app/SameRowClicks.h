// A click on the entry of a list that is already selected: the list's row-change signal does
// not fire for it, yet the player clicked.
#pragma once

#include <QObject>

#include <functional>

class QListWidget;

namespace tilvora {

// Calls reaction with the row when the left button is pressed and released on the entry that
// was current before the press. A click on any other entry changes the row, which the list
// reports itself. Owned by the list.
class SameRowClicks : public QObject {
  public:
    SameRowClicks(QListWidget& list, std::function<void(int)> reaction);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QListWidget& list;
    std::function<void(int)> reaction;
    int pressed_row = -1; // the current row when the press landed on it, else -1
};

} // namespace tilvora
