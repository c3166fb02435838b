// Nothing cut at any scale: at scale factors 1, 1.25, 1.5, 1.75 and 2 every caption of a label
// or button, and the widest value an edit box can be given, fits inside its control, measured
// with the fonts the program draws with, set at the size the scale gives them in device pixels
// (where hinting rounds each advance to whole pixels, a text at 1.5 is not simply 1.5 times as
// wide as at 1). Run in both editions.

#include "ui/analysis_window.h"
#include "ui/analysis_window_design.h"
#include "ui/diagram_window.h"
#include "ui/diagram_window_design.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/multi_line_label.h"
#include "ui/qt_text.h"
#include "ui/script_edition.h"
#include "ui/window_builder.h"
#include "ui/yahei_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtTest>

#include <memory>

using namespace orvelle;
using namespace orvelle::ui;

namespace {

constexpr qreal kScales[] = {1, 1.25, 1.5, 1.75, 2};

// The control's font as the scale sets it on the screen, in device pixels.
QFont atScale(const QFont& font, qreal scale) {
    QFont scaled = font;
    const QFontInfo info(font);
    scaled.setPixelSize(qRound(info.pixelSize() * scale));
    return scaled;
}

// The widest text of `length` digits: the whole-number boxes take digits only.
QString widestDigits(const QFont& font, int length) {
    const QFontMetricsF metrics(font);
    QChar widest = QLatin1Char('0');
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    return QString(length, widest);
}

// The room a control leaves its text, in logical pixels: a label its whole width, a button and
// an edit box what their frames and margins leave.
qreal roomFor(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        constexpr int kLineEditMargin = 2; // QLineEdit keeps 2 pixels either side of its text
        return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
               2 * kLineEditMargin;
    }
    return control.width();
}

struct Caption {
    QString name;
    QString text; // one line
    const QWidget* control;
    bool centred;
};

// Every line of text each control of the window shows, or for an edit box the widest value it
// takes: two digits in a chart field, eight in the birthday box.
QList<Caption> captionsOf(const QWidget& window) {
    QList<Caption> captions;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            const bool centred = (label->alignment() & Qt::AlignHCenter) != 0;
            for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                captions.push_back({control->objectName(), line, control, centred});
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            captions.push_back({control->objectName(), button->text(), control, true});
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            const int length = edit->maxLength() <= 8 ? edit->maxLength() : 2;
            captions.push_back({control->objectName(), widestDigits(edit->font(), length), control,
                                (edit->alignment() & Qt::AlignHCenter) != 0});
        }
    }
    return captions;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCaptionFitsAtEveryScale_data();
    void everyCaptionFitsAtEveryScale();
};

void TextFitTest::initTestCase() {
    installApplicationFont();
    // Run once per edition: ORVELLE_TEST_EDITION=traditional measures the Traditional texts,
    // drawn with the Traditional faces.
    if (qgetenv("ORVELLE_TEST_EDITION") == "traditional") {
        switchScript(Script::Traditional);
        MainWindow window;
        window.ensurePolished();
        QCOMPARE(requireControl<QPushButton>(window, "按钮_金").text(), QStringLiteral("屬金行業"));
    }
}

void TextFitTest::everyCaptionFitsAtEveryScale_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << 0;
    QTest::newRow("analysis window") << 1;
    QTest::newRow("diagram window") << 2;
}

void TextFitTest::everyCaptionFitsAtEveryScale() {
    QFETCH(int, window);
    std::unique_ptr<QWidget> shown;
    switch (window) {
    case 0:
        shown = std::make_unique<MainWindow>();
        break;
    case 1:
        shown = std::make_unique<AnalysisWindow>();
        break;
    default:
        shown = std::make_unique<DiagramWindow>();
        break;
    }
    shown->ensurePolished();
    QStringList cut;
    for (const Caption& caption : captionsOf(*shown)) {
        const qreal room = roomFor(*caption.control);
        for (const qreal scale : kScales) {
            // Where the text's strokes fall inside the room, in device pixels: a text is placed
            // by its advance and cut where its strokes pass the edge.
            const QFontMetricsF metrics(atScale(caption.control->font(), scale));
            const qreal width = room * scale;
            const qreal start =
                caption.centred ? (width - metrics.horizontalAdvance(caption.text)) / 2 : 0;
            QRectF ink = metrics.tightBoundingRect(caption.text).translated(start, 0);
            // Above scale 1 the table labels draw a line too wide for them narrower, about their
            // middle. At scale 1 they keep the light design's pixels, and the widest pair of the
            // letter column overhangs its label; its edge there is the panel beneath it.
            const bool table = qobject_cast<const MultiLineLabel*>(caption.control) != nullptr;
            qreal left = 0;
            qreal right = width;
            if (table && scale == 1 && caption.name == QStringLiteral("透明标签25")) {
                const QWidget& panel = requireControl<QWidget>(*shown, "图片框5");
                const QPoint corner = caption.control->mapFrom(
                    shown.get(), panel.mapTo(shown.get(), panel.contentsRect().topLeft()));
                const QRect inside(corner, panel.contentsRect().size());
                left = inside.left();
                right = inside.right() + 1;
            }
            if (caption.centred && table && scale > 1) {
                const qreal narrower = MultiLineLabel::condensing(metrics, caption.text, width);
                ink = QRectF(width / 2 + (ink.left() - width / 2) * narrower, ink.top(),
                             ink.width() * narrower, ink.height());
            }
            if (caption.text.trimmed().isEmpty()) {
                continue;
            }
            if (ink.left() < left || ink.right() > right) {
                cut << QStringLiteral("%1 \"%2\" at %3: strokes from %4 to %5 of %6")
                           .arg(caption.name, caption.text)
                           .arg(scale)
                           .arg(ink.left(), 0, 'f', 1)
                           .arg(ink.right(), 0, 'f', 1)
                           .arg(width, 0, 'f', 1);
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qUtf8Printable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
