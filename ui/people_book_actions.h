#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace orvelle::book {
class PeopleBook;
}

namespace orvelle::ui {

class PeopleBookWindow;

// The people book's four actions for the main window: save the chart on screen (Ctrl+S), open
// the book (Ctrl+O), import and export CSV. Nothing of the book is opened before one of them
// is used.
class PeopleBookActions final : public QObject {
    Q_OBJECT

public:
    // The date of the chart on screen, if a whole chart is shown.
    using ChartOnScreen = std::function<std::optional<QString>()>;
    // Puts the date into the birthday box and calculates, as typing it and pressing 推算 does.
    using ChartDate = std::function<void(const QString& birthday)>;

    PeopleBookActions(QWidget& mainWindow, ChartOnScreen chartOnScreen, ChartDate chartDate);
    ~PeopleBookActions() override;

    // In menu order, as one group.
    QList<QAction*> actions() const { return actions_; }

    void saveChart();
    PeopleBookWindow& openBook();
    // The path named, without asking; what the file dialogs lead to.
    void importFrom(const QString& path);
    void exportTo(const QString& path);

    // The book, opened on first use; its file is created by the first save.
    book::PeopleBook& book();

private:
    void importAsked();
    void exportAsked();
    void tellNotice();
    void refreshWindow();

    QWidget& mainWindow_;
    ChartOnScreen chartOnScreen_;
    ChartDate chartDate_;
    std::unique_ptr<book::PeopleBook> book_;
    QPointer<PeopleBookWindow> window_;
    QList<QAction*> actions_;
};

} // namespace orvelle::ui
