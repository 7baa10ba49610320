// The application icon: pictures of every installed size and an SVG drawn from the same shapes.
#include "AppIcon.h"
#include "GeneratedThemes.h"
#include "ThemeLayout.h"
#include "ThemeTestFonts.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <set>

namespace tilvora {
namespace {

// The colour of the icon's pixel at (x, y) in design units, in a picture of size pixels.
QColor PixelAt(const QImage& icon, double x, double y) {
    const double scale = double(icon.width()) / icon_units;
    return icon.pixelColor(int(x * scale), int(y * scale));
}

TEST(AppIcon, PicturesOfEverySizeShowAnIvoryTileWithItsLetter) {
    const std::vector<package_member_t> members = AppIconMembers(testing::Fonts());
    ASSERT_EQ(members.size(), std::size(icon_sizes) + 1);
    for (size_t i = 0; i < std::size(icon_sizes); ++i) {
        const int size = icon_sizes[i];
        const std::string side = std::to_string(size);
        EXPECT_EQ(members[i].name, side + "x" + side + "/apps/tilvora.png");
        QImage icon;
        ASSERT_TRUE(icon.loadFromData(members[i].bytes, "PNG")) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(PixelAt(icon, 1, 1).alpha(), 0) << size << ": the corner is not cut away";
        EXPECT_EQ(PixelAt(icon, 128, 20).alpha(), 255) << size;
        // On the tile beside the letter, and on the letter's stem.
        const QColor face = PixelAt(icon, 70, 180);
        EXPECT_GT(face.lightness(), 180) << size;
        EXPECT_EQ(PixelAt(icon, 128, 150), layout::ink) << size;
    }
}

TEST(AppIcon, SvgIsWellFormedWithEveryShapeAndItsGradients) {
    const std::vector<icon_shape_t> shapes = AppIconShapes(testing::Fonts());
    QXmlStreamReader svg(QByteArray::fromStdString(AppIconSvg(shapes)));
    std::set<QString> defined, used;
    size_t paths = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = svg.attributes();
        if (svg.name() == u"svg") {
            EXPECT_EQ(attributes.value("viewBox"), u"0 0 256 256");
        } else if (svg.name() == u"linearGradient") {
            defined.insert(attributes.value("id").toString());
        } else if (svg.name() == u"path") {
            ++paths;
            const QString fill = attributes.value("fill").toString();
            if (fill.startsWith("url(#"))
                used.insert(fill.mid(5).chopped(1));
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(paths, shapes.size());
    EXPECT_FALSE(used.empty());
    EXPECT_EQ(used, defined);
}

} // namespace
} // namespace tilvora
