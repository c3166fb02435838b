#include "catalogue/diagram_plates.h"
#include "catalogue/diagram_plates_2x.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using orvelle::catalogue::diagramPlate;
using orvelle::catalogue::diagramPlate2x;
using orvelle::catalogue::DiagramPlates;
using orvelle::catalogue::PlateBytes;

struct PlateCase {
    int digit;
    const PlateBytes* named;
    int width;
    int height;
    // The size the plate is drawn and compressed to come near.
    std::size_t aimedBytes;
};

void PrintTo(const PlateCase& plate, std::ostream* out) {
    *out << "plate " << plate.digit;
}

const PlateCase kPlates[] = {
    {1, &orvelle::catalogue::DiagramPlate11, 733, 624, 47965},
    {2, &orvelle::catalogue::DiagramPlate22, 657, 563, 41237},
    {3, &orvelle::catalogue::DiagramPlate33, 674, 507, 47460},
    {4, &orvelle::catalogue::DiagramPlate44, 760, 640, 59806},
    {5, &orvelle::catalogue::DiagramPlate55, 765, 663, 46180},
    {6, &orvelle::catalogue::DiagramPlate66, 673, 596, 43124},
    {7, &orvelle::catalogue::DiagramPlate77, 707, 593, 54557},
    {8, &orvelle::catalogue::DiagramPlate88, 716, 641, 50148},
    {9, &orvelle::catalogue::DiagramPlate99, 706, 631, 43776},
};

struct Component {
    int id;
    int horizontal;
    int vertical;
    int quantTable;
};

// What the marker walk finds in one file.
struct JpegLayout {
    std::string error; // empty when the file is well formed from SOI to EOI
    std::size_t eoiEnd = 0;
    std::vector<int> frameMarkers;
    int precision = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<Component> components;
    int scans = 0;
    int quantTables = 0;
    int jfifSegments = 0;
    int jfifVersion = 0;
    int densityUnit = -1;
    int xDensity = 0;
    int yDensity = 0;
    bool hasApp1 = false;
    bool hasComment = false;
    bool hasRestartInterval = false;
};

int u16(PlateBytes bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

bool isFrameMarker(int marker) {
    // C4, C8 and CC share the range but are Huffman tables, a reserved code and arithmetic
    // conditioning.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void readFrame(PlateBytes segment, JpegLayout& layout) {
    layout.precision = segment[0];
    layout.frameHeight = u16(segment, 1);
    layout.frameWidth = u16(segment, 3);
    const int count = segment[5];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 6 + 3 * static_cast<std::size_t>(i);
        layout.components.push_back(
            {segment[at], segment[at + 1] >> 4, segment[at + 1] & 0x0F, segment[at + 2]});
    }
}

// One DQT segment may carry several tables, 64 entries of 1 or 2 bytes each.
bool countQuantTables(PlateBytes segment, JpegLayout& layout) {
    std::size_t at = 0;
    while (at < segment.size()) {
        const std::size_t entrySize = (segment[at] >> 4) == 0 ? 1 : 2;
        at += 1 + 64 * entrySize;
        ++layout.quantTables;
    }
    return at == segment.size();
}

void readJfif(PlateBytes segment, JpegLayout& layout) {
    static constexpr unsigned char kJfif[] = {'J', 'F', 'I', 'F', 0};
    if (segment.size() < 14 || !std::equal(std::begin(kJfif), std::end(kJfif), segment.begin())) {
        return;
    }
    ++layout.jfifSegments;
    layout.jfifVersion = segment[5] << 8 | segment[6];
    layout.densityUnit = segment[7];
    layout.xDensity = u16(segment, 8);
    layout.yDensity = u16(segment, 10);
}

// Entropy-coded data runs until a marker other than a stuffed 00 or a restart marker.
std::size_t skipScanData(PlateBytes bytes, std::size_t at) {
    while (at + 1 < bytes.size()) {
        if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && (bytes[at + 1] & 0xF8) != 0xD0) {
            return at;
        }
        ++at;
    }
    return bytes.size();
}

JpegLayout walkMarkers(PlateBytes bytes) {
    JpegLayout layout;
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        layout.error = "no start-of-image marker at offset 0";
        return layout;
    }
    std::size_t at = 2;
    while (true) {
        if (at + 1 >= bytes.size() || bytes[at] != 0xFF) {
            layout.error = "expected a marker at offset " + std::to_string(at);
            return layout;
        }
        const int marker = bytes[at + 1];
        if (marker == 0xD9) {
            layout.eoiEnd = at + 2;
            return layout;
        }
        if (at + 3 >= bytes.size()) {
            layout.error = "truncated segment header";
            return layout;
        }
        const std::size_t length = static_cast<std::size_t>(u16(bytes, at + 2));
        if (length < 2 || at + 2 + length > bytes.size()) {
            layout.error = "segment runs past the end at offset " + std::to_string(at);
            return layout;
        }
        const PlateBytes segment = bytes.subspan(at + 4, length - 2);
        at += 2 + length;
        if (isFrameMarker(marker)) {
            if (segment.size() < 6 || segment.size() < 6 + 3 * std::size_t{segment[5]}) {
                layout.error = "short frame header";
                return layout;
            }
            layout.frameMarkers.push_back(marker);
            readFrame(segment, layout);
        } else if (marker == 0xDB) {
            if (!countQuantTables(segment, layout)) {
                layout.error = "quantisation segment with a partial table";
                return layout;
            }
        } else if (marker == 0xE0) {
            readJfif(segment, layout);
        } else if (marker == 0xE1) {
            layout.hasApp1 = true;
        } else if (marker == 0xFE) {
            layout.hasComment = true;
        } else if (marker == 0xDD) {
            layout.hasRestartInterval = true;
        } else if (marker == 0xDA) {
            ++layout.scans;
            at = skipScanData(bytes, at);
        }
    }
}

[[noreturn]] void throwDecodeError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}

struct DecompressGuard {
    jpeg_decompress_struct* info;
    ~DecompressGuard() { jpeg_destroy_decompress(info); }
};

struct DecodedPlate {
    int width = 0;
    int height = 0;
    int rowsRead = 0;
    int components = 0;
    std::vector<JSAMPLE> pixels; // rows top to bottom, `components` samples a pixel
};

// A full decode, every scan and every row, so damage anywhere in the data shows up.
DecodedPlate decode(PlateBytes bytes) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = throwDecodeError;
    // A corrupt-data warning would otherwise only be printed; count it as a failure.
    errors.emit_message = [](j_common_ptr common, int level) {
        if (level < 0) {
            throwDecodeError(common);
        }
    };
    jpeg_create_decompress(&info);
    const DecompressGuard guard{&info};
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const std::size_t rowSize = static_cast<std::size_t>(info.output_width) *
                                static_cast<std::size_t>(info.output_components);
    std::vector<JSAMPLE> pixels(rowSize * info.output_height);
    int rows = 0;
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPointer = pixels.data() + rowSize * info.output_scanline;
        rows += static_cast<int>(jpeg_read_scanlines(&info, &rowPointer, 1));
    }
    jpeg_finish_decompress(&info);
    return {static_cast<int>(info.output_width), static_cast<int>(info.output_height), rows,
            info.output_components, std::move(pixels)};
}

// A box of pixels, right and bottom exclusive.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    bool empty() const { return left >= right || top >= bottom; }
    bool contains(const PixelBox& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right &&
               inner.bottom <= bottom;
    }
};

std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom
               << ")";
}

// Text, return marks and the grey fringe the compression leaves around them are all darker
// than this; the white page stays well above it.
constexpr JSAMPLE kInkLevel = 200;

// The box around every pixel with a sample darker than the ink level.
PixelBox inkBox(const DecodedPlate& plate) {
    PixelBox box{plate.width, plate.height, 0, 0};
    const auto components = static_cast<std::size_t>(plate.components);
    for (int y = 0; y < plate.height; ++y) {
        for (int x = 0; x < plate.width; ++x) {
            const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(plate.width) +
                             static_cast<std::size_t>(x)) *
                            components;
            const auto pixel = std::span(plate.pixels).subspan(at, components);
            if (*std::min_element(pixel.begin(), pixel.end()) < kInkLevel) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

// The part of a plate the diagram window shows: the board's size, centred, the odd pixel of an
// uneven margin going to the right and the bottom.
PixelBox shownByBoard(int plateWidth, int plateHeight) {
    const int left = (plateWidth - orvelle::catalogue::kPlateShownWidth) / 2;
    const int top = (plateHeight - orvelle::catalogue::kPlateShownHeight) / 2;
    return {left, top, left + orvelle::catalogue::kPlateShownWidth,
            top + orvelle::catalogue::kPlateShownHeight};
}

// The mean difference of a sample between a single plate and its double reduced to the same
// size, above which the two are not the same page.
constexpr double kMeanDifferenceOfTheSamePage = 8;

// Text keeps this far from the board's edges, so nothing is cut and no stroke touches the edge.
constexpr int kInsetFromBoardEdge = 8;

// The one encoding every plate shares, at either size.
void expectPlateEncoding(PlateBytes bytes, int width, int height) {
    const JpegLayout layout = walkMarkers(bytes);
    ASSERT_EQ(layout.error, "");

    EXPECT_EQ(layout.eoiEnd, bytes.size()) << "end-of-image marker is not the last two bytes";
    EXPECT_EQ(layout.frameMarkers, std::vector<int>{0xC2});
    EXPECT_EQ(layout.precision, 8);
    EXPECT_EQ(layout.frameWidth, width);
    EXPECT_EQ(layout.frameHeight, height);
    ASSERT_EQ(layout.components.size(), 3u);
    EXPECT_EQ(layout.components[0].horizontal, 2);
    EXPECT_EQ(layout.components[0].vertical, 2);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(layout.components[i].horizontal, 1) << "component " << i;
        EXPECT_EQ(layout.components[i].vertical, 1) << "component " << i;
    }
    EXPECT_EQ(layout.scans, 10);
    EXPECT_EQ(layout.quantTables, 2);

    EXPECT_EQ(layout.jfifSegments, 1);
    EXPECT_EQ(layout.jfifVersion, 0x0101);
    EXPECT_EQ(layout.densityUnit, 0);
    EXPECT_EQ(layout.xDensity, 1);
    EXPECT_EQ(layout.yDensity, 1);
    EXPECT_FALSE(layout.hasApp1);
    EXPECT_FALSE(layout.hasComment);
    EXPECT_FALSE(layout.hasRestartInterval);
}

DecodedPlate decodeOrFail(PlateBytes bytes) {
    try {
        return decode(bytes);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << "libjpeg: " << error.what();
        return {};
    }
}

// The board shows the middle of the single plate; on a high-density screen it shows the same
// logical area of the double plate, so there the box is twice the single one's.
void expectInkInsideWhatTheBoardShows(PlateBytes bytes, int scale) {
    const DecodedPlate decoded = decodeOrFail(bytes);
    const PixelBox ink = inkBox(decoded);
    ASSERT_FALSE(ink.empty()) << "a blank page";

    const PixelBox single = shownByBoard(decoded.width / scale, decoded.height / scale);
    const PixelBox shown{single.left * scale, single.top * scale, single.right * scale,
                         single.bottom * scale};
    const int inset = kInsetFromBoardEdge * scale;
    const PixelBox allowed{shown.left + inset, shown.top + inset, shown.right - inset,
                           shown.bottom - inset};
    EXPECT_TRUE(allowed.contains(ink))
        << "ink " << ink << ", the board shows " << shown << ", text allowed in " << allowed;
}

class DiagramPlateFile : public testing::TestWithParam<PlateCase> {};

TEST_P(DiagramPlateFile, LookupReturnsTheNamedPlate) {
    const PlateCase& plate = GetParam();
    const PlateBytes bytes = diagramPlate(plate.digit);
    EXPECT_EQ(bytes.data(), plate.named->data());
    EXPECT_EQ(bytes.size(), plate.named->size());
    EXPECT_EQ(bytes.data(), DiagramPlates[static_cast<std::size_t>(plate.digit - 1)].data());
}

TEST_P(DiagramPlateFile, IsOneProgressiveJfifFileEndingAtItsLength) {
    const PlateCase& plate = GetParam();
    expectPlateEncoding(diagramPlate(plate.digit), plate.width, plate.height);
}

// Within a tenth of the size aimed at, and never past 60 KB: a plate much larger carries noise
// the text does not need, a much smaller one has lost the crispness of its strokes.
TEST_P(DiagramPlateFile, ComesNearItsAimedSize) {
    const PlateCase& plate = GetParam();
    const std::size_t size = diagramPlate(plate.digit).size();
    EXPECT_LE(size, 60u * 1024u);
    EXPECT_GE(size * 10, plate.aimedBytes * 9);
    EXPECT_LE(size * 10, plate.aimedBytes * 11);
}

TEST_P(DiagramPlateFile, DecodesToItsPixelSize) {
    const PlateCase& plate = GetParam();
    try {
        const DecodedPlate size = decode(diagramPlate(plate.digit));
        EXPECT_EQ(size.width, plate.width);
        EXPECT_EQ(size.height, plate.height);
        EXPECT_EQ(size.rowsRead, plate.height);
    } catch (const std::runtime_error& error) {
        FAIL() << "libjpeg: " << error.what();
    }
}

// Every word of a plate reaches the user: the window shows only the middle of the page.
TEST_P(DiagramPlateFile, AllItsInkLiesInsideWhatTheBoardShows) {
    expectInkInsideWhatTheBoardShows(diagramPlate(GetParam().digit), 1);
}

INSTANTIATE_TEST_SUITE_P(AllPlates, DiagramPlateFile, testing::ValuesIn(kPlates));

class DoubleSizePlateFile : public testing::TestWithParam<PlateCase> {};

TEST_P(DoubleSizePlateFile, IsOneProgressiveJfifFileOfTwiceTheSize) {
    const PlateCase& plate = GetParam();
    expectPlateEncoding(diagramPlate2x(plate.digit), 2 * plate.width, 2 * plate.height);
    const DecodedPlate decoded = decodeOrFail(diagramPlate2x(plate.digit));
    EXPECT_EQ(decoded.rowsRead, 2 * plate.height);
}

TEST_P(DoubleSizePlateFile, AllItsInkLiesInsideWhatTheBoardShows) {
    expectInkInsideWhatTheBoardShows(diagramPlate2x(GetParam().digit), 2);
}

// The same page as the single plate, not another one: reduced to the single size, the two
// differ only where the larger fonts set their strokes a little differently (measured: a mean
// of 4.5 to 5.9 a sample). Whether both match the readings the generator holds is checked by
// running the generator (tools/plategen).
TEST_P(DoubleSizePlateFile, ShowsTheSamePageAsTheSinglePlate) {
    const PlateCase& plate = GetParam();
    const DecodedPlate single = decodeOrFail(diagramPlate(plate.digit));
    const DecodedPlate doubled = decodeOrFail(diagramPlate2x(plate.digit));
    ASSERT_EQ(doubled.width, 2 * single.width);
    ASSERT_EQ(doubled.height, 2 * single.height);
    ASSERT_EQ(single.components, doubled.components);
    const auto components = static_cast<std::size_t>(single.components);
    const auto sample = [components](const DecodedPlate& plate, int x, int y, std::size_t c) {
        return static_cast<int>(
            plate.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(plate.width) +
                          static_cast<std::size_t>(x)) *
                             components +
                         c]);
    };
    double difference = 0;
    for (int y = 0; y < single.height; ++y) {
        for (int x = 0; x < single.width; ++x) {
            for (std::size_t c = 0; c < components; ++c) {
                const int reduced =
                    (sample(doubled, 2 * x, 2 * y, c) + sample(doubled, 2 * x + 1, 2 * y, c) +
                     sample(doubled, 2 * x, 2 * y + 1, c) +
                     sample(doubled, 2 * x + 1, 2 * y + 1, c) + 2) /
                    4;
                difference += std::abs(reduced - sample(single, x, y, c));
            }
        }
    }
    const double mean = difference / (static_cast<double>(single.width) * single.height *
                                      static_cast<double>(components));
    EXPECT_LT(mean, kMeanDifferenceOfTheSamePage) << "plate " << plate.digit;
}

INSTANTIATE_TEST_SUITE_P(AllPlates, DoubleSizePlateFile, testing::ValuesIn(kPlates));

TEST(DiagramPlates, DigitsOutsideOneToNineGiveNoPlate) {
    for (const int digit : {0, 10, -1}) {
        EXPECT_TRUE(diagramPlate(digit).empty()) << "digit " << digit;
    }
}

TEST(DiagramPlates, AllNineAreDifferent) {
    std::set<std::vector<unsigned char>> distinct;
    for (const PlateBytes plate : DiagramPlates) {
        distinct.emplace(plate.begin(), plate.end());
    }
    EXPECT_EQ(distinct.size(), DiagramPlates.size());
}

} // namespace
