// Theme colours are stored as the game keeps them, 0x00BBGGRR with red in the lowest byte.
#pragma once

#include <QColor>

#include <cstdint>

namespace tilvora {

// The colour of a 0x00BBGGRR value; the highest byte is not part of the colour.
inline QColor ThemeColor(int32_t bgr) {
    const auto value = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace tilvora
