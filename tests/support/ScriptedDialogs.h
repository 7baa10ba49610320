// Dialogs that answer from a script and record what the game asked, so no test ever blocks
// on a message box or a file dialog.
#pragma once

#include "Dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tilvora::testing {

class ScriptedDialogs : public Dialogs {
  public:
    void ShowMessage(QWidget*, const QString& text, const QString& caption) override {
        messages.push_back(text);
        captions.push_back(caption);
    }
    // No when the script has no answer left.
    bool Confirm(QWidget* parent, const QString& text, const QString& caption,
                 DefaultAnswer default_answer) override {
        questions.push_back(text);
        default_answers.push_back(default_answer);
        captions.push_back(caption);
        parents.push_back(parent);
        if (confirm_answers.empty())
            return false;
        const bool answer = confirm_answers.front();
        confirm_answers.pop_front();
        return answer;
    }
    // Cancelled when the script has no answer left.
    std::optional<QString> AskSaveFile(QWidget*, const file_dialog_t& dialog) override {
        return NextFile(dialog);
    }
    std::optional<QString> AskOpenFile(QWidget*, const file_dialog_t& dialog) override {
        return NextFile(dialog);
    }

    // The script, consumed in order.
    std::deque<bool> confirm_answers;
    // Runs while a file dialog is open: what happens before the player answers.
    std::function<void()> while_file_dialog_open;
    std::deque<std::optional<QString>> file_answers;
    // What was asked, in order.
    std::vector<QString> messages;
    std::vector<QString> questions;
    std::vector<QString> captions;              // of each message and question, in order
    std::vector<QWidget*> parents;              // of each question
    std::vector<DefaultAnswer> default_answers; // of each question
    std::vector<file_dialog_t> file_dialogs;

  private:
    std::optional<QString> NextFile(const file_dialog_t& dialog) {
        file_dialogs.push_back(dialog);
        if (while_file_dialog_open)
            while_file_dialog_open();
        if (file_answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = file_answers.front();
        file_answers.pop_front();
        return answer;
    }
};

} // namespace tilvora::testing
