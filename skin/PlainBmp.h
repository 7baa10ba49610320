// A direct reader for the usual form of a theme picture: an uncompressed 24-bit BMP with the
// 40-byte info header. Its rows go in one pass into the 32-bit picture the window copies
// from, several times faster than Qt's reader; any other BMP is left to Qt.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace tilvora {

// The picture's size when bytes are such a BMP and hold every row; nullopt otherwise.
std::optional<QSize> PlainBmpSize(const QByteArray& bytes);
// The pixels of bytes, for which PlainBmpSize gave size, as the Format_RGB32 picture that Qt's
// reader gives for the same bytes; a null picture when there is no memory for it.
QImage DecodePlainBmp(const QByteArray& bytes, QSize size);

} // namespace tilvora
