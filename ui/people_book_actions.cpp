/*
 * Runs the people book commands of the main window: four QActions for save, open, import and
 * export, the book itself, and one book window. The book is opened at its default path on first
 * use, and the window is created on the first open. Saving takes the chart's date from
 * chartOnScreen and runs a SavePersonDialog whose callback adds the person, asking once about a
 * duplicate. Import and export pass CSV through the book's functions. After each book call,
 * tellNotice shows any notice the book reports, and each successful change reloads an open book
 * window.
 */
#include "ui/people_book_actions.h"

#include "book/book_texts.h"
#include "book/csv_people.h"
#include "book/people_book.h"
#include "ui/people_book_texts.h"
#include "ui/people_book_window.h"
#include "ui/save_person_dialog.h"

#include <QAction>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace orvelle::ui {
namespace {

// Import reports list this many refused rows and count the rest.
constexpr std::size_t kRefusedRowsShown = 20;

// Parenting the action to owner deletes it with owner. Qt::WindowShortcut makes the shortcut fire
// only while the window the action is added to is active.
QAction* makeAction(QObject* owner, const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, owner);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

// The main window is the QObject parent, so this object and its actions are deleted with it.
PeopleBookActions::PeopleBookActions(QWidget& mainWindow, ChartOnScreen chartOnScreen,
                                     ChartDate chartDate)
    : QObject(&mainWindow), mainWindow_(mainWindow), chartOnScreen_(std::move(chartOnScreen)),
      chartDate_(std::move(chartDate)) {
    QAction* save = makeAction(this, book_text::kSaveAction, QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* open = makeAction(this, book_text::kOpenAction, QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* import = makeAction(this, book_text::kImportAction, {});
    QAction* exportAction = makeAction(this, book_text::kExportAction, {});
    connect(save, &QAction::triggered, this, &PeopleBookActions::saveChart);
    connect(open, &QAction::triggered, this, [this] { openBook(); });
    connect(import, &QAction::triggered, this, &PeopleBookActions::importAsked);
    connect(exportAction, &QAction::triggered, this, &PeopleBookActions::exportAsked);
    // The actions are kept in the order save, open, import, export.
    actions_ = {save, open, import, exportAction};
}

// The window is created without a parent argument, so it is deleted here by hand. If it was
// already destroyed, data() is null and the delete does nothing; book_ is released only after this
// body runs.
PeopleBookActions::~PeopleBookActions() {
    // The window reads the book; it goes first.
    delete window_.data();
}

// Created lazily, so a session that never touches the book never opens its file.
book::PeopleBook& PeopleBookActions::book() {
    if (!book_) {
        book_ = std::make_unique<book::PeopleBook>(book::PeopleBook::defaultPath());
    }
    return *book_;
}

// The notice is shown against the main window even when the book window is in front.
void PeopleBookActions::tellNotice() {
    if (const auto notice = book().takeNotice()) {
        QMessageBox::warning(&mainWindow_, book_text::kBookTitle, *notice);
    }
}

void PeopleBookActions::refreshWindow() {
    if (window_) {
        window_->reload();
    }
}

// There are two early exits: no chart on screen, or a date the book refuses. Either one leaves
// before any dialog is built.
void PeopleBookActions::saveChart() {
    const std::optional<QString> date = chartOnScreen_();
    if (!date) {
        QMessageBox::information(&mainWindow_, book_text::kSaveTitle, book_text::kNoChart);
        return;
    }
    if (const auto problem = book::birthdayProblem(*date)) {
        QMessageBox::information(&mainWindow_, book_text::kSaveTitle, *problem);
        return;
    }
    // The callback must reach the dialog it is handed to, which does not exist yet when the lambda
    // is made. The pointer is filled in right after construction, so the callback is only valid
    // once the dialog is running in exec.
    SavePersonDialog* dialogPointer = nullptr;
    const auto save = [this, &date, &dialogPointer](const QString& name, const QString& note) {
        SavePersonDialog& dialog = *dialogPointer;
        // The first attempt asks about duplicates. Only when the user picks keep both is the same
        // person added again with OnDuplicate::KeepBoth. Any other answer, including closing the
        // question, saves nothing.
        book::SaveResult result = book().add(name, *date, note, book::OnDuplicate::Ask);
        tellNotice();
        if (result.status == book::SaveStatus::Duplicate) {
            QMessageBox question(QMessageBox::Question, book_text::kSaveTitle,
                                 book_text::kDuplicateQuestion.arg(book::tidyName(name), *date),
                                 QMessageBox::NoButton, &dialog);
            QPushButton* keepBoth =
                question.addButton(book_text::kKeepBoth, QMessageBox::AcceptRole);
            question.addButton(book_text::kDontSave, QMessageBox::RejectRole);
            question.exec();
            if (question.clickedButton() != keepBoth) {
                return false;
            }
            result = book().add(name, *date, note, book::OnDuplicate::KeepBoth);
        }
        // The callback returns true only for a saved person; every other outcome returns false.
        switch (result.status) {
        case book::SaveStatus::Saved:
            refreshWindow();
            return true;
        case book::SaveStatus::Refused:
            dialog.showProblem(result.message);
            return false;
        case book::SaveStatus::Failed:
            // The person stays in the dialog to try again.
            dialog.showProblem({});
            QMessageBox::warning(&dialog, book_text::kSaveTitle, result.message);
            return false;
        case book::SaveStatus::Duplicate:
            return false;
        }
        // This covers status values outside the enumerators listed.
        return false;
    };
    SavePersonDialog dialog(*date, save, &mainWindow_);
    dialogPointer = &dialog;
    dialog.exec();
}

// There is never more than one book window. A later open brings the existing one to the front
// instead of creating another.
PeopleBookWindow& PeopleBookActions::openBook() {
    if (!window_) {
        window_ = new PeopleBookWindow(book(), chartDate_);
        connect(window_, &PeopleBookWindow::importRequested, this, &PeopleBookActions::importAsked);
        connect(window_, &PeopleBookWindow::exportRequested, this, &PeopleBookActions::exportAsked);
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
    return *window_;
}

// The file dialog belongs to the book window when it is open, otherwise to the main window. It
// starts in the user's documents folder.
void PeopleBookActions::importAsked() {
    const QString path = QFileDialog::getOpenFileName(
        window_ ? static_cast<QWidget*>(window_) : &mainWindow_, book_text::kImportTitle,
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), book_text::kCsvFilter);
    if (!path.isEmpty()) {
        importFrom(path);
    }
}

void PeopleBookActions::exportAsked() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        window_ ? static_cast<QWidget*>(window_) : &mainWindow_, book_text::kExportTitle,
        QDir(folder).filePath(book_text::kExportFileName), book_text::kCsvFilter);
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

void PeopleBookActions::importFrom(const QString& path) {
    QWidget* owner = window_ ? static_cast<QWidget*>(window_) : &mainWindow_;
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    // The size is checked before the file is opened and reported in whole mebibytes, rounded down:
    // 15,000,000 bytes shows as 14.
    if (QFileInfo(path).size() > book::kMaxCsvBytes) {
        QMessageBox::warning(owner, book_text::kImportTitle,
                             book::text::kCsvTooLarge.arg(QFileInfo(path).size() / (1024 * 1024)));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(owner, book_text::kImportTitle,
                             book::text::kCsvNotRead.arg(shownPath, file.errorString()));
        return;
    }
    const book::CsvPeople people = book::peopleFromCsv(file.readAll());
    if (people.notCsv) {
        QMessageBox::warning(owner, book_text::kImportTitle, *people.notCsv);
        return;
    }
    book::ImportCounts counts;
    // addAll fills counts. A fault stops here, before the window is reloaded or any report is
    // shown.
    const book::Fault fault = book().addAll(people.drafts, counts);
    tellNotice();
    if (fault) {
        QMessageBox::warning(owner, book_text::kImportTitle, *fault);
        return;
    }
    refreshWindow();
    // The report lists at most kRefusedRowsShown refused rows and only counts the rest.
    const QString report = book::importReport(counts, people.refused, kRefusedRowsShown);
    QMessageBox::information(owner, book_text::kImportTitle, book_text::kImportDone.arg(report));
}

void PeopleBookActions::exportTo(const QString& path) {
    QWidget* owner = window_ ? static_cast<QWidget*>(window_) : &mainWindow_;
    std::vector<book::Person> people;
    const book::Fault fault = book().people(people);
    tellNotice();
    if (fault) {
        QMessageBox::warning(owner, book_text::kExportTitle, *fault);
        return;
    }
    // Names are ordered by Chinese collation rather than by code point, so the exported rows
    // follow the order a Chinese reader expects.
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    std::ranges::sort(people, [&collator](const book::Person& a, const book::Person& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    const QString shownPath = QDir::toNativeSeparators(path);
    // Written beside and renamed over, so a failed export leaves an older file whole.
    QSaveFile file(path);
    // commit is reached only after open and write both succeed. A QSaveFile that is never
    // committed is discarded when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(book::peopleToCsv(people)) < 0 ||
        !file.commit()) {
        QMessageBox::warning(owner, book_text::kExportTitle,
                             book::text::kCsvNotWritten.arg(shownPath, file.errorString()));
        return;
    }
    // The report names how many people were written and the native-form path.
    QMessageBox::information(
        owner, book_text::kExportTitle,
        book_text::kExportDone.arg(static_cast<qsizetype>(people.size())).arg(shownPath));
}

} // namespace orvelle::ui
