#pragma once

#include "engine/field_names.h"
#include "support/worked_chart.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/window_builder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <string_view>

namespace orvelle::test {

// The texts of the eighteen chart fields of a main window, groups first, then the values in
// chart order.
inline QStringList chartTexts(const QWidget& window) {
    QStringList texts;
    for (const std::string_view name : engine::field::kChartFields) {
        texts << ui::requireControl<QLineEdit>(window, name).text();
    }
    return texts;
}

// Keyboards send control characters with their own keys; everything outside ASCII comes with
// no key code, as a layout for another script delivers it.
inline Qt::Key keyFor(QChar character) {
    switch (character.unicode()) {
    case u'\t':
        return Qt::Key_Tab;
    case u'\n':
        return Qt::Key_Return;
    default:
        break;
    }
    const bool printableAscii = character.unicode() >= 0x20 && character.unicode() < 0x7f;
    return printableAscii ? static_cast<Qt::Key>(character.toUpper().unicode()) : Qt::Key_unknown;
}

// Types the keys into the window, as from the keyboard, so they reach whichever control has
// the focus. A character outside the BMP arrives as one event carrying both surrogates.
inline void typeKeys(const QWidget& window, const QString& keys) {
    for (qsizetype at = 0; at < keys.size();) {
        const qsizetype units =
            keys.at(at).isHighSurrogate() && at + 1 < keys.size() ? qsizetype{2} : qsizetype{1};
        const QChar first = keys.at(at);
        const QString text = first == u'\n' ? QStringLiteral("\r") : keys.mid(at, units);
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), keyFor(first), text,
                            Qt::NoModifier);
        at += units;
    }
}

// The worked example's chart as the eighteen fields show it.
inline QStringList workedChartTexts() {
    QStringList texts;
    for (const std::string_view value : kWorkedChart) {
        texts << ui::toQString(value);
    }
    return texts;
}

// The main window as a user meets it, shown and active, with its controls at hand. A test class
// holds one, opens it in init() and closes it in cleanup(), so every test starts from a fresh
// window.
class MainWindowFixture {
public:
    void open() {
        window_ = std::make_unique<ui::MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // On an X server without a window manager nothing activates the window; shown is enough
    // for a test that needs no keyboard.
    void openExposed() {
        window_ = std::make_unique<ui::MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void close() { window_.reset(); }

    ui::MainWindow& window() const { return *window_; }
    QLineEdit* field(std::string_view name) const {
        return &ui::requireControl<QLineEdit>(*window_, name);
    }
    QLineEdit* birthday() const { return field(engine::field::kBirthday); }
    QPushButton* button(std::string_view name) const {
        return &ui::requireControl<QPushButton>(*window_, name);
    }
    QGroupBox* chartBox() const { return &ui::requireControl<QGroupBox>(*window_, "分组框1"); }
    QStringList chartTexts() const { return test::chartTexts(*window_); }

    // Keys go to the window, as from the keyboard, and so to whichever control has the focus.
    void type(const QString& keys) const { typeKeys(*window_, keys); }
    // Puts the date into the birthday box and clicks 推算.
    void calculate(const QString& date) const {
        birthday()->setText(date);
        QTest::mouseClick(button(ui::kCalculateButton), Qt::LeftButton);
    }

private:
    std::unique_ptr<ui::MainWindow> window_;
};

} // namespace orvelle::test
