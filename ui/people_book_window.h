#pragma once

#include "book/people_book.h"
#include "book/people_list_model.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvelle::ui {

// The book as a window beside the main window: everyone in pinyin order, found as one types.
// Enter or a double-click charts the person; names and notes are edited in place; a deletion
// can be undone (Ctrl+Z) for as long as the window is open.
class PeopleBookWindow final : public QWidget {
    Q_OBJECT

public:
    using ChartDate = std::function<void(const QString& birthday)>;

    PeopleBookWindow(book::PeopleBook& book, ChartDate chartDate, QWidget* parent = nullptr);

    // Reads the book again, keeping what is typed in the search box; says what went wrong.
    void reload();

    QLineEdit& findEdit() { return *find_; }
    QTableView& list() { return *list_; }
    book::PeopleListModel& model() { return model_; }

    // The person of the current row (or the first shown) is charted.
    void chartCurrent();
    void deleteCurrent();
    void undoDelete();

signals:
    void importRequested();
    void exportRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int currentRow() const;
    void updateCount();
    void selectRow(int row);
    void warn(const QString& message);

    book::PeopleBook& book_;
    book::PeopleListModel model_;
    ChartDate chartDate_;
    std::vector<book::Person> deleted_;
    QLineEdit* find_;
    QTableView* list_;
    QLabel* count_;
    QPushButton* chart_;
    QPushButton* delete_;
    QPushButton* undo_;
};

} // namespace orvelle::ui
