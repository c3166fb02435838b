// The desktop icons: full-colour PNGs at every size a desktop asks for and a scalable SVG,
// all showing the design of the 16-colour Windows icon.
#include "binary_file.h"
#include "icon_file.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace orvelle::resources {
namespace {

constexpr int desktopSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int icoSizes[] = {16, 32, 48};

QString hicolorPng(int size) {
    return QStringLiteral(ORVELLE_HICOLOR_DIR "/%1x%1/apps/orvelle.png").arg(size);
}

QImage loadPng(int size) {
    return QImage(hicolorPng(size)).convertToFormat(QImage::Format_ARGB32);
}

QImage renderSvg(int size) {
    QSvgRenderer renderer(QStringLiteral(ORVELLE_HICOLOR_DIR "/scalable/apps/orvelle.svg"));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

QImage fromIco(const IconEntry& entry) {
    const std::vector<std::uint32_t> pixels = decodeFourBitIcon(entry.image);
    QImage image(entry.width, entry.height, QImage::Format_ARGB32);
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            image.setPixel(x, y, pixels[static_cast<std::size_t>(y * entry.width + x)]);
        }
    }
    return image;
}

// How far two pictures of one size lie apart, each laid over a mid-grey background: the mean
// difference of a colour channel (0 to 255), and the share of pixels where some channel
// differs by more than a quarter of its range.
struct Difference {
    double meanChannel = 0.0;
    double farPixels = 0.0;
};

Difference difference(const QImage& a, const QImage& b) {
    // The channel at bit `shift` (16 red, 8 green, 0 blue) over the background.
    const auto over = [](QRgb pixel, int shift) {
        const int alpha = qAlpha(pixel);
        const int value = static_cast<int>((pixel >> shift) & 0xFF);
        return (value * alpha + 128 * (255 - alpha)) / 255;
    };
    double sum = 0.0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            int largest = 0;
            for (const int shift : {16, 8, 0}) {
                const int d = std::abs(over(a.pixel(x, y), shift) - over(b.pixel(x, y), shift));
                sum += d;
                largest = std::max(largest, d);
            }
            far += largest > 64;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    return {sum / (3.0 * pixels), far / pixels};
}

void expectSamePicture(const QImage& a, const QImage& b, double meanLimit, double farLimit) {
    ASSERT_EQ(a.size(), b.size());
    const Difference same = difference(a, b);
    EXPECT_LE(same.meanChannel, meanLimit);
    EXPECT_LE(same.farPixels, farLimit);
    // The limits must tell the design from a wrong picture: the same picture mirrored (the
    // glow, the sparkles and the lit side of the cup swap sides) lies well beyond them.
    const Difference mirrored = difference(a, b.mirrored(true, false));
    EXPECT_GT(mirrored.farPixels, 2 * farLimit) << "the limits let a mirrored picture pass";
}

TEST(DesktopIcons, EverySizeIsAFullColourPictureOnATransparentGround) {
    for (const int size : desktopSizes) {
        SCOPED_TRACE(hicolorPng(size).toStdString());
        const QImage raw(hicolorPng(size));
        ASSERT_FALSE(raw.isNull());
        EXPECT_EQ(raw.width(), size);
        EXPECT_EQ(raw.height(), size);
        EXPECT_TRUE(raw.hasAlphaChannel());
        EXPECT_NE(raw.format(), QImage::Format_Indexed8) << "a palette image";

        const QImage png = raw.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0) << "the corner outside the disc";
        EXPECT_EQ(qAlpha(png.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(png.pixel(size / 2, size / 2)), 255) << "the centre of the disc";
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                colours.insert(png.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 16u) << "no more colours than the Windows icon has";
    }
}

TEST(DesktopIcons, ShowTheWindowsIconsDesign) {
    const std::vector<IconEntry> entries = readIconFile(readBinaryFile(ORVELLE_ICON_FILE));
    ASSERT_EQ(entries.size(), std::size(icoSizes));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(std::to_string(icoSizes[i]) + " pixels");
        // Only anti-aliased edges and the 16-colour palette's steps may differ (measured: a
        // mean of 12.2, 9.4 and 7.9 and 4.7 %, 3.2 % and 2.9 % far pixels at 16, 32 and 48).
        expectSamePicture(loadPng(icoSizes[i]), fromIco(entries[i]), 14.0, 0.06);
    }
}

TEST(DesktopIcons, ScalableIconShowsWhatEachPngShows) {
    for (const int size : desktopSizes) {
        SCOPED_TRACE(std::to_string(size) + " pixels");
        const QImage svg = renderSvg(size);
        ASSERT_FALSE(svg.isNull());
        // The PNGs widen thin parts to whole pixels and thicken the disc's rim at small
        // sizes; from 64 pixels on they are the SVG's picture up to anti-aliasing (measured:
        // a mean of 9.2 at 16 pixels, 2.1 at 64, 0.3 at 256).
        if (size >= 64) {
            expectSamePicture(loadPng(size), svg, 2.5, 0.005);
        } else {
            expectSamePicture(loadPng(size), svg, 10.0, 0.05);
        }
    }
}

} // namespace
} // namespace orvelle::resources
