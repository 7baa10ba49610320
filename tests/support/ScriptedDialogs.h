// Dialogs answered from a script: questions take the next answer (No when none is left), file
// dialogs the next file (cancelled when none is left). Everything asked is kept.
#pragma once

#include "Dialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace tilvora {

class ScriptedDialogs : public Dialogs {
  public:
    void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }

    bool Confirm(QWidget*, const QString& text) override {
        questions.push_back(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> AskSaveFile(QWidget*, const file_dialog_t& dialog) override {
        return NextFile(dialog);
    }
    std::optional<QString> AskOpenFile(QWidget*, const file_dialog_t& dialog) override {
        return NextFile(dialog);
    }

    std::deque<bool> answers;
    std::deque<std::optional<QString>> files;
    std::vector<QString> messages;
    std::vector<QString> questions;
    std::vector<file_dialog_t> file_dialogs;

  private:
    std::optional<QString> NextFile(const file_dialog_t& dialog) {
        file_dialogs.push_back(dialog);
        if (files.empty())
            return std::nullopt;
        const std::optional<QString> file = files.front();
        files.pop_front();
        return file;
    }
};

} // namespace tilvora
