// The name window: a player whose result enters the Top-10 table types a name here; OK stores
// the result and shows the Top-10 window. It lives for the whole run, so the next game offers
// the name typed last.
#pragma once

#include "AppFolder.h"
#include "Dialogs.h"
#include "QuandelLogic.h"
#include "Scores_form.h"
#include "ToolWindow.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tilvora {

class Tf_name : public QDialog {
  public:
    Tf_name(QuandelLogic& logic, const app_state_t& app, Tf_scores& scores, Dialogs& dialogs,
            QWidget* parent = nullptr);

    // Stores the result under the name in the box, even an empty one (a failed write is
    // reported), closes this window and shows the Top-10 window modally; returns when that
    // window has closed.
    void bt_okClick();
    // Only OK or Enter end the window: Escape and a close from the window system do nothing.
    void reject() override;
    // The theme's text colour of the labels and of OK, and the window colour; each 0x00BBGGRR.
    void SetColors(int32_t font_color, int32_t back_color);

    QLabel* bg_img;
    QLineEdit* e_name;
    QPushButton* bt_ok;
    // The game window the name window shows over, unless it has a parent.
    const QWidget* game_window = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Enter in the name box counts as OK unless the box is empty. Either way the key goes no
    // further: the dialog's own Enter handling would press OK even then.
    void e_nameKeyDown();

    QuandelLogic& logic;
    const app_state_t& app;
    Tf_scores& scores_window;
    Dialogs& dialogs;
    BodyDrag body_drag{*this};
};

} // namespace tilvora
