// The windows' icon: the one installed in the icon theme, or the built-in copy without one.
#include "WindowIcon.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <fstream>

namespace tilvora {
namespace {

QColor MiddleOf(const QIcon& icon) {
    return icon.pixmap(64, 64).toImage().pixelColor(32, 32);
}

TEST(WindowIcon, TheInstalledIconOrTheBuiltInCopy) {
    const QColor built_in = QImage(":/icons/64x64/apps/tilvora.png").pixelColor(32, 32);
    ASSERT_TRUE(built_in.isValid()) << "the icon is not built in";
    TempFolder themes;
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.Path(""))});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    EXPECT_EQ(MiddleOf(GameIcon()), built_in) << "nothing installed";

    // As the desktop's icon theme holds it: a folder of each size, named in index.theme.
    const std::string folder = themes.Path("hicolor/64x64/apps");
    std::filesystem::create_directories(folder);
    std::ofstream(themes.Path("hicolor/index.theme"))
        << "[Icon Theme]\nName=Hicolor\nDirectories=64x64/apps\n"
           "[64x64/apps]\nSize=64\nType=Fixed\n";
    QImage installed(64, 64, QImage::Format_ARGB32);
    installed.fill(Qt::red);
    ASSERT_TRUE(installed.save(QString::fromStdString(folder + "/tilvora.png")));
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.Path(""))});
    EXPECT_EQ(MiddleOf(GameIcon()), QColor(Qt::red)) << "installed in the icon theme";

    NameDesktopEntry();
    QWidget window;
    window.show();
    ShowGameIconOnWindows(); // a shown window takes it too
    EXPECT_EQ(MiddleOf(window.windowIcon()), QColor(Qt::red));
    EXPECT_EQ(QGuiApplication::desktopFileName(), "tilvora");
}

} // namespace
} // namespace tilvora
