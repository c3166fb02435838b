#pragma once

#include <QFontMetricsF>
#include <QLabel>

namespace orvelle::ui {

// A label whose caption is a small table of lines, such as the element tables beside the chart.
// Lines are set a fixed pitch apart, 4/3 of the character height as Microsoft YaHei sets them,
// so that neighbouring tables keep their rows level whichever font stands in for YaHei; where
// the rectangle is too short for every line at that pitch, the lines move closer instead of
// being cut off. Spaces are kept as written.
//
// At scales above 1, a centred line whose strokes would pass the label's sides, as "mn" does in
// the narrow letter column with the fonts that stand in for YaHei, is drawn narrower to fit.
class MultiLineLabel final : public QLabel {
    Q_OBJECT

public:
    explicit MultiLineLabel(QWidget* parent = nullptr);

    // How much narrower a centred line is drawn so that its strokes fit the width with half a
    // pixel to spare on either side: 1 for every line that fits as it is.
    static qreal condensing(const QFontMetricsF& metrics, const QString& line, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvelle::ui
