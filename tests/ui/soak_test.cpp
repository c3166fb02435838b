// One main window kept open through a long session: the analysis and model-diagram windows
// opened and closed 500 times each, 10,000 calculations on random birthdays, and the resident
// memory measured before and after. Under AddressSanitizer the memory figure means nothing;
// LeakSanitizer checks for leaks at exit instead.

#include "catalogue/analysis_texts.h"
#include "engine/field_names.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "plate_pictures.h"
#include "support/calculate_model.h"
#include "text/code_page_936.h"
#include "ui/analysis_window.h"
#include "ui/analysis_window_design.h"
#include "ui/diagram_window.h"
#include "ui/diagram_window_design.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace orvelle;
using namespace orvelle::ui;

#if defined(__SANITIZE_ADDRESS__)
#define ORVELLE_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVELLE_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

constexpr std::uint32_t kSeed = 20240607;
constexpr int kWindowOpenings = 500;
constexpr int kCalculations = 10'000;
constexpr int kClicksPerOpening = 2;
constexpr int kMaxCharacters = 12;
constexpr qint64 kAllowedGrowthKiB = 2 * 1024;

using engine::field::kChartFields;

// The kinds of character a random birthday is made of. Small fixed sets of Chinese and emoji,
// so the warm-up meets every glyph the session will draw.
const std::array<QString, 5> kPools = {
    QStringLiteral("0123456789"),
    QStringLiteral("abcxyzABCXYZ"),
    QStringLiteral("０１２３４５６７８９"),
    QStringLiteral("年月日一二九十零"),
    QStringLiteral("😀🎂🐉🌕"), // surrogate pairs
};

// How often each pool is drawn from, in kPools order. Half the birthdays are mostly digits,
// so that many come out 8 bytes long with four digit pairs; the other half mix everything.
constexpr std::array<int, 5> kMostlyDigits = {40, 1, 1, 1, 1};
constexpr std::array<int, 5> kEvenMix = {1, 1, 1, 1, 1};

QStringList splitCharacters(const QString& text) {
    QStringList characters;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype units = text.at(at).isHighSurrogate() ? 2 : 1;
        characters << text.mid(at, units);
        at += units;
    }
    return characters;
}

class RandomBirthdays {
public:
    explicit RandomBirthdays(std::uint32_t seed)
        : engine_(seed), mostlyDigits_(kMostlyDigits.begin(), kMostlyDigits.end()),
          evenMix_(kEvenMix.begin(), kEvenMix.end()) {
        for (const QString& pool : kPools) {
            pools_.push_back(splitCharacters(pool));
        }
    }

    QString next() {
        std::discrete_distribution<std::size_t>& pickPool =
            std::bernoulli_distribution(0.5)(engine_) ? mostlyDigits_ : evenMix_;
        QString text;
        const int length = std::uniform_int_distribution<int>(0, kMaxCharacters)(engine_);
        for (int i = 0; i < length; ++i) {
            const QStringList& pool = pools_[pickPool(engine_)];
            text += pool[std::uniform_int_distribution<qsizetype>(0, pool.size() - 1)(engine_)];
        }
        return text;
    }

    int pickerDigit() { return std::uniform_int_distribution<int>(1, 9)(engine_); }

private:
    std::mt19937 engine_;
    std::vector<QStringList> pools_;
    std::discrete_distribution<std::size_t> mostlyDigits_;
    std::discrete_distribution<std::size_t> evenMix_;
};

enum class Outcome { Prompt, Cleared, Stopped, Charted };

// The calculation's outcome as the model of the calculate command works it out.
Outcome outcomeOf(const std::string& birthday, const test::CalculateOutcome& expected) {
    if (text::gbkLength(birthday) != 8) {
        return Outcome::Cleared;
    }
    return expected.fields.at(std::string(engine::field::kOuterR)).empty() ? Outcome::Stopped
                                                                           : Outcome::Charted;
}

QPushButton* pickerButton(const QWidget& window, int digit) {
    return &requireControl<QPushButton>(window,
                                        kPickerButtonNames[static_cast<std::size_t>(digit - 1)]);
}

QString analysisShown(int number) {
    return toDisplayText(catalogue::analysisText(number));
}

// Resident set size in KiB, from the kernel's own account of this process.
std::optional<qint64> residentKiB() {
#if defined(__GLIBC__)
    // glibc keeps freed memory (a decoded plate is one large block) resident for reuse, so the
    // figure would swing by megabytes with where the last large block happened to land. Giving
    // the free memory back first leaves what is still allocated, leaked or not.
    malloc_trim(0);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            const QList<QByteArray> words = line.simplified().split(' ');
            bool ok = false;
            const qint64 kib = words.value(1).toLongLong(&ok);
            if (ok) {
                return kib;
            }
        }
    }
    return std::nullopt;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void analysisWindowOpenedAndClosed();
    void diagramWindowOpenedAndClosed();
    void randomCalculations();
    // Last: it compares the memory after everything above with the memory after the warm-up.
    void residentMemoryStaysFlat();

private:
    void openAnalysisWindow();
    void openDiagramWindow();
    void calculate(const QString& birthday);
    void warmUp();
    // Runs one step the given number of times, stopping at the first failure; counts the phase
    // as completed when nothing failed and returns the milliseconds it took.
    qint64 runPhase(int times, const std::function<void()>& step);

    test::MainWindowFixture main_;
    RandomBirthdays random_{kSeed};
    int completedPhases_ = 0;
    std::array<QString, 9> analysisTexts_;
    std::array<QImage, 9> plateMiddles_;
    std::array<int, 4> outcomeCounts_{};
    std::optional<qint64> residentAfterWarmUp_;
};

void SoakTest::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    for (int number = 1; number <= 9; ++number) {
        analysisTexts_[static_cast<std::size_t>(number - 1)] = analysisShown(number);
        plateMiddles_[static_cast<std::size_t>(number - 1)] = test::middleOfPlate(number);
    }
    main_.open();
    warmUp();
    residentAfterWarmUp_ = residentKiB();
}

void SoakTest::cleanupTestCase() {
    main_.close();
}

// Everything the session does, enough times that the caches Qt and the font system fill on
// first use are full before the first measurement.
void SoakTest::warmUp() {
    for (int round = 0; round < 20 && !QTest::currentTestFailed(); ++round) {
        openAnalysisWindow();
        openDiagramWindow();
    }
    for (const QString& pool : kPools) {
        calculate(pool);
    }
    for (int round = 0; round < 500 && !QTest::currentTestFailed(); ++round) {
        calculate(random_.next());
    }
    outcomeCounts_ = {};
}

void SoakTest::openAnalysisWindow() {
    QPointer<AnalysisWindow> opened;
    const bool seen = test::whileModalOpen(
        [&] { QTest::mouseClick(main_.button(kAnalysisButton), Qt::LeftButton); },
        [&](QWidget& modal) {
            opened = qobject_cast<AnalysisWindow*>(&modal);
            QVERIFY(opened);
            auto* box = &requireControl<QPlainTextEdit>(*opened, kAnalysisTextBox);
            QCOMPARE(box->toPlainText(), analysisTexts_[0]);
            for (int click = 0; click < kClicksPerOpening; ++click) {
                const int number = random_.pickerDigit();
                QTest::mouseClick(pickerButton(*opened, number), Qt::LeftButton);
                QCOMPARE(box->toPlainText(), analysisTexts_[static_cast<std::size_t>(number - 1)]);
            }
        });
    QVERIFY(seen);
    QVERIFY2(opened.isNull(), "the closed analysis window should have been destroyed");
}

void SoakTest::openDiagramWindow() {
    QPointer<DiagramWindow> opened;
    const bool seen = test::whileModalOpen(
        [&] { QTest::mouseClick(main_.button(kDiagramButton), Qt::LeftButton); },
        [&](QWidget& modal) {
            opened = qobject_cast<DiagramWindow*>(&modal);
            QVERIFY(opened);
            auto* board = &requireControl<PlateBoard>(*opened, kDiagramBoard);
            for (int click = 0; click < kClicksPerOpening; ++click) {
                const int digit = random_.pickerDigit();
                QTest::mouseClick(pickerButton(*opened, digit), Qt::LeftButton);
                QVERIFY(test::drawn(*board) == plateMiddles_[static_cast<std::size_t>(digit - 1)]);
            }
        });
    QVERIFY(seen);
    QVERIFY2(opened.isNull(), "the closed diagram window should have been destroyed");
}

void SoakTest::calculate(const QString& birthday) {
    QLineEdit* box = main_.field(engine::field::kBirthday);
    box->setText(birthday);
    // setText keeps the box's limit of 8 UTF-16 units; the calculation sees what the box holds.
    const QString held = box->text();
    const QStringList before = main_.chartTexts();

    QString shownText;
    const bool prompted = test::whileModalOpen(
        [&] { QTest::mouseClick(main_.button(kCalculateButton), Qt::LeftButton); },
        [&](QWidget& modal) {
            if (const auto* message = qobject_cast<MessageDialog*>(&modal)) {
                shownText = message->message();
            }
        });
    // Lets the window repaint, as it would between two clicks of a user.
    QCoreApplication::processEvents();

    const QStringList after = main_.chartTexts();
    if (held.isEmpty()) {
        QVERIFY(prompted);
        QCOMPARE(shownText, QStringLiteral("请填入生日或日期"));
        QCOMPARE(after, before);
        ++outcomeCounts_[static_cast<std::size_t>(Outcome::Prompt)];
        return;
    }
    QVERIFY(!prompted);
    QCOMPARE(box->text(), held);

    test::FieldMap fieldsBefore;
    for (std::size_t slot = 0; slot < kChartFields.size(); ++slot) {
        fieldsBefore[std::string(kChartFields[slot])] =
            before[static_cast<qsizetype>(slot)].toStdString();
    }
    const std::string heldText = held.toStdString();
    const test::CalculateOutcome expected = test::expectedCalculateOutcome(heldText, fieldsBefore);
    for (qsizetype index = 0; index < after.size(); ++index) {
        const QString& value = after[index];
        const auto slot = static_cast<std::size_t>(index);
        if (value.toStdString() != expected.fields.at(std::string(kChartFields[slot]))) {
            // The birthday as UTF-8 bytes: it may hold characters a log cannot show.
            QFAIL(qPrintable(QStringLiteral("%1 = '%2' after [%3]")
                                 .arg(toQString(kChartFields[slot]), value,
                                      QString::fromLatin1(held.toUtf8().toHex(' ')))));
        }
    }
    ++outcomeCounts_[static_cast<std::size_t>(outcomeOf(heldText, expected))];
}

qint64 SoakTest::runPhase(int times, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < times && !QTest::currentTestFailed(); ++round) {
        step();
    }
    completedPhases_ += QTest::currentTestFailed() ? 0 : 1;
    return clock.elapsed();
}

void SoakTest::analysisWindowOpenedAndClosed() {
    const qint64 elapsed = runPhase(kWindowOpenings, [this] { openAnalysisWindow(); });
    qInfo("%d analysis windows in %lld ms, resident %lld KiB", kWindowOpenings, elapsed,
          residentKiB().value_or(-1));
}

void SoakTest::diagramWindowOpenedAndClosed() {
    const qint64 elapsed = runPhase(kWindowOpenings, [this] { openDiagramWindow(); });
    qInfo("%d diagram windows in %lld ms, resident %lld KiB", kWindowOpenings, elapsed,
          residentKiB().value_or(-1));
}

void SoakTest::randomCalculations() {
    const qint64 elapsed = runPhase(kCalculations, [this] { calculate(random_.next()); });
    qInfo("%d calculations in %lld ms: %d prompts, %d cleared, %d stopped, %d charted",
          kCalculations, elapsed, outcomeCounts_[0], outcomeCounts_[1], outcomeCounts_[2],
          outcomeCounts_[3]);
    // The mix must reach every outcome often, or the soak would test less than it claims.
    for (const int count : outcomeCounts_) {
        QVERIFY(count >= kCalculations / 50);
    }
}

void SoakTest::residentMemoryStaysFlat() {
#if defined(ORVELLE_UNDER_ADDRESS_SANITIZER)
    QSKIP("resident memory means nothing under AddressSanitizer; LeakSanitizer checks at exit");
#elif !defined(Q_OS_LINUX)
    QSKIP("resident memory is read from /proc/self/status, which only Linux has");
#else
    if (completedPhases_ != 3) {
        QSKIP("the figure only means something after the whole session ran and passed");
    }
    QVERIFY(residentAfterWarmUp_);
    const std::optional<qint64> residentNow = residentKiB();
    QVERIFY(residentNow);
    const qint64 growth = *residentNow - *residentAfterWarmUp_;
    qInfo("resident memory after warm-up %lld KiB, now %lld KiB, growth %lld KiB",
          *residentAfterWarmUp_, *residentNow, growth);
    QVERIFY2(growth < kAllowedGrowthKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
#endif
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
