// A direct reader for the usual forms of a theme picture: uncompressed BMPs of 24 bits a pixel
// (the pictures) or of 4 or 8 (a mask) with the 40-byte info header. Their rows go in one pass
// into the picture Qt's reader would make, several times faster than it and without its
// search of the image plugins; any other BMP is left to Qt.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace tilvora {

// The picture's size when bytes are such a BMP and hold every row; nullopt otherwise.
std::optional<QSize> PlainBmpSize(const QByteArray& bytes);
// The pixels of bytes, for which PlainBmpSize gave size, as the picture Qt's reader gives for
// the same bytes: Format_RGB32 for 24 bits, Format_Indexed8 with the file's colour table
// otherwise. A null picture when there is no memory for it.
QImage DecodePlainBmp(const QByteArray& bytes, QSize size);

} // namespace tilvora
