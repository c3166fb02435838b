#pragma once

#include <QPixmap>
#include <QWidget>

#include <span>

namespace orvelle::ui {

// A white drawing board that shows one picture at its own pixel size (one image pixel to one
// logical pixel), centred, cut at the board's edges, never scaled and never scrolled.
class PlateBoard final : public QWidget {
    Q_OBJECT

public:
    explicit PlateBoard(QWidget* parent = nullptr);

    // Decodes the bytes of a JPEG file (progressive ones too) and shows the picture in place of
    // the previous one. Bytes that do not decode leave the board blank.
    void setPlate(std::span<const unsigned char> jpegBytes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Decoded once per change, so a repaint only copies pixels.
    QPixmap picture_;
};

} // namespace orvelle::ui
