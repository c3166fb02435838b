#pragma once

#include <QLabel>

namespace orvelle::ui {

// A label whose caption is a small table of lines, such as the element tables beside the chart.
// Lines are set a fixed pitch apart, 4/3 of the character height as Microsoft YaHei sets them,
// so that neighbouring tables keep their rows level whichever font stands in for YaHei; where
// the rectangle is too short for every line at that pitch, the lines move closer instead of
// being cut off. Spaces are kept as written.
class MultiLineLabel final : public QLabel {
    Q_OBJECT

public:
    explicit MultiLineLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvelle::ui
