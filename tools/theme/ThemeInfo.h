// Every value the loader reads from a package, one "member = value" line each; the sizes of
// the pictures at twice the size follow on lines of their own ("bmp_normal@2x = WxH").
#pragma once

#include "ThemePackage.h"

#include <string>
#include <vector>

namespace tilvora {

std::vector<std::string> ThemeInfoLines(const theme_t& theme);

} // namespace tilvora
