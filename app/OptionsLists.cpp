// The options window's dictionary and theme lists: rebuilt from a fresh scan of their data
// folders, the current choice selected, and a click that makes an entry the current one.
#include "Options_form.h"

#include "DataEnvelope.h"
#include "FileBytes.h"
#include "FolderListing.h"
#include "Main_form.h"
#include "ThemePicture.h"
#include "ZipArchive.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <filesystem>

namespace tilvora {
namespace {

// A dictionary picture is small; a larger one is refused rather than decoded.
constexpr int max_dictionary_picture_side = 4096;
constexpr int64_t max_dictionary_picture_pixels = int64_t{4} << 20;
constexpr size_t header_name_bytes = 512;

std::string FileNamePart(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The shown text of a dictionary entry: its name, "!! CORRUPTED !!" for an empty name, or
// nothing when the file cannot be opened.
QString DictionaryListText(CRijndael& cipher, const std::string& path) {
    const file_bytes_t head = ReadFileHead(path, header_name_bytes);
    if (head.status != ReadStatus::ok)
        return {};
    const std::vector<uint8_t> plain = DecipherImage(cipher, head.bytes);
    const std::string name = HeaderNameOf(plain.data(), plain.size());
    return name.empty() ? QStringLiteral("!! CORRUPTED !!") : QString::fromStdString(name);
}

// Empties a list and gives it one entry with an empty text for each path, without running
// any reaction.
void FillList(QListWidget& list, const std::vector<std::string>& paths) {
    const QSignalBlocker quiet(list);
    list.clear();
    for (size_t i = 0; i < paths.size(); ++i)
        list.addItem(QString());
}

void SelectQuietly(QListWidget& list, int row) {
    const QSignalBlocker quiet(list);
    list.setCurrentRow(row);
}

QString MemoText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

void Tf_options::RefreshDictionaryList() {
    const int remembered = lbx_dict->currentRow();
    dictionary_paths.clear();
    ScanDictionaryFolder(app.DataPath(dictionaries_folder) + "/", dictionary_paths);
    FillList(*lbx_dict, dictionary_paths);
    // A click may delete a damaged file and rebuild the list, so its size is read each time.
    for (int row = 0; row < lbx_dict->count() && row < std::ssize(dictionary_paths); ++row) {
        const std::string path = dictionary_paths[static_cast<size_t>(row)];
        if (FileNamePart(path) == app.dictionary_file) {
            SelectQuietly(*lbx_dict, row);
            if (row != remembered)
                Guarded([this] { lbx_dictClick(); });
        }
        if (row < lbx_dict->count())
            lbx_dict->item(row)->setText(DictionaryListText(logic.cipher, path));
    }
}

bool Tf_options::IsDictionaryInstalled(const std::string& name) const {
    return InstalledDictionaryFile(name).has_value();
}

std::optional<std::string> Tf_options::InstalledDictionaryFile(const std::string& name) const {
    const QString shown = QString::fromStdString(name);
    for (int row = 0; row < lbx_dict->count() && row < std::ssize(dictionary_paths); ++row)
        if (lbx_dict->item(row)->text() == shown)
            return dictionary_paths[static_cast<size_t>(row)];
    return std::nullopt;
}

void Tf_options::lbx_dictClick() {
    const int row = lbx_dict->currentRow();
    if (row < 0 || row >= std::ssize(dictionary_paths))
        return;
    const std::string path = dictionary_paths[static_cast<size_t>(row)];
    const dictionary_entry_t entry = ReadDictionaryEntry(logic.cipher, path);
    if (entry.status != DictionaryStatus::ok) {
        if (dialogs.Confirm(
                this,
                QStringLiteral("Detected corrupted dictionary.\n Are you want it to be deleted?"),
                QStringLiteral("Warning"))) {
            std::error_code error;
            std::filesystem::remove(path, error);
            RefreshDictionaryList();
        }
        return;
    }
    ShowDictionary(entry.info);
    app.dictionary_file = FileNamePart(path);
}

void Tf_options::ShowDictionary(const dictionary_info_t& dictionary) {
    mem_dictdesc->setPlainText(MemoText(dictionary.description));
    QImage picture;
    try {
        picture =
            DecodeThemePicture(QByteArray(reinterpret_cast<const char*>(dictionary.picture.data()),
                                          static_cast<qsizetype>(dictionary.picture.size())),
                               max_dictionary_picture_side, max_dictionary_picture_pixels);
    } catch (const ZipError&) {
        picture = QImage(); // a picture that is no bitmap shows nothing
    }
    img_dict->setPixmap(QPixmap::fromImage(picture));
    lb_numwords->setText(
        QStringLiteral("Total %1 words in dictionary.").arg(dictionary.word_count));
}

void Tf_options::RefreshThemeList() {
    const int remembered = lbx_theme->currentRow();
    theme_paths.clear();
    ScanDictionaryFolder(app.DataPath(themes_folder) + "/", theme_paths);
    FillList(*lbx_theme, theme_paths);
    for (int row = 0; row < lbx_theme->count(); ++row) {
        const std::string& path = theme_paths[static_cast<size_t>(row)];
        if (FileNamePart(path) == app.theme_file) {
            SelectQuietly(*lbx_theme, row);
            if (row != remembered)
                lbx_themeClick();
        }
        lbx_theme->item(row)->setText(QString::fromStdString(ReadThemeName(path)));
    }
}

void Tf_options::lbx_themeClick() {
    const int row = lbx_theme->currentRow();
    if (row < 0 || row >= std::ssize(theme_paths))
        return;
    const std::string path = theme_paths[static_cast<size_t>(row)];
    // A package that does not load leaves the old theme, and the old choice, in place.
    if (!f_main.LoadTheme(path))
        return;
    theme_loaded = true;
    mem_desc->setPlainText(MemoText(f_main.Theme().theme_info));
    app.theme_file = FileNamePart(path);
}

} // namespace tilvora
