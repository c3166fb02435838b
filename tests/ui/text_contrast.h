#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

// The contrast of text against what lies behind it, measured from a picture of a window as
// WCAG 2 defines it: (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker relative luminance.
namespace orvelle::test {

inline double relativeLuminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

inline double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextContrast {
    QRgb background = 0; // the colour most pixels of the area have
    QRgb ink = 0;        // the pixel that stands out most from it: the text's full colour
    double ratio = 1;
};

// The text's contrast in an area of the picture: the text covers fewer pixels than its ground,
// and its strokes reach their full colour where they cover a whole pixel.
inline TextContrast measureTextContrast(const QImage& picture, QRect area) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    area &= pixels.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[pixels.pixel(x, y) | 0xff000000U];
        }
    }
    TextContrast measured;
    if (counts.empty()) {
        return measured;
    }
    measured.background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    measured.ink = measured.background;
    for (const auto& [colour, count] : counts) {
        const double ratio = contrastRatio(colour, measured.background);
        if (ratio > measured.ratio) {
            measured = {measured.background, colour, ratio};
        }
    }
    return measured;
}

} // namespace orvelle::test
