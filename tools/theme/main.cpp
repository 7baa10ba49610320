// tilvora-theme: makes, inspects and checks theme packages and generates the shipped themes and
// the application icon.
#include "GeneratedThemes.h"
#include "PackageWriter.h"
#include "ThemeCheck.h"
#include "ThemeInfo.h"
#include "ThemePackage.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tilvora;
using arguments_t = std::vector<std::string>;

// This text is printed for --help and after any usage error.
constexpr const char* usage =
    "usage: tilvora-theme pack DIR -o OUT.tvt\n"
    "       tilvora-theme info PACKAGE\n"
    "       tilvora-theme check PACKAGE\n"
    "       tilvora-theme generate DIR --font SANS.ttf --title-font SERIF.ttf\n"
    "                     [--style night|daylight|high-contrast] [--extras DIR]\n"
    "       tilvora-theme icon DIR --font SANS.ttf\n";

// The value after option name, if given.
std::optional<std::string> Option(const arguments_t& args, const std::string& name) {
    // The loop stops at i + 1 so the match always has a following value. A name given as the last
    // argument yields nullopt, and only the first occurrence counts.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == name)
            return args[i + 1];
    }
    return std::nullopt;
}

int Pack(const arguments_t& args) {
    const auto out = Option(args, "-o");
    // Exactly four words are accepted: pack, DIR, -o and OUT, with DIR either before or after the
    // -o pair.
    if (args.size() != 4 || !out)
        throw std::invalid_argument("pack needs DIR -o OUT");
    // For "pack -o out.tvt themes", args[1] is "-o", so DIR is args[3], "themes".
    WritePackage(*out, ReadThemeFolder(args[1] == "-o" ? args[3] : args[1]));
    return 0;
}

int Info(const arguments_t& args) {
    if (args.size() != 2)
        throw std::invalid_argument("info needs one PACKAGE");
    for (const std::string& line :
         ThemeInfoLines(LoadThemePackage(args[1], picture_set_t::with_2x)))
        std::cout << line << '\n';
    return 0;
}

int Check(const arguments_t& args) {
    if (args.size() != 2)
        throw std::invalid_argument("check needs one PACKAGE");
    const auto problems = CheckThemePackage(args[1]);
    for (const std::string& problem : problems)
        std::cout << args[1] << ": " << problem << '\n';
    // The exit status is 1 when any problem is reported; argument errors reach main and give 2.
    return problems.empty() ? 0 : 1;
}

QString FontFamily(const std::string& path) {
    // This registers the font file with Qt, which needs the QGuiApplication made in Draw. A file
    // Qt cannot load gives an empty family list.
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font \"" + path + "\"");
    return families.front();
}

// The style named by --style; the default theme's without one.
const theme_style_t& ChosenStyle(const arguments_t& args) {
    const auto name = Option(args, "--style");
    // Without --style the night style is used; an unknown name is a usage error.
    if (!name)
        return night_style;
    if (const theme_style_t* style = FindThemeStyle(*name))
        return *style;
    throw std::invalid_argument("unknown style \"" + *name + "\"");
}

int Generate(const arguments_t& args) {
    const auto sans = Option(args, "--font");
    const auto serif = Option(args, "--title-font");
    // Six words are the minimum: generate, DIR and the two option pairs. DIR is always read from
    // args[1].
    if (args.size() < 6 || !sans || !serif)
        throw std::invalid_argument("generate needs DIR --font FILE --title-font FILE");
    // The style is resolved before any font is loaded, so a bad --style fails first.
    const theme_style_t& style = ChosenStyle(args);
    const theme_fonts_t fonts{FontFamily(*sans), FontFamily(*serif)};
    WriteMembers(args[1], ThemeMembers(fonts, style));
    // The extras are written with the same fonts but do not depend on the chosen style.
    if (const auto extras = Option(args, "--extras"))
        WriteMembers(*extras, DefaultWindowExtras(fonts));
    return 0;
}

// The icon's pictures and SVG in the folders of an icon theme below DIR.
int Icon(const arguments_t& args) {
    const auto sans = Option(args, "--font");
    // Here DIR must come first, so "icon --font F DIR" is rejected even though it has four words.
    if (args.size() != 4 || !sans || args[1] == "--font")
        throw std::invalid_argument("icon needs DIR --font FILE");
    // The icon only needs the sans family, so the title family is left empty.
    WriteMembers(args[1], AppIconMembers({FontFamily(*sans), {}}));
    return 0;
}

// The commands that draw with fonts, which need a GUI application; the offscreen platform
// needs no display.
int Draw(const arguments_t& args, int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so this must be set beforehand.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Only "generate" and "icon" reach this point.
    return args[0] == "icon" ? Icon(args) : Generate(args);
}

} // namespace

int main(int argc, char** argv) {
    // The program name is dropped, so args[0] is the command.
    const arguments_t args(argv + 1, argv + argc);
    try {
        // With no arguments the command is empty and falls through to the usage message with
        // status 2.
        const std::string command = args.empty() ? "" : args[0];
        if (command == "--help" || command == "-h") {
            std::cout << usage;
            return 0;
        }
        if (command == "pack")
            return Pack(args);
        if (command == "info")
            return Info(args);
        if (command == "check")
            return Check(args);
        if (command == "generate" || command == "icon")
            return Draw(args, argc, argv);
        std::cerr << usage;
        return 2;
    } catch (const std::invalid_argument& error) {
        std::cerr << "tilvora-theme: " << error.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tilvora-theme: " << error.what() << '\n';
        return 1;
    }
}
