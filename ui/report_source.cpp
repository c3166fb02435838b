#include "ui/report_source.h"

#include "catalogue/analysis_texts.h"
#include "engine/field_names.h"
#include "ui/chart_clipboard.h"
#include "ui/main_window_design.h"
#include "ui/qt_text.h"
#include "ui/script_edition.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvelle::ui {
namespace {

constexpr std::string_view kChartBox = "分组框1";
// The letter column and the entry row belong to the window, not to the cup.
constexpr std::string_view kLetterColumnPanel = "图片框5";
constexpr std::string_view kEntryCaption = "透明标签27";
// The tables beside the chart: elements, the same under 西方, and colours and shapes, row by
// row in the same order of elements.
constexpr std::string_view kElementTable = "透明标签26";
constexpr std::string_view kWestElementTable = "透明标签12";
constexpr std::string_view kColourShapeTable = "透明标签28";

const ControlRow& designRow(std::string_view name) {
    const auto found = std::ranges::find(kMainWindowControls, name, &ControlRow::name);
    if (found == kMainWindowControls.end()) {
        throw std::logic_error("the main window's design has no control " + std::string(name));
    }
    return *found;
}

// Where a control of the chart's frame stands in it; nothing for a control outside it.
std::optional<QRectF> placeInChartBox(const ControlRow& row) {
    QPointF at(row.x, row.y);
    for (std::string_view parent = row.parent; parent != kChartBox;) {
        if (parent.empty()) {
            return std::nullopt;
        }
        const ControlRow& container = designRow(parent);
        at += QPointF(container.x, container.y);
        parent = container.parent;
    }
    return QRectF(at, QSizeF(row.width, row.height));
}

QColor colourOf(Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

report::CupDrawing cupDrawing(const engine::Form& form) {
    report::CupDrawing cup;
    const auto& chartFields = engine::field::kChartFields;
    for (const ControlRow& row : kMainWindowControls) {
        const std::optional<QRectF> place = placeInChartBox(row);
        if (!place || row.name == kLetterColumnPanel || row.name == kEntryCaption) {
            continue;
        }
        if (row.kind == ControlKind::Panel) {
            cup.panels.push_back(*place);
        } else if (row.kind == ControlKind::Label) {
            cup.captions.push_back({*place, toQString(row.caption), colourOf(row.colour)});
        } else if (std::ranges::find(chartFields, row.name) != chartFields.end()) {
            cup.values.push_back(
                {*place, toQString(form.fieldText(row.name)), colourOf(row.colour)});
        }
    }
    // Drawn from the top of the cup's first panel down, with the frame's margin around it.
    QRectF bounds;
    for (const QRectF& panel : cup.panels) {
        bounds |= panel;
    }
    for (const auto& text : cup.values) {
        bounds |= text.box;
    }
    constexpr double kMargin = 12;
    const QPointF shift = QPointF(kMargin, kMargin) - bounds.topLeft();
    for (QRectF& panel : cup.panels) {
        panel.translate(shift);
    }
    for (auto* texts : {&cup.captions, &cup.values}) {
        for (report::CupText& text : *texts) {
            text.box.translate(shift);
        }
    }
    cup.size = bounds.size() + QSizeF(2 * kMargin, 2 * kMargin);
    return cup;
}

// The table's rows with text, each cut at its spaces.
std::vector<QStringList> tableRows(std::string_view table) {
    std::vector<QStringList> rows;
    for (const QString& line : toQString(designRow(table).caption).split(QStringLiteral("\r\n"))) {
        const QStringList cells = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (!cells.isEmpty()) {
            rows.push_back(cells);
        }
    }
    return rows;
}

// The row of a digit table ("1 6 金") that lists the digit, and the element it ends with.
std::pair<std::size_t, QString> elementOf(std::string_view table, int digit) {
    const std::vector<QStringList> rows = tableRows(table);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].sliced(0, rows[row].size() - 1).contains(QString::number(digit))) {
            return {row, rows[row].last()};
        }
    }
    throw std::logic_error("an element table of the main window lacks a digit");
}

// "金色 白色 圆 形" reads 金色、白色，圆形: the colours, then the shape drawn apart.
QString colourAndShape(std::size_t row) {
    const QStringList cells = tableRows(kColourShapeTable).at(row);
    QStringList colours;
    QString shape;
    for (const QString& cell : cells) {
        if (cell.endsWith(u'色')) {
            colours << cell;
        } else {
            shape += cell;
        }
    }
    return colours.join(u'、') + u'，' + shape;
}

} // namespace

std::optional<report::ReportContent> reportOfChart(const engine::Form& form, QDate made) {
    if (!showsWholeChart(form)) {
        return std::nullopt;
    }
    bool isNumber = false;
    const int root = toQString(form.fieldText(engine::field::kRootNumber)).toInt(&isNumber);
    if (!isNumber || root < 1 || root > 9) {
        return std::nullopt;
    }
    namespace field = engine::field;
    const auto [row, elementEast] = elementOf(kElementTable, root);
    report::ReportContent content;
    content.birthday =
        toQString(form.fieldText(field::kYearHigh) + form.fieldText(field::kYearLow) +
                  form.fieldText(field::kMonth) + form.fieldText(field::kDay));
    content.made = made;
    content.cup = cupDrawing(form);
    content.rootNumber = root;
    content.tables = {elementEast, elementOf(kWestElementTable, root).second, colourAndShape(row)};
    content.programName = QStringLiteral("Orvelle");
    content.version = QStringLiteral(ORVELLE_VERSION_TEXT);
    // The report speaks the edition the window shows.
    content.inEdition = [](std::string_view simplified) { return inEdition(simplified); };
    if (currentScript() == Script::Traditional) {
        content.analysis = toQString(catalogue::traditionalAnalysisText(root));
    }
    for (report::CupText& caption : content.cup.captions) {
        caption.text = inEdition(caption.text);
    }
    content.tables = {inEdition(content.tables.elementEast), inEdition(content.tables.elementWest),
                      inEdition(content.tables.colourShape)};
    return content;
}

} // namespace orvelle::ui
