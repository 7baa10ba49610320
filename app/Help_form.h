// The help window (F1): how to play in a few lines and the keys, in the Top-10 table's
// colours of the current theme. It belongs to the main window, so it opens over it.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace tilvora {

class Tf_help : public QDialog {
  public:
    explicit Tf_help(QWidget* parent);

    // The theme's colours, 0x00BBGGRR.
    void SetColors(int32_t font_color, int32_t back_color);

    QLabel* lb_text = nullptr;
    QPushButton* bt_close = nullptr;
};

// The help text: the rules in short and the keys.
QString HelpText();

} // namespace tilvora
