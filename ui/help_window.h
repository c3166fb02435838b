#pragma once

#include <QWidget>

class QAction;
class QTextBrowser;

namespace orvelle::ui {

// 如何看命盘: how to open the menu, the cup's layout, every letter in plain words (from the same
// table the tooltips read), the outer numbers, the root number and the element tables. Not
// modal; it scrolls, follows the colour scheme and reads as one document to a screen reader.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The page as plain text, as a screen reader reads it.
    QString text() const;

private:
    QTextBrowser* page_;
};

// 如何看命盘 (F1) for `window`: opens the help window, one per window, raised again when it is
// open already. The action belongs to `window`, so F1 works wherever its focus is.
QAction* helpAction(QWidget& window);

} // namespace orvelle::ui
