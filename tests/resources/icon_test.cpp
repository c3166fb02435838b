// The program icon: the ICO file for Windows holds three 16-colour pictures; the window icon
// shows the full-colour desktop icons, pixel for pixel.
#include "binary_file.h"
#include "icon_file.h"
#include "ui/application_icon.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvelle::resources {
namespace {

// The ICO's image sizes, in directory order; the first test expects the entries in exactly this
// order.
constexpr int iconSizes[] = {16, 32, 48};
// Sizes of the desktop PNGs, in the order applicationIconImages is expected to return its images.
constexpr int desktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

TEST(ProgramIcon, IcoHoldsThreeFourBitImagesOfRisingSize) {
    const std::vector<IconEntry> entries = readIconFile(readBinaryFile(ORVELLE_ICON_FILE));
    ASSERT_EQ(entries.size(), std::size(iconSizes));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int size = iconSizes[i];
        SCOPED_TRACE("image " + std::to_string(i) + ", " + std::to_string(size) + " pixels");
        const IconEntry& entry = entries[i];
        EXPECT_EQ(entry.width, size);
        EXPECT_EQ(entry.height, size);
        EXPECT_EQ(entry.colourCount, 16);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, 4);

        const BitmapHeader header = readBitmapHeader(entry.image);
        EXPECT_EQ(header.headerSize, 40u);
        EXPECT_EQ(header.width, size);
        EXPECT_EQ(header.height, 2 * size);
        EXPECT_EQ(header.planes, 1);
        EXPECT_EQ(header.bitCount, 4);
        EXPECT_EQ(header.compression, 0u);
        EXPECT_TRUE(header.coloursUsed == 0 || header.coloursUsed == 16) << header.coloursUsed;
        // Header, 16-entry palette, 4-bit colour rows and 1-bit mask rows, 32-bit padded.
        const std::size_t colourRow = (size * 4 + 31) / 32 * 4;
        const std::size_t maskRow = (size + 31) / 32 * 4;
        EXPECT_EQ(entry.image.size(), 40 + 16 * 4 + (colourRow + maskRow) * size);
    }
}

// Transparent pixels compare equal whatever colour they carry.
std::uint32_t visible(std::uint32_t argb) {
    // Any pixel with zero alpha maps to 0, so two fully transparent pixels with different RGB
    // still compare equal.
    return (argb >> 24) == 0 ? 0 : argb;
}

TEST(ProgramIcon, WindowIconShowsTheFullColourPictures) {
    const std::vector<QImage> images = ui::applicationIconImages();
    ASSERT_EQ(images.size(), std::size(desktopIconSizes));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = desktopIconSizes[i];
        SCOPED_TRACE(std::to_string(size) + " pixels");
        const QString path =
            QStringLiteral(ORVELLE_DESKTOP_ICONS "/%1x%1/apps/orvelle.png").arg(size);
        const QImage desktop(path);
        ASSERT_FALSE(desktop.isNull()) << path.toStdString();
        // The window image is brought to ARGB32 before its pixels are compared with the PNG's.
        const QImage window = images[i].convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(window.width(), size);
        ASSERT_EQ(window.height(), size);

        std::set<std::uint32_t> colours;
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t shown = visible(window.pixel(x, y));
                colours.insert(shown);
                // Every mismatch is counted rather than stopping at the first, so a failure
                // reports how many pixels differ.
                differing += shown != visible(desktop.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // Full colour, not the ICO's sixteen.
        if (size >= 32) {
            EXPECT_GT(colours.size(), 16u);
        }
    }
}

} // namespace
} // namespace orvelle::resources
