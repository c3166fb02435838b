#pragma once

#include <QGroupBox>

namespace orvelle::ui {

// A group box drawn by hand: a thin frame with its caption set into the top edge. Styles such
// as Fusion draw the frame from a picture, and reading that picture makes Qt load every image
// format plugin while the main window first paints.
class CaptionFrame final : public QGroupBox {
    Q_OBJECT

public:
    CaptionFrame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvelle::ui
