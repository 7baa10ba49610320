// The Top-10 window: the table as the scores file holds it, read again at every show, with a
// button that resets the file to the default table.
#pragma once

#include "AppFolder.h"
#include "Dialogs.h"
#include "QuandelLogic.h"
#include "ToolWindow.h"

#include <QDialog>

#include <cstdint>

class QPushButton;
class QTreeWidget;

namespace tilvora {

class Tf_scores : public QDialog {
  public:
    Tf_scores(QuandelLogic& logic, const app_state_t& app, Dialogs& dialogs,
              QWidget* parent = nullptr);

    // Reads the scores file (a missing or foreign one becomes the default table) and lists a
    // header row, an empty row and one row per entry.
    void FormShow();
    // After a Yes to the question, writes the default table and lists the table again.
    void bt_resetClick();
    void bt_closeClick();
    // The theme's text and background colours of the list, each 0x00BBGGRR.
    void SetColors(int32_t font_color, int32_t back_color);

    QTreeWidget* lv_scores;
    QPushButton* bt_reset;
    QPushButton* bt_close;
    // The game window the Top-10 window shows over, unless it has a parent.
    const QWidget* game_window = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QuandelLogic& logic;
    const app_state_t& app;
    Dialogs& dialogs;
    BodyDrag body_drag{*this};
};

} // namespace tilvora
