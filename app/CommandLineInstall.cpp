// Installing a dictionary (".tvd") or a theme package (".tvt") named on the command line into
// the data folder. Only the file-name part of the argument names the copy, so no argument can
// write outside the data folder, and a copy replaces its target whole or not at all.
#include "Options_form.h"

#include "AsciiText.h"
#include "AtomicFile.h"
#include "CRijndael.h"
#include "DataEnvelope.h"
#include "Dialogs.h"
#include "NotSaved.h"
#include "QuandelLogic.h"
#include "SettingsFile.h"

#include <filesystem>

namespace tilvora {

void Tf_options::InstallFromCommandLine(const std::string& argument) {
    const size_t dot = argument.rfind('.');
    if (dot == std::string::npos)
        return;
    const std::string_view extension = std::string_view(argument).substr(dot);
    const bool dictionary = EqualIgnoringCase(extension, ".tvd");
    if (!dictionary && !EqualIgnoringCase(extension, ".tvt"))
        return;
    std::error_code error;
    if (!std::filesystem::exists(argument, error)) {
        dialogs.ShowMessage(
            nullptr, QStringLiteral("\"%1\" does not exist.").arg(QString::fromStdString(argument)),
            QStringLiteral("Tilvora warning:"));
        return;
    }
    if (dictionary)
        InstallDictionary(argument);
    else
        InstallTheme(argument);
}

bool Tf_options::InstallCopy(const std::string& from, const char* folder) {
    const std::string name = FileNamePart(from);
    const bool copied = !name.empty() && name != "." && name != ".." &&
                        CopyFileAtomically(from, JoinPath(app.DataPath(folder), name));
    if (!copied)
        dialogs.ShowMessage(
            nullptr,
            QStringLiteral("\"%1\" could not be installed.").arg(QString::fromStdString(from)));
    return copied;
}

void Tf_options::InstallDictionary(const std::string& path) {
    bool damaged = true;
    try {
        damaged = logic.CheckDictionaryHeader(path) != 0;
    } catch (const CipherError&) {
        // a file too short to decipher is no dictionary either
    }
    if (damaged) {
        dialogs.ShowMessage(nullptr, QStringLiteral("Sorry, this is corrupted dictionary."),
                            QStringLiteral("Tilvora warning:"));
        return;
    }
    if (IsDictionaryInstalled(ReadHeaderName(logic.cipher, path))) {
        dialogs.ShowMessage(nullptr, QStringLiteral("This dictionary is already installed."),
                            QStringLiteral("Tilvora warning"));
        return;
    }
    if (!InstallCopy(path, dictionaries_folder))
        return;
    app.dictionary_file = FileNamePart(path);
    dialogs.ShowMessage(nullptr, QStringLiteral("New dictionary added"),
                        QStringLiteral("Tilvora info:"));
}

void Tf_options::InstallTheme(const std::string& path) {
    if (!InstallCopy(path, themes_folder))
        return;
    const std::string name = FileNamePart(path);
    const std::string problem = ChangeSettings(
        app, [&](IniFile& settings) { settings.WriteString("view", "theme", name); });
    if (!problem.empty())
        ReportNotSaved(dialogs, nullptr, QStringLiteral("The settings were not saved"), problem);
    app.theme_file = name;
}

} // namespace tilvora
