#pragma once

#include "engine/field_names.h"
#include "support/worked_chart.h"
#include "ui/window_builder.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <string_view>

namespace orvelle::test {

// The control of that name and type; a test cannot go on without it.
template <typename Widget> Widget* requireControl(const QObject& window, std::string_view name) {
    auto* control = ui::findControl<Widget>(window, name);
    if (!control) {
        qFatal("no control %.*s", static_cast<int>(name.size()), name.data());
    }
    return control;
}

// The texts of the eighteen chart fields, groups first, then the values in chart order.
inline QStringList chartTexts(const QObject& window) {
    QStringList texts;
    for (const std::string_view name : engine::field::kChartFields) {
        texts << requireControl<QLineEdit>(window, name)->text();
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

} // namespace orvelle::test
