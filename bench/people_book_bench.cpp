// The people book with 10,000 people: opening its window, one keystroke in its search box and
// one save, each against its target (medians of wall time: a save waits for the disk).
//
//   build/bench/orvelle_book_bench [--benchmark_...]
//
// Runs inside one QApplication on Qt's offscreen platform, on a book file in a temporary
// folder; exits 1 when a target is missed.

#include "book/people_book.h"
#include "ui/people_book_window.h"
#include "ui/yahei_font.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvelle::book::PeopleBook;
using orvelle::ui::PeopleBookWindow;

constexpr int kPeople = 10000;

// A book of 10,000 people with Chinese names, real birthdays and some notes, made once.
const QString& bookPath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("people.sqlite"));
        const QString surnames =
            QStringLiteral("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐");
        const QString given =
            QStringLiteral("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰");
        QRandomGenerator random(10000);
        std::vector<orvelle::book::PersonDraft> drafts;
        for (int i = 0; i < kPeople; ++i) {
            // Three days apart: no two people share a birthday, so none is a duplicate.
            const QDate day = QDate(1930, 1, 1).addDays(3LL * i);
            QString name = surnames[random.bounded(surnames.size())];
            for (int n = 0; n < 1 + random.bounded(2); ++n) {
                name += given[random.bounded(given.size())];
            }
            drafts.push_back({i, name, day.toString(QStringLiteral("yyyyMMdd")),
                              i % 3 == 0 ? QStringLiteral("客户 %1\n第二行").arg(i) : QString()});
        }
        PeopleBook book(file);
        orvelle::book::ImportCounts counts;
        if (book.addAll(drafts, counts) || counts.added != kPeople) {
            std::fprintf(stderr, "could not make the book\n");
            std::exit(2);
        }
        return file;
    }();
    return path;
}

// A key pressed and released, as the keyboard delivers it.
void typeKey(QWidget& widget, char key) {
    const QString text(QChar::fromLatin1(key));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

void showFully(PeopleBookWindow& window) {
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
}

// From nothing to the window painted: the file opened and checked, everyone read, sorted in
// pinyin order and shown.
void BM_BookWindowOpen(benchmark::State& state) {
    const QString& path = bookPath();
    int shown = 0;
    for (auto _ : state) {
        auto book = std::make_unique<PeopleBook>(path);
        auto window = std::make_unique<PeopleBookWindow>(*book, [](const QString&) {});
        showFully(*window);
        state.PauseTiming();
        shown = window->model().total();
        window.reset();
        book.reset();
        state.ResumeTiming();
    }
    if (shown < kPeople) {
        state.SkipWithError("the window does not show the whole book");
    }
}
BENCHMARK(BM_BookWindowOpen)->UseRealTime()->Unit(benchmark::kMillisecond);

// One key typed into the search box, the list filtered and painted. The argument says what was
// there before: nothing (the widest filter, a digit most birthdays hold) or two characters.
void BM_FilterKeystroke(benchmark::State& state) {
    PeopleBook book(bookPath());
    PeopleBookWindow window(book, [](const QString&) {});
    showFully(window);
    const QString before = state.range(0) == 0 ? QString() : QStringLiteral("19");
    const char key = state.range(0) == 0 ? '1' : '8';
    for (auto _ : state) {
        state.PauseTiming();
        window.findEdit().setText(before);
        window.list().viewport()->repaint();
        state.ResumeTiming();
        typeKey(window.findEdit(), key);
        window.list().viewport()->repaint();
    }
    if (window.model().rowCount() == 0 || window.model().rowCount() == kPeople) {
        state.SkipWithError("the keystroke did not filter");
    }
}
BENCHMARK(BM_FilterKeystroke)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// One person saved into the book of 10,000, durable on disk when it returns.
void BM_SavePerson(benchmark::State& state) {
    PeopleBook book(bookPath());
    // Across repetitions too: each name is new, so no save is a duplicate.
    static int n = 0;
    for (auto _ : state) {
        const auto result = book.add(QStringLiteral("新人%1").arg(n++), QStringLiteral("19851023"),
                                     QStringLiteral("备注"), orvelle::book::OnDuplicate::Ask);
        if (result.status != orvelle::book::SaveStatus::Saved) {
            state.SkipWithError(qPrintable(result.message));
        }
    }
}
BENCHMARK(BM_SavePerson)->UseRealTime()->Unit(benchmark::kMillisecond);

// The console output, plus each benchmark's median wall time for the targets.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                std::string name = run.run_name.str();
                name = name.substr(0, name.find("/real_time"));
                medians_[name] = run.GetAdjustedRealTime(); // in ms, the unit set
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool print() const {
        struct Target {
            const char* name;
            const char* what;
            double limitMs;
        };
        const Target targets[] = {
            {"BM_BookWindowOpen", "open the book window", 150},
            {"BM_FilterKeystroke/0", "first filter keystroke", 16},
            {"BM_FilterKeystroke/2", "third filter keystroke", 16},
            {"BM_SavePerson", "one save", 10},
        };
        bool met = true;
        std::printf("\nPeople book of %d people, medians of wall time:\n", kPeople);
        for (const Target& target : targets) {
            const auto found = medians_.find(target.name);
            if (found == medians_.end()) {
                std::printf("  %-24s did not run\n", target.what);
                met = false;
                continue;
            }
            const bool ok = found->second <= target.limitMs;
            met = met && ok;
            std::printf("  %-24s %8.2f ms  (target <= %g ms)  %s\n", target.what, found->second,
                        target.limitMs, ok ? "ok" : "MISSED");
        }
        return met;
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orvelle::ui::installApplicationFont();

    std::vector<char*> arguments{argv[0]};
    char repetitions[] = "--benchmark_repetitions=10";
    char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    char minTime[] = "--benchmark_min_time=0.2";
    arguments.insert(arguments.end(), {repetitions, aggregatesOnly, minTime});
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    MedianReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.print();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
