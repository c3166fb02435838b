#include "ui/plain_message_box.h"

#include "engine/form.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace orvelle::ui {
namespace {

// The widest a box grows to keep every line whole, as a share of the screen and in pixels: a
// box wider than this is hard to read, so longer lines wrap as usual.
constexpr int kWholeLineScreenShareNumerator = 3;
constexpr int kWholeLineScreenShareDenominator = 4;
constexpr int kWholeLineMaxWidth = 720;

// QMessageBox wraps every text wider than 500 pixels (less on small screens). That breaks the
// space-aligned columns of the reference tables in the middle of a row. This box lays itself
// out as QMessageBox does, then takes the wrapping back whenever the longest line fits in a
// readable width; long paragraphs keep wrapping.
class PlainMessageBox final : public QMessageBox {
public:
    PlainMessageBox(const QString& message, const QString& caption)
        : QMessageBox(QMessageBox::NoIcon, caption, message, QMessageBox::Ok) {
        // Plain text, so line breaks show as breaks and nothing is read as markup.
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
        // Some desktop themes put a tick on OK; the box shows its text and a bare button only.
        if (QAbstractButton* ok = button(QMessageBox::Ok)) {
            ok->setIcon(QIcon());
        }
    }

protected:
    // QMessageBox answers every layout request by wrapping long text again; once the lines are
    // kept whole, the request goes to the dialog's own handling, which lays out without it.
    bool event(QEvent* event) override {
        if (linesKeptWhole_ && event->type() == QEvent::LayoutRequest) {
            return QDialog::event(event);
        }
        return QMessageBox::event(event);
    }

    // Runs before the window appears on screen, so the box never shows its wrapped layout.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        keepLinesWhole();
    }

private:
    void keepLinesWhole() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || !label->wordWrap() || layout() == nullptr) {
            return;
        }
        int room = kWholeLineMaxWidth;
        if (const QScreen* shownOn = screen()) {
            room = std::min(room, shownOn->availableGeometry().width() *
                                      kWholeLineScreenShareNumerator /
                                      kWholeLineScreenShareDenominator);
        }
        linesKeptWhole_ = true;
        label->setWordWrap(false);
        layout()->activate();
        const QSize whole = layout()->totalMinimumSize();
        if (whole.width() > room) {
            linesKeptWhole_ = false;
            label->setWordWrap(true);
            layout()->activate();
            return;
        }
        setFixedSize(whole);
    }

    bool linesKeptWhole_ = false;
};

} // namespace

int showPlainMessageBox(const QString& message, const QString& caption) {
    PlainMessageBox box(message, caption);
    box.exec();
    return engine::kMessageBoxResultOk;
}

} // namespace orvelle::ui
