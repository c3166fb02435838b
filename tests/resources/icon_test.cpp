// The program icon: the ICO file for Windows, and the window icon drawn from it, must be the
// same three 16-colour pictures.
#include "binary_file.h"
#include "icon_file.h"
#include "ui/application_icon.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvelle::resources {
namespace {

constexpr int iconSizes[] = {16, 32, 48};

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
    return (argb >> 24) == 0 ? 0 : argb;
}

TEST(ProgramIcon, WindowIconShowsTheIcoPictures) {
    const std::vector<IconEntry> entries = readIconFile(readBinaryFile(ORVELLE_ICON_FILE));
    const std::vector<QImage> images = ui::applicationIconImages();
    ASSERT_EQ(entries.size(), std::size(iconSizes));
    ASSERT_EQ(images.size(), std::size(iconSizes));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = iconSizes[i];
        SCOPED_TRACE(std::to_string(size) + " pixels");
        const QImage window = images[i].convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(window.width(), size);
        ASSERT_EQ(window.height(), size);

        const std::vector<std::uint32_t> ico = decodeFourBitIcon(entries[i].image);
        std::set<std::uint32_t> colours;
        int differing = 0;
        std::string firstDifference;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t shown = visible(window.pixel(x, y));
                colours.insert(shown);
                if (shown != visible(ico[static_cast<std::size_t>(y * size + x)]) &&
                    differing++ == 0) {
                    firstDifference = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        EXPECT_EQ(differing, 0) << "pixels differ from the ICO, the first at " << firstDifference;
        EXPECT_LE(colours.size(), 16u);
    }
}

} // namespace
} // namespace orvelle::resources
