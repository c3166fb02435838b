#include "ui/message_dialog.h"

#include "ui/script_edition.h"

#include "engine/form.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace orvelle::ui {
namespace {

// The widest a line may run before the text has to break: three quarters of the screen, at
// most 720 pixels; wider lines are hard to read.
constexpr int kScreenShareNumerator = 3;
constexpr int kScreenShareDenominator = 4;
constexpr int kMaxLineWidth = 720;
// Where a paragraph that cannot stay whole breaks: half the screen, at most 500 pixels.
constexpr int kWrapWidth = 500;

const QString kItemSeparator = QStringLiteral("//");

int longestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The list with a line break after those separators where the next item would run past the
// width. Each item stays whole even when it alone is wider.
QString breakBetweenItems(const QFontMetrics& metrics, const QString& list, int width) {
    QString broken;
    QString line;
    qsizetype from = 0;
    while (from < list.size()) {
        const qsizetype separator = list.indexOf(kItemSeparator, from);
        const qsizetype end = separator < 0 ? list.size() : separator + kItemSeparator.size();
        const QString item = list.mid(from, end - from);
        if (!line.isEmpty() && metrics.horizontalAdvance(line + item) > width) {
            broken += line + QLatin1Char('\n');
            line.clear();
        }
        line += item;
        from = end;
    }
    return broken + line;
}

} // namespace

MessageDialog::MessageDialog(const QString& message, const QString& caption)
    : message_(inEdition(message)), text_(new QLabel(this)), buttons_(new QDialogButtonBox(this)) {
    // Converted whole here, before the lines are fitted; the edition's watcher keeps away.
    markAsInEdition(*this);
    setWindowTitle(inEdition(caption));
    setWindowModality(Qt::ApplicationModal);

    // Plain text, so line breaks show as breaks and nothing is read as markup.
    text_->setObjectName(QLatin1String(kTextName));
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    buttons_->setObjectName(QLatin1String(kButtonsName));
    buttons_->setStandardButtons(QDialogButtonBox::Ok);
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons));
    // Some desktop themes put a tick on OK; the dialog shows its text and a bare button only.
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setIcon(QIcon());
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons_);
    // The dialog is exactly as large as its text and button need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    fitText();
    ok->setFocus();
}

void MessageDialog::fitText() {
    int room = kMaxLineWidth;
    int wrapWidth = kWrapWidth;
    if (const QScreen* shownOn = screen()) {
        const int screenWidth = shownOn->availableGeometry().width();
        room = std::min(room, screenWidth * kScreenShareNumerator / kScreenShareDenominator);
        wrapWidth = std::min(wrapWidth, screenWidth / 2);
    }
    const QFontMetrics metrics(text_->font());
    if (longestLine(metrics, message_) <= room) {
        text_->setText(message_);
        return;
    }
    if (!message_.contains(QLatin1Char('\n')) && message_.contains(kItemSeparator)) {
        const QString broken = breakBetweenItems(metrics, message_, wrapWidth);
        if (longestLine(metrics, broken) <= room) {
            text_->setText(broken);
            return;
        }
    }
    text_->setText(message_);
    text_->setWordWrap(true);
    text_->setFixedWidth(wrapWidth);
}

int showMessageDialog(const QString& message, const QString& caption) {
    MessageDialog dialog(message, caption);
    dialog.exec();
    return engine::kMessageBoxResultOk;
}

} // namespace orvelle::ui
