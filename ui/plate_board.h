#pragma once

#include <QPixmap>
#include <QWidget>

#include <span>

namespace orvelle::ui {

// A white drawing board that shows one picture at its own pixel size (one image pixel to one
// logical pixel), centred, cut at the board's edges, never scaled and never scrolled.
//
// A picture may come with a second one of twice its width and height, the same page drawn
// for high-density screens. Wherever a logical pixel covers more than one device pixel the board
// shows that one in the same logical place, so the page stays sharp instead of being enlarged.
class PlateBoard final : public QWidget {
    Q_OBJECT

public:
    explicit PlateBoard(QWidget* parent = nullptr);

    // Shows the picture in the bytes of a JPEG file (progressive ones too) in place of the
    // previous one, and the double-size picture in `jpegBytesAt2x` on high-density screens.
    // Bytes that do not decode leave the board blank.
    void setPlate(std::span<const unsigned char> jpegBytes,
                  std::span<const unsigned char> jpegBytesAt2x = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture for a device of that many device pixels per logical pixel.
    const QPixmap& pictureFor(qreal devicePixelRatio);

    std::span<const unsigned char> bytes_;
    std::span<const unsigned char> bytesAt2x_;
    // Decoded once per change and density, so a repaint only copies pixels.
    QPixmap picture_;
    bool pictureIsAt2x_ = false;
    bool decoded_ = false;
};

} // namespace orvelle::ui
