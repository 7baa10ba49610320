// Generates a theme's sources in one of the styles (def.ini, the seven pictures at two sizes and
// the seven sounds), and the default theme's pictures for the other windows and the desktop.
#pragma once

#include "PackageWriter.h"
#include "ThemeArt.h"
#include "ThemeStyle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tilvora {

// The theme's members, in package order: def.ini, the seven pictures, the same drawn at twice
// the size (NAME@2x.bmp), the seven sounds. Needs a QGuiApplication (fonts).
std::vector<package_member_t> ThemeMembers(const theme_fonts_t& fonts, const theme_style_t& style);
std::string ThemeDescriptionIni(const theme_style_t& style);
// The name window's background (name.bmp) and the About logo (logo.png), which the game
// builds in beside the theme.
std::vector<package_member_t> DefaultWindowExtras(const theme_fonts_t& fonts);
// The application icon in the folders of an icon theme: "<N>x<N>/apps/tilvora.png" for each
// size and "scalable/apps/tilvora.svg".
std::vector<package_member_t> AppIconMembers(const theme_fonts_t& fonts);

// Writes members as files into folder, creating it and the folders the member names hold; throws
// std::runtime_error on failure.
void WriteMembers(const std::filesystem::path& folder,
                  const std::vector<package_member_t>& members);

} // namespace tilvora
