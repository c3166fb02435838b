// The report as a user gets it: 导出报告… through the save dialog into a PDF or a PNG, read back
// with poppler's tools; saving where it cannot be written; printing through QPrinter and the
// print dialog.

#include "catalogue/analysis_texts.h"
#include "engine/chart_table.h"
#include "main_window_fixture.h"
#include "report/report_layout.h"
#include "report/report_output.h"
#include "report/report_texts.h"
#include "support/worked_chart.h"
#include "ui/main_window_form.h"
#include "ui/qt_text.h"
#include "ui/report_actions.h"
#include "ui/report_source.h"
#include "ui/script_edition.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

using namespace orvelle;

namespace {

// The cup's values as a reader reads them: row by row from the top, left to right; the root
// number stands between the outer pairs.
constexpr std::array<std::string_view, 18> kReadingOrder = {
    "ab", "cd", "ef", "gh", "i", "j", "k", "l", "m", "n", "s", "t", "o", "u", "v", "p", "q", "r"};

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString withoutSpace(QString text) {
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

double pointsOf(double mm) {
    return mm / 25.4 * 72.0;
}

// A tmpfs mounted over `folder`, read-only or of `size`; false where mount(2) refuses (not root)
// and on Windows, where this test runs under Wine for the vanished folder alone.
bool mountTmpfs(const QString& folder, bool readOnly, const char* size) {
#ifdef Q_OS_LINUX
    return ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                   size) == 0;
#else
    Q_UNUSED(folder);
    Q_UNUSED(readOnly);
    Q_UNUSED(size);
    return false;
#endif
}

void unmount(const QString& folder) {
#ifdef Q_OS_LINUX
    ::umount(folder.toLocal8Bit().constData());
#else
    Q_UNUSED(folder);
#endif
}

bool runningAsRoot() {
#ifdef Q_OS_LINUX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// The paragraphs of an analysis text, each without its spaces.
QStringList paragraphsOf(const QString& analysis) {
    QStringList paragraphs;
    for (const QString& paragraph : analysis.split(QStringLiteral("\r\n"))) {
        if (!withoutSpace(paragraph).isEmpty()) {
            paragraphs << withoutSpace(paragraph);
        }
    }
    return paragraphs;
}

// One line of a PDF's text as poppler places it, in points from the page's top-left corner.
struct PlacedLine {
    int page = 0;
    QRectF box;
    QString text;
};

std::vector<PlacedLine> placedLines(const QString& pdf) {
    std::vector<PlacedLine> lines;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")}));
    int page = 0;
    const auto number = [&xml](const char* name) {
        return xml.attributes().value(QLatin1StringView(name)).toDouble();
    };
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QStringLiteral("page")) {
            ++page;
        } else if (xml.name() == QStringLiteral("line")) {
            lines.push_back({page,
                             QRectF(QPointF(number("xMin"), number("yMin")),
                                    QPointF(number("xMax"), number("yMax"))),
                             {}});
        } else if (xml.name() == QStringLiteral("word")) {
            lines.back().text += xml.readElementText();
        }
    }
    if (xml.hasError()) {
        qWarning("pdftotext's layout of %s: %s", qPrintable(pdf), qPrintable(xml.errorString()));
    }
    return lines;
}

// A report's text as a reader reads it: page by page, the left column down, then the right,
// without the footers (which fall between the columns). A paragraph that runs on into the next
// column or page comes out whole.
QString readingText(const QString& pdf, const report::ReportContent& report) {
    std::vector<PlacedLine> lines = placedLines(pdf);
    const auto words = [&report](std::string_view simplified) {
        return QRegularExpression::escape(withoutSpace(report.inEdition(simplified)));
    };
    const QRegularExpression pageLine(u'^' + words(report::text::kPageBefore) +
                                      QStringLiteral("\\d+") + words(report::text::kPageOf) +
                                      QStringLiteral("\\d+") + words(report::text::kPageAfter) +
                                      u'$');
    std::erase_if(lines, [&report, &pageLine](const PlacedLine& line) {
        return line.text.startsWith(report.programName) || pageLine.match(line.text).hasMatch();
    });
    const double middle = pointsOf(report::kPageWidthMm / 2);
    std::ranges::stable_sort(lines, {}, [middle](const PlacedLine& line) {
        return std::tuple(line.page, line.box.left() >= middle, line.box.top());
    });
    QString text;
    for (const PlacedLine& line : lines) {
        text += line.text;
    }
    return withoutSpace(text);
}

// Answers every modal window that comes up while `trigger` runs, in turn, with `answer`.
void answerModals(const std::function<void()>& trigger,
                  const std::function<void(QWidget&)>& answer) {
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == answered) {
            return;
        }
        answered = modal;
        answer(*modal);
    });
    poll.start();
    trigger();
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { main_.close(); }

    void pdfHoldsTheChartAndItsReading();
    void pngIsLegibleAt300Dpi();
    void pictureIsSavedWholeOrNotAtAll();
    void everyRootNumberFitsItsPages_data();
    void everyRootNumberFitsItsPages();
    void unwritablePlacesLeaveNothing_data();
    void unwritablePlacesLeaveNothing();
    void printingGivesTheSamePage();
    void cancelledPrintDialogPrintsNothing();
    void traditionalEditionReportsInTraditional();

private:
    // Exports through the menu's save dialog into `path`; returns the text of any message
    // shown afterwards.
    QString exportTo(const QString& path, const std::function<void()>& afterChoosing = {});
    report::ReportContent content() const;

    test::MainWindowFixture main_;
    QTemporaryDir folder_;
};

void ReportTest::init() {
    QVERIFY(folder_.isValid());
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        main_.openExposed();
    } else {
        main_.open();
    }
    main_.calculate(QString::fromLatin1(test::kWorkedDate));
}

QString ReportTest::exportTo(const QString& path, const std::function<void()>& afterChoosing) {
    QString message;
    QString offeredName;
    answerModals(
        [this] {
            QTest::keySequence(main_.window().windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_E));
        },
        [&](QWidget& modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
                // As a user would: the folder, then the name typed over the one offered.
                dialog->setDirectory(QFileInfo(path).absolutePath());
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name == nullptr) {
                    dialog->close();
                    return;
                }
                offeredName = name->text();
                name->setText(QFileInfo(path).fileName());
                if (afterChoosing) {
                    // Once the dialog has checked the name, before the program saves.
                    QObject::connect(dialog, &QFileDialog::fileSelected, afterChoosing);
                }
                QMetaObject::invokeMethod(dialog, "accept");
            } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                message = box->text();
                box->accept();
            } else {
                modal.close();
            }
        });
    // The dialog offered the date's name.
    const QString expectedName =
        QStringLiteral("命盘-") + main_.birthday()->text() + QStringLiteral(".pdf");
    if (offeredName != expectedName) {
        qWarning("the save dialog offered %s", qPrintable(offeredName));
        return QStringLiteral("wrong name offered");
    }
    return message;
}

report::ReportContent ReportTest::content() const {
    ui::ChartFieldEdits fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = main_.field(engine::field::kChartFields[i]);
    }
    const ui::MainWindowForm form(*main_.birthday(), fields);
    const auto content = ui::reportOfChart(form, QDate::currentDate());
    if (!content) {
        qFatal("no report for the worked chart");
    }
    return *content;
}

void ReportTest::pdfHoldsTheChartAndItsReading() {
    const QString pdf = folder_.filePath(QStringLiteral("报告.pdf"));
    QCOMPARE(exportTo(pdf), QString());
    QVERIFY(QFileInfo(pdf).size() > 0);

    // A4, portrait.
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

    // Every font embedded.
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, "no font in the PDF");
    for (const QString& row : fonts.sliced(2)) {
        const QStringList cells = row.simplified().split(u' ');
        // name, type..., encoding, emb, sub, uni, object, generation
        QVERIFY2(cells.size() >= 7 && cells.at(cells.size() - 5) == QStringLiteral("yes"),
                 qPrintable(row));
    }

    // The text: the birthday, the analysis heading and every paragraph of the analysis as the
    // catalogue holds it, read column by column.
    const report::ReportContent report = content();
    const QString text = readingText(pdf, report);
    QVERIFY(text.contains(QString::fromLatin1(test::kWorkedDate)));
    QVERIFY(text.contains(withoutSpace(ui::toQString(report::text::kAnalysisBefore) +
                                       QString::number(report.rootNumber) +
                                       ui::toQString(report::text::kAnalysisAfter))));
    const QStringList paragraphs =
        paragraphsOf(ui::toQString(catalogue::analysisText(report.rootNumber)));
    QVERIFY(paragraphs.size() > 3);
    for (const QString& paragraph : paragraphs) {
        QVERIFY2(text.contains(paragraph), qPrintable(paragraph.left(20)));
    }

    // The eighteen values in the cup's reading order, read from the cup's part of page 1, where
    // the layout puts it.
    const QRectF cup = report::ReportLayout(report).cupFrameMm();
    const QString cupText = run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-layout"), QStringLiteral("-r"), QStringLiteral("72"),
         QStringLiteral("-x"), QString::number(qFloor(pointsOf(cup.left()))), QStringLiteral("-y"),
         QString::number(qFloor(pointsOf(cup.top()))), QStringLiteral("-W"),
         QString::number(qCeil(pointsOf(cup.width()))), QStringLiteral("-H"),
         QString::number(qCeil(pointsOf(cup.height()))), pdf, QStringLiteral("-")});
    QStringList values;
    for (const auto& match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(cupText)) {
        values << match.captured();
    }
    QStringList expected;
    for (const std::string_view letter : kReadingOrder) {
        const auto info =
            std::ranges::find(engine::kChartFieldInfo, letter, &engine::ChartFieldInfo::letter);
        expected << main_.field(info->field)->text();
    }
    QCOMPARE(values, expected);

    // The cup is drawn: its frame's top edge and its top panel's are lines on a white page.
    const QString picture = folder_.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
         QStringLiteral("-singlefile"), pdf, picture});
    const QImage page(picture + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    const double pixelsPerMm = 100 / 25.4;
    const auto darkestAcross = [&page, pixelsPerMm](double yMm, double fromMm, double toMm) {
        int darkest = 255;
        int lightest = 0;
        for (double x = fromMm; x <= toMm; x += 0.5) {
            int column = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                column = std::min(column, qGray(page.pixel(qRound(x * pixelsPerMm),
                                                           qRound(yMm * pixelsPerMm) + dy)));
            }
            darkest = std::min(darkest, column);
            lightest = std::max(lightest, column);
        }
        return std::pair{darkest, lightest};
    };
    const double inset = cup.width() / 10;
    // The frame's edge: dark all along; 2 mm above it, white all along.
    QVERIFY(darkestAcross(cup.top(), cup.left() + inset, cup.right() - inset).second < 200);
    QVERIFY(darkestAcross(cup.top() - 2, cup.left() + inset, cup.right() - inset).first > 245);
    // The top panel of the cup, the widest.
    const double scale = cup.width() / report.cup.size.width();
    const QRectF top = report.cup.panels.front();
    QVERIFY(darkestAcross(cup.top() + top.top() * scale, cup.left() + (top.left() + 4) * scale,
                          cup.left() + (top.right() - 4) * scale)
                .second < 200);
}

void ReportTest::pngIsLegibleAt300Dpi() {
    // The worked chart's analysis takes two pages: an A4 picture at 300 dpi each, the second
    // beside the first under the name with -2, and nothing else.
    const QString png = folder_.filePath(QStringLiteral("报告.png"));
    QCOMPARE(exportTo(png), QString());
    for (const QString& name : {QStringLiteral("报告.png"), QStringLiteral("报告-2.png")}) {
        const QImage page(folder_.filePath(name));
        QVERIFY2(!page.isNull(), qPrintable(name));
        QCOMPARE(qRound(page.dotsPerMeterX() * 0.0254), 300);
        QCOMPARE(qRound(page.dotsPerMeterY() * 0.0254), 300);
        QCOMPARE(page.size(), QSize(2480, 3508));
    }
    QCOMPARE(QDir(folder_.path())
                 .entryList({QStringLiteral("报告*.png*")}, QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("报告-2.png"), QStringLiteral("报告.png")}));
    const QImage image(png);

    // Each picture shows its page as the PDF does: poppler's rendering of the PDF's page at
    // 300 dpi carries as much ink in every 5 mm band down the page, within what two renderers'
    // smoothing makes of the same glyphs.
    const report::ReportContent report = content();
    const QString pdf = folder_.filePath(QStringLiteral("报告的对照.pdf"));
    {
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(report::writePdf(report, out));
    }
    // Ink: any channel dark, so that the coloured letters and values count alike.
    const auto inkInBands = [](const QImage& page) {
        const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
        std::vector<int> bands(static_cast<std::size_t>(rgb.height() / 59 + 1));
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            bands[static_cast<std::size_t>(y / 59)] +=
                static_cast<int>(std::count_if(row, row + rgb.width(), [](QRgb pixel) {
                    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128;
                }));
        }
        return bands;
    };
    for (const int page : {1, 2}) {
        const QString rendered = folder_.filePath(QStringLiteral("对照-%1").arg(page));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-r"), QStringLiteral("300"),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, rendered});
        const std::vector<int> expected = inkInBands(QImage(rendered + QStringLiteral(".png")));
        const std::vector<int> actual = inkInBands(QImage(folder_.filePath(
            page == 1 ? QStringLiteral("报告.png") : QStringLiteral("报告-2.png"))));
        QVERIFY(expected.size() > 50 && actual.size() > 50);
        // A band of a few strokes may differ by a stroke's edges.
        int inked = 0;
        for (std::size_t band = 0; band < std::min(expected.size(), actual.size()); ++band) {
            inked += expected[band] > 2000 ? 1 : 0;
            QVERIFY2(qAbs(actual[band] - expected[band]) <= std::max(expected[band] / 4, 1000),
                     qPrintable(QStringLiteral("page %1, %2 mm down: %3 dark pixels, poppler %4")
                                    .arg(page)
                                    .arg(band * 5)
                                    .arg(actual[band])
                                    .arg(expected[band])));
        }
        QVERIFY(inked > 10);
    }

    // Each value of the cup, cut out of the picture, shows the same ink as its text drawn alone
    // at the same place and size: nothing covers it, nothing is cut off.
    const QRectF cup = report::ReportLayout(report).cupFrameMm();
    const double pixelsPerMm = 300 / 25.4;
    const double scale = cup.width() / report.cup.size.width() * pixelsPerMm;
    const auto ink = [](const QImage& picture) {
        QRect box;
        int count = 0;
        for (int y = 2; y < picture.height() - 2; ++y) {
            for (int x = 2; x < picture.width() - 2; ++x) {
                if (qGray(picture.pixel(x, y)) < 160) {
                    box |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        return std::pair{box, count};
    };
    for (const report::CupText& value : report.cup.values) {
        const QRectF inPicture(cup.left() * pixelsPerMm + value.box.left() * scale,
                               cup.top() * pixelsPerMm + value.box.top() * scale,
                               value.box.width() * scale, value.box.height() * scale);
        const QImage cut = image.copy(inPicture.toAlignedRect());
        QImage alone(cut.size(), QImage::Format_RGB32);
        alone.setDotsPerMeterX(image.dotsPerMeterX());
        alone.setDotsPerMeterY(image.dotsPerMeterY());
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.translate(inPicture.topLeft() - inPicture.toAlignedRect().topLeft());
            painter.scale(scale, scale);
            QFont font;
            font.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
            font.setPixelSize(report::kCupValuePixels);
            painter.setFont(font);
            painter.setPen(value.colour);
            painter.drawText(QRectF(QPointF(), value.box.size()), Qt::AlignCenter, value.text);
        }
        const auto [cutBox, cutInk] = ink(cut);
        const auto [aloneBox, aloneInk] = ink(alone);
        // At least 2 mm of glyph height at 300 dpi, and the same shape within a pixel or two.
        QVERIFY2(aloneBox.height() > 24, qPrintable(value.text));
        QVERIFY2((cutBox.topLeft() - aloneBox.topLeft()).manhattanLength() <= 3 &&
                     qAbs(cutBox.width() - aloneBox.width()) <= 2 &&
                     qAbs(cutBox.height() - aloneBox.height()) <= 2,
                 qPrintable(value.text));
        QVERIFY2(qAbs(cutInk - aloneInk) <= aloneInk / 10, qPrintable(value.text));
    }

    // A report of one page (the root number 6) is one picture, with no second file beside it.
    main_.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main_.window()));
    main_.calculate(QStringLiteral("19900104"));
    QCOMPARE(main_.field(engine::field::kRootNumber)->text(), QStringLiteral("6"));
    QCOMPARE(exportTo(folder_.filePath(QStringLiteral("一页.png"))), QString());
    QCOMPARE(QDir(folder_.path())
                 .entryList({QStringLiteral("一页*")}, QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("一页.png")}));
}

void ReportTest::pictureIsSavedWholeOrNotAtAll() {
    // The second page's name is taken by a folder: the first page must not be kept alone.
    const QString png = folder_.filePath(QStringLiteral("占用.png"));
    QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("占用-2.png")));
    const QString message = exportTo(png);
    QVERIFY2(message.contains(QDir::toNativeSeparators(png)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("占用-2.png")), qPrintable(message));
    QVERIFY(!QFileInfo::exists(png));
    QCOMPARE(QDir(folder_.path())
                 .entryList({QStringLiteral("占用*")}, QDir::AllEntries | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("占用-2.png")}));
}

void ReportTest::everyRootNumberFitsItsPages_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("rootNumber");
    QTest::addColumn<bool>("traditional");
    QTest::addColumn<int>("mostPages");
    // In January 1990 the root number runs from 3 on the 1st to 9 on the 7th, then 1 and 2. Only
    // the shortest analysis, the root number 6's, fits one page.
    struct Row {
        const char* date;
        int rootNumber;
        int mostPages;
    };
    constexpr std::array<Row, 9> rows = {{{"19900108", 1, 2},
                                          {"19900109", 2, 2},
                                          {"19900101", 3, 2},
                                          {"19900102", 4, 2},
                                          {"19900103", 5, 2},
                                          {"19900104", 6, 1},
                                          {"19900105", 7, 2},
                                          {"19900106", 8, 2},
                                          {"19900107", 9, 2}}};
    for (const bool traditional : {false, true}) {
        for (const Row& row : rows) {
            QTest::addRow("%d %s", row.rootNumber, traditional ? "Traditional" : "Simplified")
                << QString::fromLatin1(row.date) << row.rootNumber << traditional << row.mostPages;
        }
    }
}

void ReportTest::everyRootNumberFitsItsPages() {
    QFETCH(QString, date);
    QFETCH(int, rootNumber);
    QFETCH(bool, traditional);
    QFETCH(int, mostPages);
    main_.calculate(date);
    QCOMPARE(main_.field(engine::field::kRootNumber)->text(), QString::number(rootNumber));
    ui::switchScript(traditional ? ui::Script::Traditional : ui::Script::Simplified);
    const auto backToSimplified = qScopeGuard([] { ui::switchScript(ui::Script::Simplified); });
    const report::ReportContent report = content();
    const QString pdf = folder_.filePath(QStringLiteral("%1-%2.pdf").arg(date).arg(traditional));
    {
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(report::writePdf(report, out));
    }

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const int pages =
        QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(info).captured(1).toInt();
    QVERIFY2(pages >= 1 && pages <= mostPages, qPrintable(info));

    // Nothing lost: the heading and every paragraph, read column by column.
    const QString text = readingText(pdf, report);
    QVERIFY(text.contains(withoutSpace(report.inEdition(report::text::kAnalysisBefore) +
                                       QString::number(rootNumber) +
                                       report.inEdition(report::text::kAnalysisAfter))));
    const QStringList paragraphs =
        paragraphsOf(ui::toQString(traditional ? catalogue::traditionalAnalysisText(rootNumber)
                                               : catalogue::analysisText(rootNumber)));
    QVERIFY(paragraphs.size() > 3);
    for (const QString& paragraph : paragraphs) {
        QVERIFY2(text.contains(paragraph), qPrintable(paragraph.left(20)));
    }

    // Nothing in the margins a printer may not reach.
    const std::vector<PlacedLine> lines = placedLines(pdf);
    const double margin = pointsOf(report::kMarginMm) - 0.5;
    const QRectF printable(margin, margin, pointsOf(report::kPageWidthMm) - 2 * margin,
                           pointsOf(report::kPageHeightMm) - 2 * margin);
    for (const PlacedLine& line : lines) {
        QVERIFY2(printable.contains(line.box),
                 qPrintable(QStringLiteral("page %1: %2").arg(line.page).arg(line.text)));
    }

    // Still readable: the body's characters, an em wide each, stand 9 points apart or more (the
    // median line's width over its characters; digits make a line a little narrower).
    std::vector<double> advances;
    for (const PlacedLine& line : lines) {
        if (line.text.size() >= 10) {
            advances.push_back(line.box.width() / static_cast<double>(line.text.size()));
        }
    }
    QVERIFY(advances.size() > 20);
    const auto median = advances.begin() + static_cast<std::ptrdiff_t>(advances.size() / 2);
    std::ranges::nth_element(advances, median);
    QVERIFY2(*median >= 8.9, qPrintable(QStringLiteral("the body at %1 pt").arg(*median)));
}

void ReportTest::unwritablePlacesLeaveNothing_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("folder vanished") << QStringLiteral("vanished");
    QTest::newRow("disk full") << QStringLiteral("full");
}

void ReportTest::unwritablePlacesLeaveNothing() {
    QFETCH(QString, place);
    const QString folder = folder_.filePath(place);
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("命盘 报告.pdf"));
    // As root, permissions do not stop a write; a read-only or a small file system does.
    bool mounted = false;
    std::function<void()> afterChoosing;
    QString reason;
    if (place == QStringLiteral("read-only")) {
        if (runningAsRoot()) {
            mounted = mountTmpfs(folder, true, "size=1m");
            if (!mounted) {
                QSKIP("running as root and cannot mount a read-only tmpfs here (mount(2) refused)");
            }
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        reason = QStringLiteral("权限");
    } else if (place == QStringLiteral("vanished")) {
        afterChoosing = [folder] { QVERIFY(QDir(folder).removeRecursively()); };
        reason = QStringLiteral("不存在");
    } else {
        // Room for a few blocks: the PDF of the worked chart is about 100 kB.
        mounted = mountTmpfs(folder, false, "size=32k");
        if (!mounted) {
            QSKIP("cannot mount a small tmpfs here (needs root; mount(2) refused)");
        }
        reason = QStringLiteral("空间不足");
    }

    // Undone whatever the checks below find.
    const auto restore = qScopeGuard([&folder, mounted] {
        if (mounted) {
            unmount(folder);
        } else if (QFileInfo::exists(folder)) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    });
    const QString message = exportTo(path, afterChoosing);
    // The message names the file and says why.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Nothing under the name, nor any temporary file beside it.
    QVERIFY(!QFileInfo::exists(path));
    if (QFileInfo::exists(folder)) {
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // The program goes on: the window is there, calculates and exports again.
    QVERIFY(main_.window().isVisible());
    main_.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main_.window()));
    main_.calculate(QStringLiteral("20000101"));
    // 01 01 20 00: i 1, j 1, k 2, l 0 taken as 5; m 2, n 7; o 9.
    QCOMPARE(main_.field(engine::field::kRootNumber)->text(), QStringLiteral("9"));
    const QString elsewhere = folder_.filePath(place + QStringLiteral("-again.pdf"));
    QCOMPARE(exportTo(elsewhere), QString());
    QVERIFY(QFileInfo(elsewhere).size() > 0);
}

void ReportTest::printingGivesTheSamePage() {
    const QString exported = folder_.filePath(QStringLiteral("exported.pdf"));
    QCOMPARE(exportTo(exported), QString());
    // Through the print module, loaded as the program loads it, onto its printer.
    const QString printed = folder_.filePath(QStringLiteral("printed.pdf"));
    QCOMPARE(ui::printWithDialog(main_.window(), content(), printed), print::PrintOutcome::Printed);

    const auto pageText = [](const QString& pdf) {
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    };
    const QString exportedText = pageText(exported);
    QVERIFY(!exportedText.isEmpty());
    QCOMPARE(pageText(printed), exportedText);
    const auto pagesAndSize = [](const QString& pdf) {
        QStringList kept;
        for (const QString& line : run(QStringLiteral("pdfinfo"), {pdf}).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Pages:")) ||
                line.startsWith(QStringLiteral("Page size:"))) {
                kept << line;
            }
        }
        return kept;
    };
    QCOMPARE(pagesAndSize(printed), pagesAndSize(exported));
}

void ReportTest::cancelledPrintDialogPrintsNothing() {
    const QString printed = folder_.filePath(QStringLiteral("cancelled.pdf"));
    bool dialogShown = false;
    print::PrintOutcome outcome = print::PrintOutcome::Printed;
    answerModals([&] { outcome = ui::printWithDialog(main_.window(), content()); },
                 [&dialogShown](QWidget& modal) {
                     dialogShown = qobject_cast<QPrintDialog*>(&modal) != nullptr;
                     modal.close();
                 });
    QVERIFY(dialogShown);
    QCOMPARE(outcome, print::PrintOutcome::Cancelled);
    QVERIFY(!QFileInfo::exists(printed));
}

void ReportTest::traditionalEditionReportsInTraditional() {
    ui::switchScript(ui::Script::Traditional);
    const auto backToSimplified = qScopeGuard([] { ui::switchScript(ui::Script::Simplified); });
    const report::ReportContent report = content();
    const QString pdf = folder_.filePath(QStringLiteral("報告.pdf"));
    {
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(report::writePdf(report, out));
    }
    const QString text = withoutSpace(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));

    // The title and the analysis as the Traditional edition writes them, not the Simplified.
    const QString traditionalTitle = ui::inEdition(report::text::kTitle);
    QVERIFY(traditionalTitle != ui::toQString(report::text::kTitle));
    QVERIFY2(text.contains(withoutSpace(traditionalTitle)), qPrintable(text.left(200)));
    QVERIFY(!text.contains(withoutSpace(ui::toQString(report::text::kTitle))));
    const QStringList paragraphs =
        ui::toQString(catalogue::traditionalAnalysisText(report.rootNumber))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(paragraphs.size() > 3);
    // A body paragraph, well inside the text: its first line is enough to find it.
    const QString paragraph = withoutSpace(paragraphs.at(3)).left(20);
    QVERIFY2(text.contains(paragraph), qPrintable(paragraph));
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
