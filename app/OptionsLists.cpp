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

// Shows the entries in a list control and selects the row, without running any reaction. The
// entries are made anew only when their texts changed, so a click keeps the list's scrolling.
void ShowList(QListWidget& list, const std::vector<Tf_options::list_entry_t>& entries, int row) {
    const QSignalBlocker quiet(list);
    bool same = list.count() == std::ssize(entries);
    for (int i = 0; same && i < list.count(); ++i)
        same = list.item(i)->text() == entries[static_cast<size_t>(i)].text;
    if (!same) {
        list.clear();
        for (const Tf_options::list_entry_t& entry : entries)
            list.addItem(entry.text);
    }
    list.setCurrentRow(row);
}

QString MemoText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

void Tf_options::RebuildList(std::vector<list_entry_t>& entries, const char* folder) {
    std::vector<std::string> paths;
    ScanDictionaryFolder(app.DataPath(folder) + "/", paths);
    entries.clear();
    for (std::string& path : paths)
        entries.push_back({std::move(path), QString()});
}

void Tf_options::RefreshDictionaryList() {
    const int remembered = dictionary_row;
    dictionary_row = -1;
    RebuildList(dictionary_entries, dictionaries_folder);
    // A click may delete a damaged file and rebuild the list, so its size is read each time.
    for (size_t i = 0; i < dictionary_entries.size(); ++i) {
        const std::string path = dictionary_entries[i].path;
        const int row = static_cast<int>(i);
        if (FileNamePart(path) == app.dictionary_file) {
            dictionary_row = row;
            if (row != remembered)
                Guarded([this] { lbx_dictClick(); });
        }
        if (i < dictionary_entries.size() && dictionary_entries[i].path == path)
            dictionary_entries[i].text = DictionaryListText(logic.cipher, path);
    }
    ShowLists();
}

bool Tf_options::IsDictionaryInstalled(const std::string& name) const {
    return InstalledDictionaryFile(name).has_value();
}

std::optional<std::string> Tf_options::InstalledDictionaryFile(const std::string& name) const {
    const QString shown = QString::fromStdString(name);
    for (const list_entry_t& entry : dictionary_entries)
        if (entry.text == shown)
            return entry.path;
    return std::nullopt;
}

void Tf_options::lbx_dictClick() {
    if (dictionary_row < 0 || dictionary_row >= std::ssize(dictionary_entries))
        return;
    const std::string path = dictionary_entries[static_cast<size_t>(dictionary_row)].path;
    const dictionary_entry_t entry =
        ReadDictionaryEntry(logic.cipher, path, &logic.dictionary_images);
    if (entry.status == DictionaryStatus::too_large) {
        // Perhaps a sound dictionary, only bigger than this game reads: never offered for deletion.
        dialogs.ShowMessage(this,
                            QStringLiteral("\"%1\" is too large for the game (more than %2 MiB).")
                                .arg(QString::fromStdString(FileNamePart(path)))
                                .arg(kMaxDictionaryFileSize >> 20));
        return;
    }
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
    dictionary_description = MemoText(dictionary.description);
    try {
        dictionary_picture =
            DecodeThemePicture(QByteArray(reinterpret_cast<const char*>(dictionary.picture.data()),
                                          static_cast<qsizetype>(dictionary.picture.size())),
                               max_dictionary_picture_side, max_dictionary_picture_pixels);
    } catch (const ZipError&) {
        dictionary_picture = QImage(); // a picture that is no bitmap shows nothing
    }
    dictionary_words = QStringLiteral("Total %1 words in dictionary.").arg(dictionary.word_count);
    ShowLists();
}

void Tf_options::RefreshThemeList() {
    const int remembered = theme_row;
    theme_row = -1;
    RebuildList(theme_entries, themes_folder);
    for (size_t i = 0; i < theme_entries.size(); ++i) {
        const int row = static_cast<int>(i);
        if (FileNamePart(theme_entries[i].path) == app.theme_file) {
            theme_row = row;
            if (row != remembered)
                lbx_themeClick();
        }
        theme_entries[i].text = QString::fromStdString(ReadThemeName(theme_entries[i].path));
    }
    ShowLists();
}

void Tf_options::lbx_themeClick() {
    if (theme_row < 0 || theme_row >= std::ssize(theme_entries))
        return;
    const std::string path = theme_entries[static_cast<size_t>(theme_row)].path;
    // A package that does not load leaves the old theme, and the old choice, in place; the
    // list shows the theme in use again.
    if (!f_main.LoadTheme(path)) {
        theme_row = -1;
        for (size_t i = 0; i < theme_entries.size(); ++i)
            if (FileNamePart(theme_entries[i].path) == app.theme_file)
                theme_row = static_cast<int>(i);
        ShowLists();
        return;
    }
    theme_loaded = true;
    theme_description = MemoText(f_main.Theme().theme_info);
    app.theme_file = FileNamePart(path);
    ShowLists();
}

void Tf_options::ShowLists() {
    if (page_ctl == nullptr)
        return;
    ShowList(*lbx_dict, dictionary_entries, dictionary_row);
    ShowList(*lbx_theme, theme_entries, theme_row);
    mem_dictdesc->setPlainText(dictionary_description);
    img_dict->setPixmap(QPixmap::fromImage(dictionary_picture));
    lb_numwords->setText(dictionary_words);
    mem_desc->setPlainText(theme_description);
}

} // namespace tilvora
