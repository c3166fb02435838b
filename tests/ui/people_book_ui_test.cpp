/*
 * Drives the main window's people-book actions from end to end: saving the charted birthday, the
 * duplicate question, a failed save, opening the book to find, delete and undo, and CSV import and
 * export. initTestCase moves the application data location under a temporary folder, and init
 * wipes it and builds a new main window, so each case starts without a book. Cases trigger actions
 * by their visible text and answer the dialogs and message boxes from inside whileModalOpen. They
 * then read the file back through a separate PeopleBook in stored(). saveChart leaves the dialog's
 * problem text and whether it stayed open in lastProblem_ and stillOpen_.
 */
#include "book/book_texts.h"
#include "book/people_book.h"
#include "engine/field_names.h"
#include "modal_watcher.h"
#include "support/pinyin_collation.h"
#include "ui/main_window.h"
#include "ui/people_book_actions.h"
#include "ui/people_book_texts.h"
#include "ui/people_book_window.h"
#include "ui/save_person_dialog.h"
#include "ui/window_builder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using orvelle::test::collationKnowsPinyin;
using orvelle::test::whileModalOpen;
namespace book = orvelle::book;
namespace book_text = orvelle::ui::book_text;
namespace field = orvelle::engine::field;

// The book's actions in the main window, each with its windows and messages, against a book
// in a temporary data folder.
class PeopleBookUiTest : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir data_;
    std::unique_ptr<orvelle::ui::MainWindow> window_;

    QString bookPath() const { return book::PeopleBook::defaultPath(); }
    QLineEdit& birthday() {
        return orvelle::ui::requireControl<QLineEdit>(*window_, field::kBirthday);
    }
    QString rootNumber() {
        return orvelle::ui::requireControl<QLineEdit>(*window_, field::kRootNumber).text();
    }
    // Finds the first of the window's actions whose visible text matches. A missing action ends
    // the whole run through qFatal, since a reference cannot be returned empty.
    QAction& action(const QString& text) {
        for (QAction* action : window_->actions()) {
            if (action->text() == text) {
                return *action;
            }
        }
        qFatal("no action %s", qPrintable(text));
    }
    // Return in the birthday box charts the date, as a user would press it.
    void chart(const QString& date) {
        birthday().setText(date);
        QTest::keyClick(&birthday(), Qt::Key_Return);
    }
    // Saves the chart on screen, filling the dialog as the user would; then handles whatever
    // message follows with `answer`. Returns the dialog's problem text, if it showed one.
    void saveChart(const QString& name, const QString& note,
                   const std::function<void(QWidget&)>& answer = {}) {
        // The outer watch waits for the save dialog. Inside it, accepting the dialog is watched a
        // second time for whatever box follows.
        const bool opened = whileModalOpen(
            [this] { action(book_text::kSaveAction).trigger(); },
            [&](QWidget& modal) {
                auto* dialog = qobject_cast<orvelle::ui::SavePersonDialog*>(&modal);
                QVERIFY(dialog != nullptr);
                dialog->nameEdit().setText(name);
                dialog->noteEdit().setPlainText(note);
                if (answer) {
                    // answer runs on the box the accept raises, such as the duplicate question.
                    // The dialog's problem label and whether it is still visible are then recorded
                    // for the caller.
                    whileModalOpen([dialog] { dialog->accept(); }, answer);
                    lastProblem_ =
                        dialog->findChild<QLabel*>(QStringLiteral("saveProblem"))->text();
                    stillOpen_ = dialog->isVisible();
                } else {
                    // A question nobody expected would wait for an answer for ever: it
                    // fails the test instead.
                    QString unexpected;
                    // With no answer given, any box after accepting is unexpected. Its text, or
                    // its window title if it is no QMessageBox, becomes the failure message.
                    const bool asked = whileModalOpen(
                        [dialog] { dialog->accept(); },
                        [&](QWidget& question) {
                            auto* box = qobject_cast<QMessageBox*>(&question);
                            unexpected = box != nullptr ? box->text() : question.windowTitle();
                        });
                    QVERIFY2(!asked, qPrintable(unexpected));
                }
            });
        // False means the save action showed no dialog at all.
        QVERIFY(opened);
    }
    QString lastProblem_;
    bool stillOpen_ = false;

    // Reads through its own PeopleBook on the file, so the checks see what was written rather than
    // the window's state. On a fault it warns and returns what it got, so the count checks fail
    // instead of the run stopping.
    std::vector<book::Person> stored() {
        book::PeopleBook reader(bookPath());
        std::vector<book::Person> people;
        const book::Fault fault = reader.people(people);
        if (fault) {
            qWarning("%s", qPrintable(*fault));
        }
        return people;
    }

private slots:
    void initTestCase() {
        QVERIFY(data_.isValid());
#ifdef Q_OS_WIN
        // Windows finds the application data folder through the shell, which no variable
        // moves; Qt's test mode gives it a folder of its own, away from the user's book.
        QStandardPaths::setTestModeEnabled(true);
#else
        // Lookups made after this place the data location, and so the book, under data_.
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
#endif
        QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    }

    void init() {
        // Wipes everything the previous case left under data_, such as a book or a blocking file.
        QDir(data_.path()).removeRecursively();
        QDir().mkpath(data_.path());
        // Outside data_ on Windows: each case starts without a book there too.
        const QString bookFolder = QFileInfo(bookPath()).absolutePath();
        QFile::remove(bookFolder); // a file left in the folder's place
        QDir(bookFolder).removeRecursively();
        // Each case must begin with no book folder at all, which startingTouchesNoBook relies on.
        QVERIFY(!QFileInfo::exists(bookFolder));
        // Built after the wipe, so nothing the window does at start-up can meet an old book.
        window_ = std::make_unique<orvelle::ui::MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
    }

    void startingTouchesNoBook() {
        QVERIFY(!QFileInfo::exists(QFileInfo(bookPath()).absolutePath()));
        // Starting up opened no database connection.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        const QStringList texts = {book_text::kSaveAction, book_text::kOpenAction,
                                   book_text::kImportAction, book_text::kExportAction};
        for (const QString& text : texts) {
            QVERIFY(action(text).isEnabled());
        }
        QCOMPARE(action(book_text::kSaveAction).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(action(book_text::kOpenAction).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        // Opening the empty book shows it without making a file.
        window_->peopleBook().openBook();
        QVERIFY(!QFileInfo::exists(bookPath()));
    }

    void savingWithoutAChartSaysSo() {
        QString message;
        QVERIFY(whileModalOpen(
            [this] { action(book_text::kSaveAction).trigger(); },
            [&](QWidget& box) { message = qobject_cast<QMessageBox*>(&box)->text(); }));
        QCOMPARE(message, book_text::kNoChart);
        QVERIFY(!QFileInfo::exists(bookPath()));
    }

    void savesTheChartOnScreenAndAsksAboutTheSamePerson() {
        chart(QStringLiteral("19851023"));
        // The padded name is stored trimmed: "  张三 " is saved as "张三".
        saveChart(QStringLiteral("  张三 "), QStringLiteral("同学"));
        std::vector<book::Person> people = stored();
        QCOMPARE(people.size(), 1U);
        QCOMPARE(people[0].name, QStringLiteral("张三"));
        QCOMPARE(people[0].birthday, QStringLiteral("19851023"));
        QCOMPARE(people[0].note, QStringLiteral("同学"));

        // Declined: nothing saved and the dialog still open.
        saveChart(QStringLiteral("张三"), {}, [](QWidget& question) {
            auto* box = qobject_cast<QMessageBox*>(&question);
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), book_text::kDuplicateQuestion.arg(QStringLiteral("张三"),
                                                                    QStringLiteral("19851023")));
        });
        QVERIFY(stillOpen_);
        QCOMPARE(stored().size(), 1U);
        // Kept both.
        saveChart(QStringLiteral("张三"), {}, [](QWidget& question) {
            auto* box = qobject_cast<QMessageBox*>(&question);
            // Clicks the keep-both button, so a second record with the same name and birthday is
            // added.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == book_text::kKeepBoth) {
                    button->click();
                }
            }
        });
        QCOMPARE(stored().size(), 2U);
    }

    void aFailedSaveKeepsThePersonInTheDialog() {
        chart(QStringLiteral("19851023"));
        // A file stands where the data folder should be.
        const QString folder = QFileInfo(bookPath()).absolutePath();
        // The parent folder must exist before a file can take the data folder's place.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString message;
        QString nameLeft;
        QVERIFY(whileModalOpen(
            [this] { action(book_text::kSaveAction).trigger(); },
            [&](QWidget& modal) {
                auto* dialog = qobject_cast<orvelle::ui::SavePersonDialog*>(&modal);
                dialog->nameEdit().setText(QStringLiteral("李四"));
                whileModalOpen(
                    [dialog] { dialog->accept(); },
                    [&](QWidget& box) { message = qobject_cast<QMessageBox*>(&box)->text(); });
                // Read while the save is still failing; left empty if the dialog has closed.
                nameLeft = dialog->isVisible() ? dialog->nameEdit().text() : QString();
                // Put right, the same dialog saves.
                QFile::remove(folder);
                // With the blocking file gone, accepting the same dialog again saves the person it
                // still holds.
                dialog->accept();
            }));
        // The message names the folder with native separators, which means backslashes on Windows.
        QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(message));
        QCOMPARE(nameLeft, QStringLiteral("李四"));
        QCOMPARE(stored().size(), 1U);
    }

    void aRefusedDateIsNotOffered() {
        chart(QStringLiteral("20001345")); // charts, but is no calendar date
        QString message;
        QVERIFY(whileModalOpen(
            [this] { action(book_text::kSaveAction).trigger(); },
            [&](QWidget& box) { message = qobject_cast<QMessageBox*>(&box)->text(); }));
        // The save dialog never opens; the only box is the message that the birthday is not a
        // calendar date.
        QCOMPARE(message, book::text::kBirthdayNotDate.arg(QStringLiteral("20001345")));
    }

    void theBookFindsChartsDeletesAndUndoes() {
        for (const auto& [date, name] :
             {std::pair{"19851023", "张三"}, {"20000229", "李四"}, {"19700101", "阿明"}}) {
            chart(QString::fromLatin1(date));
            saveChart(QString::fromUtf8(name), {});
        }
        // A different date is charted, so charting a found person visibly replaces it in the
        // birthday box.
        chart(QStringLiteral("19991231"));
        orvelle::ui::PeopleBookWindow& book = window_->peopleBook().openBook();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        QCOMPARE(book.model().rowCount(), 3);
        // The pinyin order puts a before li and zhang only where the platform's collation knows
        // pinyin.
        if (collationKnowsPinyin()) {
            // a-ming before li and zhang.
            QCOMPARE(book.model().personAt(0).name, QStringLiteral("阿明"));
        } else {
            qInfo("The order is not checked: this platform's collation does not know pinyin");
        }
        QCOMPARE(book.list().accessibleName(), book_text::kListName);

        // Filtering on "2000" leaves only the row with birthday 20000229.
        QTest::keyClicks(&book.findEdit(), QStringLiteral("2000"));
        QCOMPARE(book.model().rowCount(), 1);
        // Return in the find box charts the one person found, replacing 19991231.
        QTest::keyClick(&book.findEdit(), Qt::Key_Return);
        QCOMPARE(birthday().text(), QStringLiteral("20000229"));
        // 20000229 by hand: i 2+9=11→2, j 0+2=2, k 2+0=2, l 0→5; m 4, n 7, o 11→2 (19991231 had 8).
        QCOMPARE(rootNumber(), QStringLiteral("2"));

        book.findEdit().clear();
        // Selects whoever the model shows at row 1, by way of that person's id and row. Delete
        // then removes them from the file, and Ctrl+Z on the book window puts them back.
        book.list().setCurrentIndex(
            book.model().index(*book.model().rowOf(book.model().personAt(1).id), 0));
        const QString deleted = book.model().personAt(1).name;
        QTest::keyClick(&book.list(), Qt::Key_Delete);
        QCOMPARE(stored().size(), 2U);
        QTest::keyClick(&book, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stored().size(), 3U);
        QVERIFY(std::ranges::any_of(stored(),
                                    [&](const book::Person& p) { return p.name == deleted; }));
    }

    void importAndExportReport() {
        const QString csv = data_.filePath(QStringLiteral("in.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // BOM, header and three rows: one good, one with birthday "2000", and a repeat of the
        // first.
        file.write(
            "\xEF\xBB\xBF姓名,生日,备注\r\n张三,19851023,\r\n李四,2000,\r\n张三,19851023,\r\n");
        file.close();
        QString report;
        QVERIFY(whileModalOpen(
            [&] { window_->peopleBook().importFrom(csv); },
            [&](QWidget& box) { report = qobject_cast<QMessageBox*>(&box)->text(); }));
        QVERIFY2(report.contains(book::text::kImportSummary.arg(1).arg(1).arg(1)),
                 qPrintable(report));
        QVERIFY2(report.contains(
                     book::text::kImportRefusedLine.arg(3).arg(book::text::kBirthdayNotDigits)),
                 qPrintable(report));

        const QString out = data_.filePath(QStringLiteral("out.csv"));
        // The box after exporting is closed without being read.
        QVERIFY(whileModalOpen([&] { window_->peopleBook().exportTo(out); }, [](QWidget&) {}));
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Only the one imported person is written, with the same BOM, header and CRLF line endings
        // that were read in.
        QCOMPARE(written.readAll(), QByteArray("\xEF\xBB\xBF姓名,生日,备注\r\n张三,19851023,\r\n"));

        // Not CSV at all: a message, and nothing changes.
        QFile picture(csv);
        QVERIFY(picture.open(QIODevice::WriteOnly));
        // The same file now holds binary bytes, not text.
        picture.write(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
        picture.close();
        QVERIFY(whileModalOpen(
            [&] { window_->peopleBook().importFrom(csv); },
            [&](QWidget& box) { report = qobject_cast<QMessageBox*>(&box)->text(); }));
        QCOMPARE(report, book::text::kCsvNotText);
        // The refused import left the book at its one person.
        QCOMPARE(stored().size(), 1U);
    }
};

QTEST_MAIN(PeopleBookUiTest)
#include "people_book_ui_test.moc"
