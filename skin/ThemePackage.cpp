#include "ThemePackage.h"

#include "IniFile.h"
#include "ThemeDescription.h"
#include "ThemePicture.h"
#include "ZipArchive.h"

#include <new>

namespace tilvora {

namespace {

// The bytes of a root member, empty when the package has none.
QByteArray ReadOptionalMember(const ZipArchive& archive, std::string_view member,
                              uint64_t max_bytes) {
    const auto index = archive.FindRootMember(member);
    if (!index)
        return {};
    try {
        return archive.ReadMember(*index, max_bytes);
    } catch (const ZipError& error) {
        throw ZipError(std::string(member) + " " + error.what());
    }
}

// The window copies rectangles of the drawn pictures on every paint: in the format of its
// backing store each copy is a plain blit, where an indexed picture would be converted again
// and again. Alpha plays no part, as the game copies pixels whole. The mask is only read once
// per load and stays as decoded.
void PrepareForCopies(const theme_picture_t& picture, QImage& image) {
    if (picture.image != &theme_t::bmp_mask)
        image = image.convertToFormat(QImage::Format_RGB32);
}

void ReadPictures(const ZipArchive& archive, theme_t& theme) {
    int64_t pixels_left = max_theme_pixels;
    for (const theme_picture_t& picture : theme_pictures) {
        const QByteArray bytes = ReadOptionalMember(archive, picture.member, max_picture_bytes);
        try {
            theme.*picture.image = DecodeThemePicture(bytes, max_picture_side, pixels_left);
        } catch (const ZipError& error) {
            throw ZipError(std::string(picture.member) + " " + error.what());
        }
        QImage& image = theme.*picture.image;
        pixels_left -= int64_t{image.width()} * image.height();
        PrepareForCopies(picture, image);
    }
}

void ReadHighResolutionPictures(const ZipArchive& archive, theme_t& theme) {
    for (const theme_picture_t& picture : theme_pictures) {
        const QImage& standard = theme.*picture.image;
        if (standard.isNull())
            continue;
        try {
            QImage image = ReadHighResolutionPicture(archive, picture.member_2x, standard.size());
            PrepareForCopies(picture, image);
            theme.*picture.image_2x = std::move(image);
        } catch (const ZipError&) {
            // Left out: the picture itself serves, as in a package without this member.
        }
    }
}

theme_t ReadTheme(const ZipArchive& archive, picture_set_t pictures) {
    theme_t theme;
    const QByteArray description =
        ReadOptionalMember(archive, theme_description_member, max_description_bytes);
    const IniFile ini = IniFile::Parse(
        std::string_view(description.constData(), static_cast<size_t>(description.size())));
    ReadThemeDescription(ini, theme);
    ReadPictures(archive, theme);
    if (pictures == picture_set_t::with_2x)
        ReadHighResolutionPictures(archive, theme);
    if (!ReadSkinButtons(ini, theme))
        throw ZipError("def.ini lists more than " + std::to_string(max_skin_buttons) +
                       " buttons in sysButtons");
    for (const theme_sound_t& sound : theme_sounds)
        theme.*sound.bytes = ReadOptionalMember(archive, sound.member, max_sound_bytes);
    return theme;
}

template <typename OpenArchive>
theme_t LoadNamed(const std::string& package_name, picture_set_t pictures, OpenArchive open) {
    const auto failure = [&](const std::string& problem) {
        return ThemePackageError("Theme package \"" + package_name + "\": " + problem);
    };
    try {
        return ReadTheme(open(), pictures);
    } catch (const ZipError& error) {
        throw failure(error.what());
    } catch (const std::bad_alloc&) {
        throw failure("is too large to load");
    }
}

} // namespace

theme_t LoadThemePackage(const std::string& path, picture_set_t pictures) {
    return LoadNamed(path, pictures, [&] { return ZipArchive::Open(path); });
}

theme_t LoadThemePackageFromMemory(const QByteArray& bytes, const std::string& package_name,
                                   picture_set_t pictures) {
    return LoadNamed(package_name, pictures, [&] { return ZipArchive::OpenMemory(bytes); });
}

std::string ReadThemeName(const std::string& path) {
    try {
        const QByteArray description =
            ZipArchive::ReadOneRootMember(path, theme_description_member, max_description_bytes);
        return IniFile::Parse(std::string_view(description.constData(),
                                               static_cast<size_t>(description.size())))
            .ReadString("about", "name", "");
    } catch (const ZipError&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace tilvora
