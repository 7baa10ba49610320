// The questions the game asks the player: message boxes and file dialogs. The windows ask
// through this interface only, so tests answer from a script and never block on a dialog.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tilvora {

// A file dialog: its title, the folder it opens in, its filters (separated by ";;"), the
// suffix added to a name typed without one and the filter chosen at first (empty: the first).
struct file_dialog_t {
    QString title;
    QString folder;
    QString filter;
    QString default_suffix;
    QString selected_filter;
};

// The caption of the game's message boxes unless a box names its own.
inline const QString game_caption = QStringLiteral("Tilvora");

// The answer a question gives when the player just presses Return.
enum class DefaultAnswer { yes, no };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message with an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text,
                             const QString& caption = game_caption) = 0;
    // A question with Yes and No; true for Yes. A question whose Yes destroys data defaults
    // to No, so that a stray Return keeps the data.
    virtual bool Confirm(QWidget* parent, const QString& text,
                         const QString& caption = game_caption,
                         DefaultAnswer default_answer = DefaultAnswer::yes) = 0;
    // The full path of the file chosen, or nothing when the dialog was cancelled. Saving
    // replaces an existing file without asking.
    virtual std::optional<QString> AskSaveFile(QWidget* parent, const file_dialog_t& dialog) = 0;
    virtual std::optional<QString> AskOpenFile(QWidget* parent, const file_dialog_t& dialog) = 0;
};

// The real dialogs: QMessageBox and QFileDialog, modal to their parent.
class QtDialogs : public Dialogs {
  public:
    void ShowMessage(QWidget* parent, const QString& text, const QString& caption) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& caption,
                 DefaultAnswer default_answer) override;
    std::optional<QString> AskSaveFile(QWidget* parent, const file_dialog_t& dialog) override;
    std::optional<QString> AskOpenFile(QWidget* parent, const file_dialog_t& dialog) override;
};

// The text of the error being handled, for the player: a standard error's own message, a
// plain sentence for anything else thrown. Only to be called inside a catch block.
QString CaughtErrorText();

// Runs an entry from the event loop. Whatever escapes it is shown in a message box over
// parent, never thrown through Qt, and the program goes on.
template <typename Handler> void RunGuarded(Dialogs& dialogs, QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (...) {
        dialogs.ShowMessage(parent, CaughtErrorText());
    }
}

} // namespace tilvora
