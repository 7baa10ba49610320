// Decoding one theme picture, a BMP held in memory, with a cap on its dimensions.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <string_view>

namespace tilvora {

// An empty member gives an empty picture. Throws ZipError (the problem, for a person) when the
// bytes are no BMP, a side exceeds max_side, the area exceeds max_pixels, or decoding fails.
QImage DecodeThemePicture(const QByteArray& bytes, int max_side, int64_t max_pixels);

class ZipArchive;

// The root member of archive named member, a picture at twice the size of a picture of
// standard_size; empty when there is none. Throws ZipError (the member and the problem) when
// it does not decompress, is no BMP, or is not exactly twice standard_size, which is checked
// before anything is decoded; its bytes are capped at what such a BMP can need.
QImage ReadHighResolutionPicture(const ZipArchive& archive, std::string_view member,
                                 QSize standard_size);

} // namespace tilvora
