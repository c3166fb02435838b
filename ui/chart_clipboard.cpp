#include "ui/chart_clipboard.h"

#include "engine/chart_text.h"
#include "ui/qt_text.h"
#include "ui/script_edition.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace orvelle::ui {
namespace {

std::optional<std::string> chartTextOf(const engine::Form& form) {
    return engine::chartText(engine::fieldReaderOf(form));
}

} // namespace

bool showsWholeChart(const engine::Form& form) {
    return engine::showsWholeChart(engine::fieldReaderOf(form));
}

bool copyChart(const engine::Form& form, QWidget& chartBox) {
    const std::optional<std::string> text = chartTextOf(form);
    if (!text) {
        return false;
    }
    auto data = std::make_unique<QMimeData>();
    data->setText(inEdition(std::string_view(*text)));
    // grab() renders at the device pixel ratio of the screen the box is on.
    data->setImageData(chartBox.grab().toImage());
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

} // namespace orvelle::ui
