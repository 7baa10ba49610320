#include "ThemePicture.h"

#include "PlainBmp.h"
#include "ZipArchive.h"

#include <QBuffer>
#include <QImageReader>

#include <optional>
#include <string>

namespace tilvora {

namespace {

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Decodes bytes once check accepts the size the header gives, so nothing is allocated for a
// picture that would be refused.
template <typename CheckSize> QImage Decode(const QByteArray& bytes, CheckSize check_size) {
    if (bytes.isEmpty())
        return {};
    if (!bytes.startsWith("BM"))
        throw ZipError("is not a BMP picture");
    if (const std::optional<QSize> plain_size = PlainBmpSize(bytes)) {
        check_size(*plain_size);
        QImage image = DecodePlainBmp(bytes, *plain_size);
        if (!image.isNull())
            return image;
        // Without the memory for it here, Qt's reader below reports the failure.
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size(); // from the header alone
    if (!size.isValid() || size.isEmpty())
        throw ZipError("is not a readable BMP picture");
    check_size(size);
    QImage image = reader.read();
    if (image.isNull())
        throw ZipError("cannot be decoded: " + reader.errorString().toStdString());
    return image;
}

[[noreturn]] void TooLarge(QSize size) {
    throw ZipError("is too large (" + std::to_string(size.width()) + " x " +
                   std::to_string(size.height()) + " pixels)");
}

int64_t Pixels(QSize size) {
    return int64_t{size.width()} * size.height();
}

} // namespace

QImage DecodeThemePicture(const QByteArray& bytes, int max_side, int64_t max_pixels) {
    return Decode(bytes, [&](QSize size) {
        if (size.width() > max_side || size.height() > max_side || Pixels(size) > max_pixels)
            TooLarge(size);
    });
}

QImage ReadHighResolutionPicture(const ZipArchive& archive, std::string_view member,
                                 QSize standard_size) {
    const auto index = archive.FindRootMember(member);
    if (!index)
        return {};
    const QSize twice = standard_size * 2;
    // At most 32 bits a pixel, and room for the headers and a colour table.
    constexpr int64_t header_room = 64 << 10;
    const int64_t pixels = Pixels(twice);
    try {
        return Decode(archive.ReadMember(*index, static_cast<uint64_t>(4 * pixels + header_room)),
                      [&](QSize size) {
                          if (size != twice)
                              throw ZipError("is " + SizeText(size) +
                                             ", not twice the size of its picture (" +
                                             SizeText(twice) + ")");
                      });
    } catch (const ZipError& error) {
        throw ZipError(std::string(member) + " " + error.what());
    }
}

} // namespace tilvora
