/*
 * Shows the book as a searchable table backed by a PeopleListModel over the same PeopleBook.
 * Typing in the search box filters the model, and the first match becomes current. Enter or a
 * double-click passes that person's birthday to the chartDate callback. A deletion removes the
 * person from the book and pushes them onto deleted_, which undoDelete pops from. After each
 * change the model is reloaded from the book and the count label and button states are refreshed.
 */
#include "ui/people_book_window.h"

#include "ui/people_book_texts.h"
#include "ui/script_edition.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace orvelle::ui {

// Members are initialised in their declaration order, so model_ is built over book_ before any
// widget exists. Every widget is parented to this window, so Qt deletes them with it.
PeopleBookWindow::PeopleBookWindow(book::PeopleBook& book, ChartDate chartDate, QWidget* parent)
    : QWidget(parent, Qt::Window), book_(book), model_(book), chartDate_(std::move(chartDate)),
      find_(new QLineEdit(this)), list_(new QTableView(this)), count_(new QLabel(this)),
      chart_(new QPushButton(book_text::kChartButton, this)),
      delete_(new QPushButton(book_text::kDeleteButton, this)),
      undo_(new QPushButton(book_text::kUndoButton, this)) {
    setObjectName(QStringLiteral("peopleBookWindow"));
    setWindowTitle(book_text::kBookTitle);
    // Closing destroys the window and with it the undo stack, so a QPointer holding it, such as
    // PeopleBookActions' window_, then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window still ends the program while the book is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    find_->setObjectName(QStringLiteral("findPerson"));
    find_->setPlaceholderText(book_text::kFindPlaceholder);
    find_->setAccessibleName(book_text::kFindName);
    find_->setClearButtonEnabled(true);
    // Enter and Down in the search box are caught in eventFilter before the line edit sees them.
    find_->installEventFilter(this);
    auto* findLabel = new QLabel(book_text::kFindLabel, this);
    findLabel->setBuddy(find_);

    list_->setObjectName(QStringLiteral("peopleList"));
    list_->setAccessibleName(book_text::kListName);
    list_->setModel(&model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click is left out of the edit triggers because a double-click charts the person;
    // editing starts with F2 or a click on an already selected cell.
    list_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    list_->verticalHeader()->hide();
    // Rows of one height, so that ten thousand people cost no measuring.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(book::PeopleListModel::NameColumn, 140);
    list_->setColumnWidth(book::PeopleListModel::BirthdayColumn, 90);
    list_->setColumnWidth(book::PeopleListModel::RootNumberColumn, 60);
    list_->setWordWrap(false);
    // Enter and Delete on the list are routed to charting and deleting through eventFilter.
    list_->installEventFilter(this);

    chart_->setObjectName(QStringLiteral("chartPerson"));
    chart_->setAccessibleName(book_text::kChartButtonName);
    delete_->setObjectName(QStringLiteral("deletePerson"));
    delete_->setAccessibleName(book_text::kDeleteButtonName);
    undo_->setObjectName(QStringLiteral("undoDelete"));
    undo_->setAccessibleName(book_text::kUndoButton);
    // Stays disabled until the first deletion; undoDelete disables it again once deleted_ is
    // empty.
    undo_->setEnabled(false);
    auto* import = new QPushButton(book_text::kImportButton, this);
    import->setObjectName(QStringLiteral("importPeople"));
    auto* exportButton = new QPushButton(book_text::kExportButton, this);
    exportButton->setObjectName(QStringLiteral("exportPeople"));
    count_->setObjectName(QStringLiteral("peopleCount"));

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(find_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {chart_, delete_, undo_, import, exportButton}) {
        // No button becomes the default, so Enter is left to eventFilter instead of pressing a
        // button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(count_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(560, 420);

    // Every change of the filter makes the first match current, so Enter in the search box charts
    // it straight away.
    connect(find_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.setFilter(text);
        updateCount();
        if (model_.rowCount() > 0) {
            selectRow(0);
        }
    });
    // The clicked index is ignored: the click has already made that row current, and chartCurrent
    // reads the current row.
    connect(list_, &QTableView::doubleClicked, this, [this] { chartCurrent(); });
    connect(chart_, &QPushButton::clicked, this, &PeopleBookWindow::chartCurrent);
    connect(delete_, &QPushButton::clicked, this, &PeopleBookWindow::deleteCurrent);
    connect(undo_, &QPushButton::clicked, this, &PeopleBookWindow::undoDelete);
    connect(import, &QPushButton::clicked, this, &PeopleBookWindow::importRequested);
    connect(exportButton, &QPushButton::clicked, this, &PeopleBookWindow::exportRequested);
    // An edit the model refuses is shown to the user as a warning box.
    connect(&model_, &book::PeopleListModel::editRefused, this, &PeopleBookWindow::warn);

    // A window-wide Ctrl+Z, so undo works wherever focus is inside this window.
    auto* undoAction = new QAction(this);
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setShortcutContext(Qt::WindowShortcut);
    connect(undoAction, &QAction::triggered, this, &PeopleBookWindow::undoDelete);
    addAction(undoAction);

    reload();
    find_->setFocus();
}

void PeopleBookWindow::reload() {
    // A fault in reading and any notice the book has pending are each shown in a separate box. The
    // list is still refreshed after either.
    if (const book::Fault fault = model_.reload()) {
        warn(*fault);
    }
    if (const auto notice = book_.takeNotice()) {
        warn(*notice);
    }
    updateCount();
    if (model_.rowCount() > 0) {
        selectRow(0);
    }
}

void PeopleBookWindow::warn(const QString& message) {
    QMessageBox::warning(this, book_text::kBookTitle, message);
}

void PeopleBookWindow::updateCount() {
    const int shown = model_.rowCount();
    const int total = model_.total();
    // Set while the window is shown, so in the edition shown now.
    count_->setText(shown == total ? inEdition(book_text::kCountAll).arg(total)
                                   : inEdition(book_text::kCountShown).arg(shown).arg(total));
    // With no rows shown there is nobody to chart or delete, so both buttons are disabled.
    chart_->setEnabled(shown > 0);
    delete_->setEnabled(shown > 0);
}

void PeopleBookWindow::selectRow(int row) {
    // Selecting the name cell selects the whole row, because selection is set to whole rows.
    list_->setCurrentIndex(model_.index(row, book::PeopleListModel::NameColumn));
}

int PeopleBookWindow::currentRow() const {
    const QModelIndex current = list_->currentIndex();
    if (current.isValid()) {
        return current.row();
    }
    // With no current index, the first shown row counts as current; -1 means the list is empty.
    return model_.rowCount() > 0 ? 0 : -1;
}

void PeopleBookWindow::chartCurrent() {
    const int row = currentRow();
    if (row >= 0) {
        chartDate_(model_.personAt(row).birthday);
    }
}

void PeopleBookWindow::deleteCurrent() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    book::Person removed;
    // remove fills removed with the deleted person. On failure nothing is pushed, so undo cannot
    // restore someone still in the book.
    if (const book::Fault fault = book_.remove(model_.personAt(row).id, removed)) {
        warn(*fault);
        return;
    }
    deleted_.push_back(std::move(removed));
    undo_->setEnabled(true);
    model_.reload();
    updateCount();
    if (model_.rowCount() > 0) {
        // The same position is kept, clamped to the new end. Deleting row 4 of 5 leaves 4 rows, so
        // min(4, 3) selects row 3.
        selectRow(std::min(row, model_.rowCount() - 1));
    }
}

void PeopleBookWindow::undoDelete() {
    if (deleted_.empty()) {
        return;
    }
    // The person is copied and popped only after restore succeeds, so a failed restore leaves them
    // on the stack for another try.
    const book::Person person = deleted_.back();
    if (const book::Fault fault = book_.restore(person)) {
        warn(*fault);
        return;
    }
    deleted_.pop_back();
    undo_->setEnabled(!deleted_.empty());
    model_.reload();
    updateCount();
    // rowOf gives nothing when the current filter hides the restored person; the selection is then
    // left alone.
    if (const auto row = model_.rowOf(person.id)) {
        selectRow(*row);
    }
}

bool PeopleBookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == find_) {
            if (enter) {
                chartCurrent();
                return true;
            }
            // Down moves focus to the list only when it has rows. Otherwise the search box handles
            // Down itself.
            if (key == Qt::Key_Down && model_.rowCount() > 0) {
                list_->setFocus();
                return true;
            }
        }
        // While a name or note is edited, keys go to the editor, not to the list.
        if (watched == list_) {
            if (enter) {
                chartCurrent();
                return true;
            }
            if (key == Qt::Key_Delete) {
                deleteCurrent();
                return true;
            }
        }
    }
    // Every other event and key goes on to the base class handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace orvelle::ui
