#pragma once

#include <QColor>
#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace orvelle::report {

// A text of the cup drawing: a letter, a caption or a value, in its box and colour.
struct CupText {
    QRectF box; // in the window's pixels, relative to the chart's frame
    QString text;
    QColor colour;
};

// The cup as the main window lays it out, in the window's pixels: the white panels it stands
// on, the letters and captions, and the values each in its own box.
struct CupDrawing {
    QSizeF size;
    std::vector<QRectF> panels;
    std::vector<CupText> captions;
    std::vector<CupText> values;
};

// The root number's place in the tables beside the chart.
struct RootNumberTables {
    QString elementEast; // from the table 1 6 金 ...
    QString elementWest; // from the table marked 西方
    QString colourShape; // the colours and shape of the element
};

// Everything one report shows; the analysis text comes from the catalogue by the root number.
struct ReportContent {
    QString birthday; // the eight digits, year first
    QDate made;
    CupDrawing cup;
    int rootNumber = 0; // 1 to 9
    RootNumberTables tables;
    QString programName;
    QString version;
    // The report's own words and the analysis in the edition the window shows; left empty, the
    // Simplified words as written and the catalogue's analysis.
    std::function<QString(std::string_view)> inEdition;
    QString analysis;
};

} // namespace orvelle::report
