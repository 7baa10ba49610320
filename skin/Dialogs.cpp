#include "Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPixmapCache>

#include <exception>

namespace tilvora {
namespace {

std::optional<QString> AskWithFileDialog(QWidget* parent, const file_dialog_t& dialog,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog box(parent, dialog.title, dialog.folder, dialog.filter);
    box.setAcceptMode(mode);
    box.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    box.setDefaultSuffix(dialog.default_suffix);
    if (!dialog.selected_filter.isEmpty())
        box.selectNameFilter(dialog.selected_filter);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setOption(QFileDialog::ReadOnly, false);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return box.selectedFiles().constFirst();
}

std::optional<QString> RunFileDialog(QWidget* parent, const file_dialog_t& dialog,
                                     QFileDialog::AcceptMode mode) {
    const std::optional<QString> chosen = AskWithFileDialog(parent, dialog, mode);
    // A file window draws its buttons with icons of its own, whose pictures Qt's pixmap cache
    // keeps under new keys every time until the cache is full (10 MB): each save or load
    // would leave some 30 KB behind for good. The game's own windows hardly use that cache,
    // so it is emptied once the file window is gone.
    QPixmapCache::clear();
    return chosen;
}

} // namespace

QString CaughtErrorText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("An unexpected error stopped this action.");
    }
}

void QtDialogs::ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox::information(parent, caption, text);
}

bool QtDialogs::Confirm(QWidget* parent, const QString& text, const QString& caption,
                        DefaultAnswer default_answer) {
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 default_answer == DefaultAnswer::yes
                                     ? QMessageBox::Yes
                                     : QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::AskSaveFile(QWidget* parent, const file_dialog_t& dialog) {
    return RunFileDialog(parent, dialog, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::AskOpenFile(QWidget* parent, const file_dialog_t& dialog) {
    return RunFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

} // namespace tilvora
