/*
 * Builds a modal dialog that asks for a name and a note for the given birthday, and hands them to
 * the caller's save function. The Save button's accepted signal reaches the overridden accept().
 * The dialog closes only when that function returns true; otherwise what was typed stays, and the
 * caller can show the reason through showProblem().
 */
#include "ui/save_person_dialog.h"

#include "book/person.h"
#include "ui/people_book_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvelle::ui {

SavePersonDialog::SavePersonDialog(const QString& birthday, Save save, QWidget* parent)
    : QDialog(parent), save_(std::move(save)), name_(new QLineEdit(this)),
      note_(new QPlainTextEdit(this)), problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("savePersonDialog"));
    setWindowTitle(book_text::kSaveTitle);
    setModal(true);

    name_->setObjectName(QStringLiteral("personName"));
    // Room for spaces around a name of the longest length; the rule counts after trimming.
    name_->setMaxLength(book::kMaxNameLength + 20);
    note_->setObjectName(QStringLiteral("personNote"));
    // Tab moves on to the buttons instead of typing a tab character into the note.
    note_->setTabChangesFocus(true);
    note_->setMinimumHeight(80);
    auto* birthdayText = new QLabel(birthday, this);
    birthdayText->setObjectName(QStringLiteral("personBirthday"));
    problem_->setObjectName(QStringLiteral("saveProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    // Hidden until showProblem() gets a non-empty text, so the dialog first opens without an empty
    // red line.
    problem_->hide();

    auto* form = new QFormLayout;
    form->addRow(book_text::kNameLabel, name_);
    form->addRow(book_text::kBirthdayLabel, birthdayText);
    form->addRow(book_text::kNoteLabel, note_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(book_text::kSaveButton, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(book_text::kCancelButton, QDialogButtonBox::RejectRole);
    // A pointer to the virtual QDialog::accept calls the override below, so Save runs save_ first.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // The height is measured after the layout is set and while the problem label is hidden, so it
    // fits the fields alone.
    resize(360, sizeHint().height());
    name_->setFocus();
}

void SavePersonDialog::showProblem(const QString& problem) {
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
}

void SavePersonDialog::accept() {
    // A false return leaves the dialog open with the name and note as typed, so the user can
    // correct them or try again.
    if (save_(name_->text(), note_->toPlainText())) {
        QDialog::accept();
    }
}

} // namespace orvelle::ui
