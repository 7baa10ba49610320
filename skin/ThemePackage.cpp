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

// The pictures of one part, in the order of the table.
template <typename Action> void ForPictures(theme_part_t part, Action action) {
    for (const theme_picture_t& picture : theme_pictures) {
        if (picture.part == part)
            action(picture);
    }
}

// def.ini: the geometry, colours and names, and the buttons.
void ReadDescription(const ZipArchive& archive, theme_t& theme) {
    const QByteArray description =
        ReadOptionalMember(archive, theme_description_member, max_description_bytes);
    const IniFile ini = IniFile::Parse(
        std::string_view(description.constData(), static_cast<size_t>(description.size())));
    ReadThemeDescription(ini, theme);
    if (!ReadSkinButtons(ini, theme))
        throw ZipError("def.ini lists more than " + std::to_string(max_skin_buttons) +
                       " buttons in sysButtons");
}

// Runs step; a problem it meets becomes an error that names the package.
template <typename Step> auto NamingPackage(const std::string& package_name, Step step) {
    const auto failure = [&](const std::string& problem) {
        return ThemePackageError("Theme package \"" + package_name + "\": " + problem);
    };
    try {
        return step();
    } catch (const ZipError& error) {
        throw failure(error.what());
    } catch (const std::bad_alloc&) {
        throw failure("is too large to load");
    }
}

theme_t ReadWhole(ThemePackageReader& reader) {
    theme_t theme;
    reader.Read(theme_part_t::first_frame, theme);
    reader.Read(theme_part_t::rest, theme);
    return theme;
}

} // namespace

ThemePackageReader::ThemePackageReader(const std::string& path, picture_set_t pictures)
    : package_name(path), pictures(pictures),
      archive(NamingPackage(path, [&] { return ZipArchive::Open(path); })) {}

ThemePackageReader::ThemePackageReader(const QByteArray& bytes, const std::string& package_name,
                                       picture_set_t pictures)
    : package_name(package_name), pictures(pictures),
      archive(NamingPackage(package_name, [&] { return ZipArchive::OpenMemory(bytes); })) {}

void ThemePackageReader::Read(theme_part_t part, theme_t& theme) {
    NamingPackage(package_name, [&] {
        if (part == theme_part_t::first_frame)
            ReadDescription(archive, theme);
        ReadPictures(part, theme);
        if (pictures == picture_set_t::with_2x)
            ReadHighResolutionPictures(part, theme);
        if (part == theme_part_t::rest) {
            for (const theme_sound_t& sound : theme_sounds)
                theme.*sound.bytes = ReadOptionalMember(archive, sound.member, max_sound_bytes);
        }
    });
}

void ThemePackageReader::ReadPictures(theme_part_t part, theme_t& theme) {
    ForPictures(part, [&](const theme_picture_t& picture) {
        const QByteArray bytes = ReadOptionalMember(archive, picture.member, max_picture_bytes);
        try {
            theme.*picture.image = DecodeThemePicture(bytes, max_picture_side, pixels_left);
        } catch (const ZipError& error) {
            throw ZipError(std::string(picture.member) + " " + error.what());
        }
        QImage& image = theme.*picture.image;
        pixels_left -= int64_t{image.width()} * image.height();
        PrepareForCopies(picture, image);
    });
}

void ThemePackageReader::ReadHighResolutionPictures(theme_part_t part, theme_t& theme) const {
    ForPictures(part, [&](const theme_picture_t& picture) {
        const QImage& standard = theme.*picture.image;
        if (standard.isNull())
            return;
        try {
            QImage image = ReadHighResolutionPicture(archive, picture.member_2x, standard.size());
            PrepareForCopies(picture, image);
            theme.*picture.image_2x = std::move(image);
        } catch (const ZipError&) {
            // Left out: the picture itself serves, as in a package without this member.
        }
    });
}

theme_t LoadThemePackage(const std::string& path, picture_set_t pictures) {
    ThemePackageReader reader(path, pictures);
    return ReadWhole(reader);
}

theme_t LoadThemePackageFromMemory(const QByteArray& bytes, const std::string& package_name,
                                   picture_set_t pictures) {
    ThemePackageReader reader(bytes, package_name, pictures);
    return ReadWhole(reader);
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
