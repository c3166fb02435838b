// Draws the nine diagram plates and writes them as plate1.jpg .. plate9.jpg, and each again at
// twice the size for high-density screens as plate1@2x.jpg .. plate9@2x.jpg.
//
//   orvelle_plategen <output folder> [quality] [--traditional]
//
// With --traditional it draws the Traditional edition's plates into the folder instead
// (catalogue/plates/traditional), under the same names.
#include "jpeg_writer.h"
#include "page_painter.h"
#include "readings.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// Keeps the stroke edges clean at 1:1 while each plate comes to 41 to 59 KB.
constexpr int kDefaultQuality = 66;

// The scales each plate is drawn at, and the suffix of each file's name.
struct PlateScale {
    int factor;
    const char* suffix;
};
constexpr PlateScale kScales[] = {{1, ""}, {2, "@2x"}};

bool writeFile(const QString& path, const std::vector<unsigned char>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts are all the tool needs from Qt, so it never opens a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    // --traditional draws the Traditional edition's plates, from the readings converted at
    // build time, in the face with the Traditional glyph forms.
    const bool traditional = argc >= 2 && std::strcmp(argv[argc - 1], "--traditional") == 0;
    if (traditional) {
        --argc;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output folder> [quality] [--traditional]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int quality = argc == 3 ? std::atoi(argv[2]) : kDefaultQuality;
    if (quality < 1 || quality > 100) {
        std::fprintf(stderr, "quality must be 1 to 100\n");
        return EXIT_FAILURE;
    }

    // A substitute face would silently change every plate, so refuse to draw without it.
    const char* fontFamily = traditional ? orvelle::plategen::kTraditionalPlateFontFamily
                                         : orvelle::plategen::kPlateFontFamily;
    const QString family = QString::fromLatin1(fontFamily);
    if (QFontInfo(QFont(family)).family() != family) {
        std::fprintf(stderr, "font \"%s\" is not installed\n", fontFamily);
        return EXIT_FAILURE;
    }
    const auto pages = traditional ? orvelle::plategen::traditional::platePages()
                                   : orvelle::plategen::platePages();

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    try {
        for (const auto& page : pages) {
            for (const PlateScale& scale : kScales) {
                const QImage image =
                    orvelle::plategen::paintPlatePage(page, scale.factor, fontFamily);
                const auto bytes = orvelle::plategen::encodeProgressiveJpeg(image, quality);
                const QString path = folder.filePath(
                    QStringLiteral("plate%1%2.jpg").arg(page.digit).arg(scale.suffix));
                if (!writeFile(path, bytes)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                    return EXIT_FAILURE;
                }
                std::printf("%s: %dx%d, %zu bytes\n", qPrintable(path), image.width(),
                            image.height(), bytes.size());
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
