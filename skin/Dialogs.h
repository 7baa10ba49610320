// The questions the game asks the player: message boxes and file dialogs. The windows ask
// through this interface only, so tests answer from a script and never block on a dialog.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tilvora {

// A file dialog: its title, the folder it opens in, one filter and the suffix added to a
// name typed without one.
struct file_dialog_t {
    QString title;
    QString folder;
    QString filter;
    QString default_suffix;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message with an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    // The full path of the file chosen, or nothing when the dialog was cancelled. Saving
    // replaces an existing file without asking.
    virtual std::optional<QString> AskSaveFile(QWidget* parent, const file_dialog_t& dialog) = 0;
    virtual std::optional<QString> AskOpenFile(QWidget* parent, const file_dialog_t& dialog) = 0;
};

// The real dialogs: QMessageBox and QFileDialog, modal to their parent.
class QtDialogs : public Dialogs {
  public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& text) override;
    std::optional<QString> AskSaveFile(QWidget* parent, const file_dialog_t& dialog) override;
    std::optional<QString> AskOpenFile(QWidget* parent, const file_dialog_t& dialog) override;
};

} // namespace tilvora
